/*
 * Gives the ad adapters their common plumbing: analytics steps, debug lines and events all go out
 * marked with the provider's key.
 */
#include "lib_ads/provider_lib.hpp"

#include "core/context.hpp"
#include "lib_ads/debug/debug_column.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "platform/ascii.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {

provider_lib::provider_lib(lib_ads_utils& shared, std::string_view key, std::set<ad_type> offered)
    : provider(key),
      utils(shared),
      game(shared.game),
      tasks(game.platform),
      offered_(std::move(offered)) {}

ref<debug_column> provider_lib::test(point at) {
  auto column = game.platform.stage().add<debug_column>(adapter_column);
  column->set_position(at);
  add_debug_buttons(*column);
  return column;
}

void provider_lib::log(std::string_view action) const {
  utils.log("ads_" + provider, action);
}

void provider_lib::print(std::string_view message) const {
  // The message goes in as an argument and not as the format, so braces in it print as they stand.
  game.debug_log("LIB_ADS_" + to_upper(provider), "{}", message);
}

// Taken by value, so the caller's event keeps whatever provider it had.
void provider_lib::raise(unit_event event) const {
  event.provider = provider;
  game.platform.events().dispatch(event);
}

}  // namespace zumbelo
