/*
 * Holds the German texts as one constant table, which makes German a language that is not
 * disabled.
 */
#include "core/languages/language_table.hpp"

namespace zumbelo {

// The reminders are found by position, counted from 1: key "1" gives the race greeting and "10"
// the last line. Keep them in the same order as in the other languages, so that one number means
// the same message everywhere. More than ten would not compile, and fewer would leave null at the
// end.
constexpr language_table language_ger{
    .language_name = "Deutsch",
    .daily_bonus = "TAGESBONUS",
    .day = "TAG",
    .today = "HEUTE",
    .reward_for_playing = "Belohnungen fürs tägliche Spielen",
    .settings = "EINSTELLUNGEN",
    .music = "Musik",
    .notifications_title = "Benachrichtigungen",
    .out_of_coins = "KEINE MÜNZEN MEHR",
    .earn_coins = "Verdiene\nMünzen",
    .item_locked = "GEGENSTAND GESPERRT",
    .game_over = "SPIEL ZU ENDE",
    .game_paused = "SPIEL PAUSIERT",
    .level_completed = "LEVEL GESCHAFFT",
    .continue_playing = "SPIEL GEHT WEITER",
    .levels = "STUFEN",
    .new_island_unlocked = "NEUE INSEL FREIGESCHALTET",
    .native_confirm = "Bestätigen",
    .native_do_exit = "Wirklich beenden?",
    .native_yes = "Ja",
    .native_no = "Nein",
    .notifications =
        {
            "🏁 Bereit für das Rennen? 🏁",
            "3, 2, 1, los! Es ist Renn-Zeit! 🍀",
            "🏆 Zeig dein ganzes Potential.🥇",
            "Der Monster Truck ist bereit! 🔥",
            "Tune dein Auto. 🏎️",
            "Trainiere dein Fahrkönnen. 🚗",
            "🛠️ Verbessere dein Auto. 🛠️",
            "🍬 Genieße zucksüße Renn-Strecken. 🍬",
            "Los geht's! 💪",
            "Pimpe dein Auto. 🚘",
        },
};

}  // namespace zumbelo
