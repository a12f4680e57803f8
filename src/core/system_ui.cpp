#include "core/system_ui.hpp"

#include "core/context.hpp"
#include "platform/device/alerts.hpp"
#include "platform/device/device.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view system_ui_tag = "LIB_SYSTEM_UI";

bool supports_immersive_mode(context& game) {
  const device& handset = game.platform.device();
  const int least = game.tarvik_settings.lib_system_ui_min_api;
  const int level = handset.api_level().value_or(0);
  game.debug_log(system_ui_tag, "minimum API level {}", least);
  if (!handset.is_android()) {
    game.debug_log(system_ui_tag, "listeners not set: not android platform {}",
                   handset.platform_name());
    return false;
  }
  game.debug_log(system_ui_tag, "listeners {}: API level {}", level < least ? "not set" : "set",
                 level);
  return level >= least;
}

}  // namespace

void keep_system_bars_hidden(context& game, scope& owner) {
  if (!supports_immersive_mode(game)) return;
  runtime& platform = game.platform;
  const auto hide_bars = [&platform] {
    platform.events().dispatch(setAndroidSystemUiVisibility{});
  };

  owner.listen<setAndroidSystemUiVisibility>(
      [&platform](const auto&) { platform.device().set_immersive(true); });
  owner.listen<system_event>([hide_bars](system_event event) {
    if (event.type == system_event_type::resume) hide_bars();
  });
  owner.listen<alert_answered_event>([hide_bars](const auto&) { hide_bars(); });
  hide_bars();
}

}  // namespace zumbelo
