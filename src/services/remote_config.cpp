/*
 * Asks a server for two switches and puts them into the game's shared settings. `get_config` sends
 * the request, and the reply must pass checks of its transport, status and "success" field before
 * `parse_config` decodes it. An event then carries the values now in force. A failure on the way
 * is logged and leaves the settings as they were, with no event.
 */
#include "services/remote_config.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "platform/device/device.hpp"
#include "platform/net/http_client.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view remote_config_tag = "LIB_REMOTE_CONFIG";

std::optional<bool> read_switch(const nlohmann::json& value) {
  // An absent switch stays empty, which is not the same as off. The number 1 and the text "1" mean
  // on; 0 or "yes" means off.
  if (value.is_null()) return std::nullopt;
  return as_number(value) == 1 || as_text(value) == "1";
}

}  // namespace

std::optional<remote_switches> decode_remote_config(const nlohmann::json& data) {
  if (!data.is_object()) return std::nullopt;
  return remote_switches{.rate_dialog = read_switch(field(data, "rd")),
                         .more_games = read_switch(field(data, "mg"))};
}

remote_config::remote_config(context& game) : game_(game), tasks_(game.platform) {}

std::string remote_config::get_url() const {
  const settings& build = game_.tarvik_settings;
  return fmt::format("{}{}/c/tarvik_rc.php?a={}&s={}&v={}&vs={}&b={}&as={}", build.network_mode,
                     build.web_host, build.more_games_app_id, to_string(build.targetPlatform),
                     build.app_version, game_.platform.device().app_version(),
                     device::build_number(), game_.session.coppa == false ? 1 : 0);
}

void remote_config::get_config() {
  download_request_ = game_.platform.http().get(
      tasks_, get_url(), [this](const http_response& response) { on_config_request(response); });
}

void remote_config::on_config_request(const http_response& response) {
  if (response.is_error()) {
    game_.debug_log(remote_config_tag, "on_config_request: {}", response.error);
    return;
  }
  // A 304 is let through, but it still needs a body with a "success" field to get past the check
  // below.
  if (response.status != 200 && response.status != 304) {
    game_.debug_log(remote_config_tag, "on_config_request bad response code: {}", response.status);
    return;
  }
  const nlohmann::json reply = parse_json(response.body).value_or(nullptr);
  const nlohmann::json& success = field(reply, "success");
  if (success.is_null() || success == false) {
    game_.debug_log(remote_config_tag, "on_config_request: unsuccessful config response");
    return;
  }
  parse_config(reply);
}

void remote_config::parse_config(const nlohmann::json& data) {
  const auto switches = decode_remote_config(data);
  if (!switches) {
    game_.debug_log(remote_config_tag, "parse_config: bad config data");
    return;
  }
  switched_settings& now = game_.switched;
  // A switch that the reply leaves out keeps its value: "rd" of 0 without "mg" turns `rateDialog`
  // off and leaves `more_tarvik_games` alone.
  now.rateDialog = switches->rate_dialog.value_or(now.rateDialog);
  now.more_tarvik_games = switches->more_games.value_or(now.more_tarvik_games);
  // Must follow both assignments, as `notify` reads the values back from the settings. It is sent
  // even when neither has changed.
  notify("refresh");
}

void remote_config::notify(std::string status) {
  const switched_settings& now = game_.switched;
  game_.platform.events().dispatch(
      remote_config_event{std::move(status), now.rateDialog, now.more_tarvik_games});
}

}  // namespace zumbelo
