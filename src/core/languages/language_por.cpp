/*
 * Holds the Brazilian Portuguese texts as one constant table, used by the language list under the
 * code "pt".
 */
#include "core/languages/language_table.hpp"

namespace zumbelo {

// The language_name here repeats the name given in row 9 of the language list; the two are
// separate literals, so change both together. The accented letters and emoji take several bytes
// each in UTF-8, so the byte length of a text is greater than the number of characters seen on
// screen.
constexpr language_table language_por{
    .language_name = "Português Brasileiro",
    .daily_bonus = "BÔNUS DIÁRIO",
    .day = "DIA",
    .today = "HOJE",
    .reward_for_playing = "Recompensas por jogar diariamente",
    .settings = "CONFIGURAÇÕES",
    .music = "música",
    .notifications_title = "notificações",
    .out_of_coins = "SEM MOEDAS",
    .earn_coins = "ganhe\nmoedas",
    .item_locked = "ITEM BLOQUEADO",
    .game_over = "FIM DE JOGO",
    .game_paused = "JOGO PAUSADO",
    .level_completed = "NÍVEL CONCLUÍDO",
    .continue_playing = "CONTINUAR JOGANDO",
    .levels = "NÍVEIS",
    .new_island_unlocked = "NOVA ILHA DESBLOQUEADA",
    .native_confirm = "Confirmar",
    .native_do_exit = "Você realmente deseja sair?",
    .native_yes = "Sim",
    .native_no = "Não",
    .notifications =
        {
            "🏁 Prepare-se para uma corrida! 🏁",
            "3, 2, 1, vá! Chegou a hora de participar em uma corrida. 🍀",
            "🏆 Mostre o que você pode fazer em uma corrida. 🥇",
            "Seu Monster Truck está pronto! 🔥",
            "Afine seu carro. 🏎️",
            "Treine suas habilidades a dirigir. 🚗",
            "🛠️ Melhore seu veículo. 🛠️",
            "🍬 Divirta-se com as pistas de corrida de doces. 🍬",
            "Prepare-se para a diversão. 💪",
            "Personalize seu carro. 🚘",
        },
};

}  // namespace zumbelo
