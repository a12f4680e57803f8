/*
 * Drives two native plugins that prepare for the ads. One supplies a random advertising id, made
 * once and then reused; the other is started before the caller goes on, either at once or on the
 * plugin's event. Both are skipped on a simulator or in a build without native extensions.
 */
#include "lib_ads/helper_plugins.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "lib_ads/mediation_tag.hpp"
#include "platform/device/device.hpp"
#include "platform/device/plugins.hpp"

namespace zumbelo {

using nlohmann::json;

helper_plugins::helper_plugins(lib_ads_utils& utils)
    : utils_(utils), game_(utils.game), tasks_(game_.platform) {
  const settings& build = game_.tarvik_settings;
  // A build without ads leaves every plugin alone.
  if (has_native_utils() && (build.showAds || build.force_show_rewarded)) {
    game_.platform.plugins().call(native_utils_plugin, "SetDebugMode", json::array({build.debug}));
  }
}

void helper_plugins::prepare_advertising_id() {
  // Earlier versions stored the device's own id, which a game for children must not keep.
  if (!game_.session.adid_removed) {
    // Deleted before the flag is saved, so an interruption in between repeats the removal instead
    // of skipping it.
    utils_.delete_adid();
    game_.session.adid_removed = true;
    game_.utils.saveSession();
  }
  // An id that is already stored is kept, so the plugin is asked only when there is none.
  if (utils_.load_adid() || !has_native_utils()) return;
  const auto uuid = as_text(game_.platform.plugins().call(native_utils_plugin, "get_random_UUID"));
  if (uuid) utils_.save_adid(*uuid, true);
}

void helper_plugins::start_ad_quality(const std::function<void()>& go_on) {
  const settings& build = game_.tarvik_settings;
  if (!build.ironsource_adquality || !has_native_plugins()) return go_on();
  plugins& native = game_.platform.plugins();
  native.call(ad_quality_plugin, "SetDebugMode", json::array({build.debug}));
  // An already running plugin needs no second init, so nothing is waited for.
  if (native.call(ad_quality_plugin, "is_initialized") == true) return go_on();

  // Listening starts before "init", so that an event sent during that call is not missed.
  waiting_ = tasks_.listen<plugin_event>([this, go_on](const plugin_event& event) {
    if (event.name != ad_quality_plugin) return;
    // Cancelled first, so that a later event of the plugin cannot call `go_on` again. The result
    // is only logged: a failure goes on as well.
    waiting_.cancel();
    game_.debug_log(mediation_tag, "ad quality: {}", json_text(field(event.fields, "result")));
    go_on();
  });
  json options = json::object();
  if (build.ironsource_adquality_app_key) options["app_key"] = *build.ironsource_adquality_app_key;
  if (build.debug) options["log_level"] = "VERBOSE";
  native.call(ad_quality_plugin, "init", json::array({options}));
}

bool helper_plugins::has_native_plugins() const {
  return game_.tarvik_settings.nativeExtensions && !game_.platform.device().is_simulator();
}

bool helper_plugins::has_native_utils() const {
  return has_native_plugins() && !game_.tarvik_settings.nativeutils_disabled;
}

}  // namespace zumbelo
