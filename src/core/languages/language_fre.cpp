/*
 * Holds the French texts as one constant table, which row 3 of the language list points to.
 */
#include "core/languages/language_table.hpp"

namespace zumbelo {

// The names must stay in the order in which language_table declares its fields, as C++ requires of
// designated initializers. A field left out would compile and be null, so a new field needs a text
// here as well. The line break in earn_coins is part of the text and splits it over two lines.
constexpr language_table language_fre{
    .language_name = "Français",
    .daily_bonus = "BONUS QUOTIDIEN",
    .day = "JOUR",
    .today = "AUJOURD'HUI",
    .reward_for_playing = "Récompenses obtenues en jouant quotidiennement",
    .settings = "PARAMÈTRES",
    .music = "musique",
    .notifications_title = "notifications",
    .out_of_coins = "PLUS AUCUNE PIÈCE",
    .earn_coins = "gagner\ndes pièces",
    .item_locked = "OBJET VERROUILLÉ",
    .game_over = "FIN DE PARTIE",
    .game_paused = "JEU EN PAUSE",
    .level_completed = "NIVEAU TERMINÉ",
    .continue_playing = "CONTINUER À JOUER",
    .levels = "NIVEAUX",
    .new_island_unlocked = "NOUVELLE ÎLE DÉVERROUILLÉE",
    .native_confirm = "Confirmer",
    .native_do_exit = "Voulez-vous vraiment quitter le jeu ?",
    .native_yes = "Oui",
    .native_no = "Non",
    .notifications =
        {
            "🏁 Préparez-vous pour la course ! 🏁",
            "3, 2, 1... GO ! C'est l'heure de la course. 🍀",
            "🏆 Montrez à tout le monde vos talents de conducteur. 🥇",
            "Le Monster truck est prêt ! 🔥",
            "Changez le look de votre voiture. 🏎️",
            "Améliorez vos compétences de conducteur. 🚗",
            "🛠️ Améliorez votre véhicule. 🛠️",
            "🍬Profitez des pistes de course bonbons. 🍬",
            "Préparez-vous à faire chauffer les moteurs. 💪",
            "Personnalisez votre voiture. 🚘",
        },
};

}  // namespace zumbelo
