/*
 * Holds the Italian texts as one constant table, reached through its entry in the language list.
 */
#include "core/languages/language_table.hpp"

namespace zumbelo {

// Only pointers to string literals are stored, so the table owns nothing, copies cheaply and needs
// no clean-up. The literals last for the whole run, which lets find hand out its pointers without
// a copy. Texts are looked up by field name, so a wording can change here without touching any
// code that asks for it.
constexpr language_table language_ita{
    .language_name = "Italiano",
    .daily_bonus = "BONUS GIORNALIERO",
    .day = "GIORNO",
    .today = "OGGI",
    .reward_for_playing = "Ricompense per aver giocato ogni giorno",
    .settings = "IMPOSTAZIONI",
    .music = "musica",
    .notifications_title = "notifiche",
    .out_of_coins = "TI MANCANO MONETE",
    .earn_coins = "guadagna\nmonete",
    .item_locked = "OGGETTO BLOCCATO",
    .game_over = "GAME OVER",
    .game_paused = "GIOCO IN PAUSA",
    .level_completed = "LIVELLO COMPLETATO",
    .continue_playing = "CONTINUA A GIOCARE",
    .levels = "LIVELLI",
    .new_island_unlocked = "NUOVA ISOLA SBLOCCATA",
    .native_confirm = "Conferma",
    .native_do_exit = "Vuoi davvero uscire?",
    .native_yes = "Si",
    .native_no = "No",
    .notifications =
        {
            "🏁 Preparati per una gara! 🏁",
            "3, 2, 1, via! È tempo di fare una gara. 🍀",
            "🏆 Mostra il tuo potenziale nelle corse. 🥇",
            "Il monster truck è pronto! 🔥",
            "Metti a punto la tua auto. 🏎️",
            "Allena le tue abilità di guida. 🚗",
            "🛠️ Potenzia il tuo veicolo. 🛠️",
            "🍬 Divertiti con le piste da corsa di caramelle. 🍬",
            "Preparati a rotolare. 💪",
            "Abbellisci la tua auto. 🚘",
        },
};

}  // namespace zumbelo
