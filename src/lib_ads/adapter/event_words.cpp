/*
 * Translates what ad networks report into analytics names and mediation events. An `event_word`
 * joins a unit, a step and the network's own status text; two tables, indexed by the enums'
 * values, supply the rest. `standard_words` gives the common vocabulary for one unit.
 */
#include "lib_ads/adapter/event_words.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace zumbelo {
namespace {

using enum ad_step;

struct unit_names {
  std::string_view plugin_type;
  std::string_view analytics;
};

/// In the order of `ad_unit`.
constexpr std::array<unit_names, 5> units{{{"interstitial", "interstitial"},
                                           {"rewardedVideo", "rewarded"},
                                           {"banner", "banner"},
                                           {"panelView", "panel"},
                                           {"native_ad", "native_ad"}}};

struct step_meaning {
  std::string_view analytics;
  // Empty when the step matters to analytics alone, as with `clicked`.
  std::optional<unit_action> action;
  bool success = false;
};

/// In the order of `ad_step`.
constexpr std::array<step_meaning, 9> steps{{{"loaded", unit_action::preload, true},
                                             {"noads", unit_action::preload},
                                             {"displayed", unit_action::displayed},
                                             {"clicked", std::nullopt},
                                             {"closed", unit_action::closed},
                                             {"finished", unit_action::playback_ended, true},
                                             {"error", unit_action::playback_ended},
                                             {"aborted", unit_action::playback_ended},
                                             {"cancelled", unit_action::playback_ended}}};

// Units without a row here, such as the panel, get an empty list from `standard_words`.
constexpr event_word standard[]{{ad_unit::interstitial, loaded, "loaded"},
                                {ad_unit::interstitial, noads, "noads"},
                                {ad_unit::interstitial, closed, "closed"},
                                {ad_unit::interstitial, displayed, "opened"},
                                {ad_unit::interstitial, clicked, "clicked"},
                                {ad_unit::banner, loaded, "loaded"},
                                {ad_unit::banner, noads, "noads"},
                                {ad_unit::banner, clicked, "clicked"},
                                {ad_unit::video, loaded, "loaded"},
                                {ad_unit::video, noads, "noads"},
                                {ad_unit::video, finished, "show_video_finished"},
                                {ad_unit::video, error, "show_video_error"},
                                {ad_unit::video, aborted, "show_video_aborted"},
                                {ad_unit::video, displayed, "show_video_started"},
                                {ad_unit::video, clicked, "clicked"}};

// The enumerator's value is the index, so a reordered enum would silently pick wrong rows, while a
// value past the table's end makes `at` throw.
const auto& row_of(const auto& table, auto value) {
  return table.at(static_cast<std::size_t>(value));
}

}  // namespace

// A video that finished gives "rewarded" from one table and "finished" from the other:
// "rewarded_finished".
std::string event_word::analytics_action() const {
  return fmt::format("{}_{}", analytics_name(unit), row_of(steps, step).analytics);
}

std::optional<unit_event> event_word::to_unit_event() const {
  const step_meaning& meaning = row_of(steps, step);
  if (!meaning.action) return std::nullopt;
  // The video steps `error`, `aborted` and `cancelled` all become `playback_ended` without
  // success; only `finished` carries success.
  unit_event event{.unit = unit, .action = *meaning.action, .success = meaning.success};
  // A banner is on the screen as soon as it has loaded.
  if (unit == ad_unit::banner && event.action == unit_action::preload) {
    // Applies to `noads` too, which becomes a `show` with `success` false.
    event.action = unit_action::show;
  }
  // An interstitial that fails to show is over like one that was closed.
  if (unit == ad_unit::interstitial && step == error) event.action = unit_action::closed;
  return event;
}

std::string_view plugin_type(ad_unit unit) {
  return row_of(units, unit).plugin_type;
}

std::string_view analytics_name(ad_unit unit) {
  return row_of(units, unit).analytics;
}

std::vector<event_word> standard_words(ad_unit unit) {
  std::vector<event_word> words;
  // Keeps the table's order. The copied words still point at string literals, so they stay valid.
  std::ranges::copy_if(standard, std::back_inserter(words),
                       [unit](const event_word& word) { return word.unit == unit; });
  return words;
}

}  // namespace zumbelo
