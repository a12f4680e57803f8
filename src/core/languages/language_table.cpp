/*
 * Finds a text by its key at run time, by linking key strings to the fields of language_table. One
 * list of links serves every language, because it names members and not the texts of a particular
 * table.
 */
#include "core/languages/language_table.hpp"

#include <string>
#include <utility>

namespace zumbelo {
namespace {

// A new text field needs a row here too, or find returns null for its key. The notifications are
// an array, not a single text, and so are handled apart.
constexpr std::pair<std::string_view, const char * language_table::*> keys[] = {
    {"language_name", &language_table::language_name},
    {"daily_bonus", &language_table::daily_bonus},
    {"day", &language_table::day},
    {"today", &language_table::today},
    {"reward_for_playing", &language_table::reward_for_playing},
    {"settings", &language_table::settings},
    {"music", &language_table::music},
    {"notifications_title", &language_table::notifications_title},
    {"out_of_coins", &language_table::out_of_coins},
    {"earn_coins", &language_table::earn_coins},
    {"item_locked", &language_table::item_locked},
    {"game_over", &language_table::game_over},
    {"game_paused", &language_table::game_paused},
    {"level_completed", &language_table::level_completed},
    {"continue_playing", &language_table::continue_playing},
    {"levels", &language_table::levels},
    {"new_island_unlocked", &language_table::new_island_unlocked},
    {"native_confirm", &language_table::native_confirm},
    {"native_do_exit", &language_table::native_do_exit},
    {"native_yes", &language_table::native_yes},
    {"native_no", &language_table::native_no},
};

}  // namespace

const char* language_table::find(std::string_view key, std::string_view group) const {
  if (group.empty()) {
    for (const auto& [name, text] : keys) {
      if (name == key) return this->*text;
    }
  } else if (group == "notifications") {
    for (std::size_t i = 0; i < notifications.size(); ++i) {
      // Keys are compared as text: "1" gives element 0 and "10" element 9, while "0", "01" and
      // "11" match nothing.
      if (std::to_string(i + 1) == key) return notifications.at(i);
    }
  }
  // Unknown keys and unknown groups both end here.
  return nullptr;
}

}  // namespace zumbelo
