/*
 * Holds the English texts and, derived from them, the texts shown while no language is loaded.
 */
#include "core/languages/language_table.hpp"

namespace zumbelo {

// The extern declaration in the header gives this constant external linkage; constexpr alone would
// keep it private to this file. The language list points to it, and built_in_texts starts as a
// copy of it.
constexpr language_table language_eng{
    .language_name = "English",
    .daily_bonus = "DAILY BONUS",
    .day = "DAY",
    .today = "TODAY",
    .reward_for_playing = "Rewards for playing the game everyday",
    .settings = "SETTINGS",
    .music = "music",
    .notifications_title = "notifications",
    .out_of_coins = "OUT OF COINS",
    .earn_coins = "earn coins",
    .item_locked = "ITEM LOCKED",
    .game_over = "GAME OVER",
    .game_paused = "GAME PAUSED",
    .level_completed = "LEVEL COMPLETED",
    .continue_playing = "CONTINUE PLAYING",
    .levels = "LEVELS",
    .new_island_unlocked = "NEW ISLAND UNLOCKED",
    .native_confirm = "Confirm",
    .native_do_exit = "Do you really want to exit?",
    .native_yes = "Yes",
    .native_no = "No",
    .notifications =
        {
            "🏁 Prepare for a race! 🏁",
            "3, 2, 1, go! It’s time for a race. 🍀",
            "🏆 Show off your racing potential. 🥇",
            "Monster truck is ready! 🔥",
            "Tune up your car. 🏎️",
            "Train your driving skills. 🚗",
            "🛠️ Upgrade your vehicle. 🛠️",
            "🍬 Enjoy candy race tracks. 🍬",
            "Get ready to roll. 💪",
            "Pimp your car. 🚘",
        },
};

// Built at compile time by copying the English table and replacing three texts, so a change to any
// other English text, reminders included, shows up here too. Item_locked, for instance, reads
// "UNLOCK ITEM" here but "ITEM LOCKED" in English.
constexpr language_table built_in_texts = [] {
  language_table texts = language_eng;
  texts.item_locked = "UNLOCK ITEM";
  texts.continue_playing = "CONTINUE";
  texts.native_confirm = "Confirmation";
  return texts;
}();

}  // namespace zumbelo
