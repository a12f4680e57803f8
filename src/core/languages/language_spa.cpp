/*
 * Holds the Spanish texts as one constant table, which row 12 of the language list points to.
 */
#include "core/languages/language_table.hpp"

namespace zumbelo {

// The name and type must match the extern declaration in the header, since the language list takes
// this table's address through it. The table is complete at compile time, so it can be read during
// the start-up of other globals without any concern for their order. As in the other tables, each
// reminder is one whole message with its emoji.
constexpr language_table language_spa{
    .language_name = "Español",
    .daily_bonus = "BONIFICACIÓN DIARIA",
    .day = "DÍA",
    .today = "HOY",
    .reward_for_playing = "Recompensas por jugar el juego todos los días",
    .settings = "AJUSTES",
    .music = "música",
    .notifications_title = "notificaciones",
    .out_of_coins = "SIN MONEDAS",
    .earn_coins = "gana\nmonedas",
    .item_locked = "OBJETO BLOQUEADO",
    .game_over = "FIN DE LA PARTIDA",
    .game_paused = "JUEGO EN PAUSA",
    .level_completed = "NIVEL COMPLETADO",
    .continue_playing = "SEGUIR JUGANDO",
    .levels = "NIVELES",
    .new_island_unlocked = "NUEVA ISLA DESBLOQUEADA",
    .native_confirm = "Confirmar",
    .native_do_exit = "¿Seguro que quieres salir?",
    .native_yes = "Sí",
    .native_no = "No",
    .notifications =
        {
            "🏁 ¡Prepárate para una carrera! 🏁",
            "3, 2, 1, ¡ya! Es hora de participar en una carrera. 🍀",
            "🏆 Demuestra lo que puedes hacer en una carrera. 🥇",
            "¡Tu supercamión te espera! 🔥",
            "Tunea tu coche. 🏎️",
            "Entrena tus dotes al volante. 🚗",
            "🛠️ Mejora tu vehículo. 🛠️",
            "🍬 Diviértete con carreras de coches de caramelo. 🍬",
            "Prepárate para pasártelo en grande. 💪",
            "Maquea tu coche. 🚘",
        },
};

}  // namespace zumbelo
