/*
 * Loads and shows panels: a successful load is shown at once unless panels are kept hidden, and a
 * failed one sends the pass on to the next hook.
 */
#include "lib_ads/units/panel_unit.hpp"

namespace zumbelo {

bool panel_unit::show_panel(bool hide, bool keep) {
  if (hide || !keep) keep_panel_hidden = hide;
  // A hidden panel returns before the exchange, so it leaves the one-time block in place.
  if (keep_panel_hidden || std::exchange(panel_disabled_on_next_show, false)) return false;
  if (!can_serve()) return false;

  const listed_hook* entry = road_map.current();
  provider_lib* adapter = entry && entry->success ? adapter_for(*entry) : nullptr;
  if (!adapter) {
    preload_panel(true);
    return false;
  }
  adapter->show_panel(*entry);
  return true;
}

void panel_unit::hide_panel(bool keep) {
  if (!keep) keep_panel_hidden = true;
  tell_adapters(&provider_lib::hide_panel);
}

void panel_unit::on_event(const unit_event& event) {
  if (event.action != unit_action::preload || !record_answer(event.success)) return;
  if (event.success) {
    show_panel(false, true);
  } else {
    preload_panel(true);
  }
}

}  // namespace zumbelo
