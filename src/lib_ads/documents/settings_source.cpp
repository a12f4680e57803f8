/*
 * Chooses the settings in force and renews them over HTTP. A download is stamped, validated and
 * written to the cache file, and `load_settings` then reads it back, so a fresh document takes the
 * same path as one found at the next start. A rejected download leaves both the file and the
 * current settings as they were.
 */
#include "lib_ads/documents/settings_source.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "lib_ads/documents/lib_ads_data.hpp"
#include "lib_ads/mediation_tag.hpp"
#include "platform/device/device.hpp"
#include "platform/net/http_client.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view cache_file = "lib_ads_settings.json";

}  // namespace

settings_source::settings_source(context& game, lib_ads_data& data,
                                 std::function<void()> on_updated)
    : game_(game), data_(data), on_updated_(std::move(on_updated)), tasks_(game.platform) {}

// Replaces `settings_`, so references to its hooks must not be kept across this call. A cached
// document for another app id or store is refused like a damaged one.
void settings_source::load_settings() {
  const auto& build = game_.tarvik_settings;
  settings_ = read_settings(game_.utils.loadTable(cache_file), build);
  if (settings_) return;
  game_.debug_log(mediation_tag, "load_settings: no valid file, using the default settings");
  settings_ = read_settings(default_settings_document(build), build);
}

bool settings_source::should_update_settings() const {
  if (get_remote_settings_disabled) return false;
  const auto age = data_.age(ads_stamp::last_update);
  const double hours = settings_ ? settings_->refresh_hours : 0;
  // With 6 refresh hours, an update is due from 21600 seconds on. The absolute value makes a clock
  // set far back count as due too, instead of blocking updates until it catches up. Without
  // settings the limit is 0, so an update is due.
  return !age || game_.tarvik_settings.debug || static_cast<double>(std::abs(*age)) >= 3600 * hours;
}

void settings_source::get_remote_settings() {
  if (game_.tarvik_settings.more_games_app_id.empty()) {
    // No request starts here, so `on_updated_` is not called either.
    game_.debug_log(mediation_tag, "get_remote_settings: no app id");
    return;
  }
  request_ = game_.platform.http().get(tasks_, download_settings_url.value_or(request_url()),
                                       [this](const http_response& response) {
                                         // Must precede `on_updated_`, whose receiver can then
                                         // read the new `settings()`.
                                         on_remote_settings(response);
                                         on_updated_();
                                       });
}

std::string settings_source::request_url() const {
  const auto& build = game_.tarvik_settings;
  const device& handset = game_.platform.device();
  std::string url = fmt::format(
      "{}{}/ads/get_settings_v3.php?app={}&store={}&version={}&app_version={}"
      "&app_version_string={}&build={}",
      build.network_mode, build.web_host, build.more_games_app_id, to_string(build.targetPlatform),
      settings_ ? settings_->version : "0", build.app_version, handset.app_version(),
      device::build_number());
  if (const auto level = handset.api_level()) url += fmt::format("&api={}", *level);
  return url + (game_.session.coppa == false ? "&as=1" : "&as=0");
}

void settings_source::on_remote_settings(const http_response& response) {
  // Returns before the stamp, so a failed connection does not put off the next attempt.
  if (response.is_error()) {
    game_.debug_log(mediation_tag, "on_remote_settings: {}", response.error);
    return;
  }
  // Even for a bad reply, so that a broken server is not asked at every start.
  data_.stamp(ads_stamp::last_update);
  // A body that does not parse becomes null, which the validity check below refuses.
  nlohmann::json document = parse_json(response.body).value_or(nullptr);
  // A server that fails may still send a body, an old or a half-made one.
  if (!response.is_success() || !is_settings_valid(document, game_.tarvik_settings)) {
    game_.debug_log(mediation_tag, "on_remote_settings: invalid settings");
    return;
  }
  normalise_priorities(document, game_.tarvik_settings);
  // The file must be written before `load_settings`, which reads nothing else but the defaults.
  game_.utils.saveTable(document, cache_file);
  load_settings();
}

}  // namespace zumbelo
