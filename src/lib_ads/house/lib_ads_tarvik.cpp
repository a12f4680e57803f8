/*
 * Connects the mediation's calls to the ad server and the creative loader. `init` has to succeed
 * first: it prepares the cache folder and starts listening for `TarvikAdsEvent`. A load or show
 * then only starts the work, and its outcome comes back as such an event, which `on_adsRequest`
 * logs and passes on through `answer`.
 */
#include "lib_ads/house/lib_ads_tarvik.hpp"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "lib_ads/debug/debug_column.hpp"
#include "lib_ads/debug/lib_ads_settings_test.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "platform/net/http_client.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

// Remembers that the server has acknowledged the referrer, so that it is not asked again.
constexpr std::string_view referrer_file = "lab_ref.json";

// What one status is called in analytics, and which action the mediation is told of.
struct status_meaning {
  house_ad_status status;
  std::string_view analytics_action;
  unit_action action;
};

/// The mediation hears nothing of a `display_error`.
constexpr status_meaning meanings[]{
    {house_ad_status::loaded, "interstitial_loaded", unit_action::preload},
    {house_ad_status::noads, "interstitial_noads", unit_action::preload},
    {house_ad_status::displayed, "interstitial_displayed", unit_action::displayed},
    {house_ad_status::clicked, "interstitial_clicked", unit_action::clicked},
    {house_ad_status::closed, "interstitial_closed", unit_action::closed},
};

}  // namespace

lib_ads_tarvik::lib_ads_tarvik(lib_ads_utils& shared, parental_gate& gate)
    : provider_lib(shared, house_provider, {ad_type::interstitial}),
      gate_(gate),
      server_(game, shared.ADID) {}

// Success is read from `initialized_`, not from the absence of `info`: a repeated call reports
// success together with the remark that it was already done, a failed one reports false with the
// reason.
void lib_ads_tarvik::init(const init_params& params) {
  auto info = start(params);
  game.platform.events().dispatch(lib_ads_event{.success = initialized_,
                                                .ADID = server_.ADID,
                                                .AAID = server_.AAID,
                                                .AppId = params.pid.value_or(""),
                                                .info = std::move(info)});
}

std::optional<std::string> lib_ads_tarvik::start(const init_params& params) {
  if (initialized_) return "Already inititalized";
  log("init");
  // The overload with an error code does not throw; a path that can't be examined counts as no
  // directory.
  if (std::error_code ignored;
      !std::filesystem::is_directory(game.platform.options().documents_directory, ignored)) {
    return "Documents directory error";
  }
  if (!game.platform.files().make_directory(house_cache_folder)) return "Cache directory error";

  // Set only after both folder checks, so a failed `init` can be tried again. The early return
  // above also keeps the listener below from being registered twice, which would answer each event
  // twice.
  initialized_ = true;
  print(fmt::format("ADID {}, AAID {}, AAID decrypted {}, ASKU {}, app id {}", server_.ADID,
                    server_.AAID, server_.decrypted_AAID(), server_.ASKU, params.pid.value_or("")));
  tasks.listen<TarvikAdsEvent>([this](const TarvikAdsEvent& event) { on_adsRequest(event); });
  check_referrer();
  return std::nullopt;
}

void lib_ads_tarvik::check_referrer() {
  // Anything but a stored `true` leads to a new request. The file is written only after an
  // acknowledgement, so a failed attempt is repeated at the next start.
  if (field(game.utils.loadTable(referrer_file), "checked") == true) return;
  game.platform.http().get(tasks, server_.referrer_url(), [this](const http_response& response) {
    if (ad_server::is_accepted(response) &&
        field(parse_json(response.body).value_or(nullptr), "success") == true) {
      game.utils.saveTable({{"checked", true}}, referrer_file);
    } else {
      print("check_referrer: not acknowledged");
    }
  });
}

// A call that comes too early, or when an ad is already waiting, is answered at once. Otherwise
// the answer follows when the loader's event arrives. An entry without a `pid` ends the call with
// no answer.
void lib_ads_tarvik::load_interstitial(const hook& entry) {
  if (!initialized_) return answer(unit_action::preload, false, "not initialized");
  if (!entry.pid) return;
  log("interstitial_load");
  // The loader is given `server_`, which is declared before it in the class and is therefore
  // destroyed after it. Later loads reuse the loader, and only their `url_params` are new.
  if (!interstitial_) interstitial_.emplace(game, gate_, server_, *entry.pid);
  if (is_ready()) return answer(unit_action::preload, true, "already loaded");
  interstitial_->load_creative(entry.url_params);
}

void lib_ads_tarvik::show_interstitial(const hook&) {
  if (!is_ready()) return;
  log("interstitial_show");
  interstitial_->show_creative();
}

bool lib_ads_tarvik::is_interstitial_loaded() const {
  const bool ready = is_ready();
  answer(unit_action::is_loaded, ready);
  return ready;
}

// A non-empty `info` is what marks a failure. A `noads` with an info, for example, is printed,
// logged as "interstitial_noads" and answered as an unsuccessful preload. A `display_error` has no
// row in the table and ends after the printing.
void lib_ads_tarvik::on_adsRequest(const TarvikAdsEvent& event) {
  const bool failed = !event.failure.info.empty();
  if (failed) print(event.failure.info);
  const auto* meaning = std::ranges::find(meanings, event.status, &status_meaning::status);
  if (meaning == std::end(meanings)) return;
  log(meaning->analytics_action);
  // Success is true for `loaded` alone; `displayed`, `clicked` and `closed` go out with false, so
  // a listener has to go by the action.
  answer(meaning->action, event.status == house_ad_status::loaded,
         failed ? std::optional(event.failure.info) : std::nullopt);
}

void lib_ads_tarvik::answer(unit_action action, bool success,
                            std::optional<std::string> info) const {
  raise({.unit = ad_unit::interstitial,
         .action = action,
         .success = success,
         .info = std::move(info)});
}

void lib_ads_tarvik::add_debug_buttons(debug_column& column) {
  const hook entry =
      lib_ads_settings_test(game.tarvik_settings.targetPlatform, provider).interstitial_params;
  // Each button keeps its own copy of the entry, because the local one is gone by the time a
  // button is pressed.
  column.button("Init", [this, entry] { init(init_params::from(entry)); });
  column.gap();
  column.button("Load interstitial", [this, entry] { load_interstitial(entry); });
  column.button("Show interstitial", [this, entry] { show_interstitial(entry); });
  column.button("Interstitial ready",
                [this] { print(fmt::format("interstitial ready: {}", is_interstitial_loaded())); });
}

}  // namespace zumbelo
