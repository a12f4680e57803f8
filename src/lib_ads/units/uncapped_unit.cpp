/*
 * Runs the pass for units without caps: the current hook is loaded again while it is usable,
 * otherwise the pass steps round the list once.
 */
#include "lib_ads/units/uncapped_unit.hpp"

#include "lib_ads/mediation.hpp"

namespace zumbelo {

void uncapped_unit::load(bool next) {
  if (can_serve() && (next || !load_if_usable())) run_pass();
}

void uncapped_unit::tell_adapters(void (provider_lib::*function)(const hook&)) {
  for (const hook& entry : road_map.hooks) {
    provider_lib* adapter = core.providers().find(entry.provider);
    if (adapter && adapter->offers(*entry.ty)) (adapter->*function)(entry);
  }
}

bool uncapped_unit::step() {
  const std::size_t position = road_map.next_position();
  // The walk is back where it began: with three hooks and a start at 2 it tries 2, 3 and 1, then
  // ends here.
  if (position == road_map.starting_id) {
    road_map.starting_id.reset();
    on_pass_failed();
    return false;
  }
  road_map.move_to(position);
  return !load_if_usable();
}

bool uncapped_unit::load_if_usable() {
  const listed_hook* entry = road_map.current();
  if (!entry || !is_rested(*entry) || !core.providers().ready(entry->provider)) return false;
  load_current();
  return true;
}

}  // namespace zumbelo
