#pragma once

#include <array>
#include <string_view>

namespace zumbelo {

inline constexpr std::size_t reminder_count = 10;

/// Every text of the game in one language.
struct language_table {
  const char* language_name;
  const char* daily_bonus;
  const char* day;
  const char* today;
  const char* reward_for_playing;
  const char* settings;
  const char* music;
  const char* notifications_title;
  const char* out_of_coins;
  const char* earn_coins;
  const char* item_locked;
  const char* game_over;
  const char* game_paused;
  const char* level_completed;
  const char* continue_playing;
  const char* levels;
  const char* new_island_unlocked;
  const char* native_confirm;
  const char* native_do_exit;
  const char* native_yes;
  const char* native_no;
  std::array<const char*, reminder_count> notifications;

  /// The text of a key, or of a number from 1 in the group "notifications"; null without one.
  const char* find(std::string_view key, std::string_view group = {}) const;
};

extern const language_table language_eng;
extern const language_table language_fre;
extern const language_table language_ger;
extern const language_table language_ita;
extern const language_table language_por;
extern const language_table language_spa;

/// What the screens show while no language is loaded.
extern const language_table built_in_texts;

}  // namespace zumbelo
