/*
 * Keeps the priority order, the current position and the show counts that a unit's passes walk by.
 * The caller moves with next_position and move_to, a show sends the position back to 0, and hooks
 * put off by skip_repeat wait in a queue until take_skipped hands them out.
 */
#include "lib_ads/units/play_list.hpp"

#include <algorithm>

namespace zumbelo {

play_list::play_list(const std::vector<hook>& entries) {
  for (const hook& entry : entries) hooks.push_back({entry});
  std::ranges::stable_sort(hooks, {}, &hook::priority);
}

listed_hook* play_list::at(std::size_t position) {
  return position >= 1 && position <= hooks.size() ? &hooks[position - 1] : nullptr;
}

listed_hook& play_list::move_to(std::size_t position) {
  counter = position;
  if (!starting_id) starting_id = position;
  // A late answer for the hook that is left behind must not be taken for this one's.
  listen_to.reset();
  return hooks.at(position - 1);
}

std::optional<std::size_t> play_list::take_skipped() {
  starting_id.reset();
  if (skipped.empty()) return std::nullopt;
  skipped_mode = true;
  last_provider_shown.reset();
  const std::size_t position = skipped.front();
  skipped.pop_front();
  return position;
}

bool play_list::skip_repeat() {
  const bool repeats =
      current()->not_after_own_provider && current()->provider == last_provider_shown;
  if (repeats) skipped.push_back(counter);
  return repeats;
}

void play_list::count_show() {
  listed_hook& shown = *current();
  last_provider_shown = shown.provider;
  // A show in the ordinary walk drops the hooks put off before it; in skipped mode the rest of the
  // queue stays.
  if (!skipped_mode) skipped.clear();
  ++shown.displayed;
  for (listed_hook& other : hooks) {
    if (shown.count_group && other.count_group == shown.count_group)
      other.displayed = shown.displayed;
  }
  // next_position then gives 0 % size + 1 = 1, so the walk restarts at the first hook.
  counter = 0;
}

bool play_list::any_capped() const {
  return std::ranges::any_of(hooks, &listed_hook::is_capped);
}

void play_list::reset_counts() {
  for (listed_hook& entry : hooks) entry.displayed = 0;
}

void play_list::reset_road_map() {
  reset_counts();
  counter = 0;
  listen_to.reset();
  last_provider_shown.reset();
  skipped.clear();
  skipped_mode = false;
}

}  // namespace zumbelo
