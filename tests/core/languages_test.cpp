/*
 * Checks how utilities picks one of the enabled languages and looks up texts in it. An index asked
 * for comes first, then the one stored in the session, then the device locale, and English (1) is
 * the last resort. The chosen index is saved in session.dat.
 */
#include <gtest/gtest.h>

#include "support/test_context.hpp"

namespace zumbelo {
namespace {

test_context distributor_on(const char* locale) {
  return test_context({.store = app_store::morrigalto},
                      [&](runtime_options& device) { device.locale = locale; });
}

TEST(languages, the_device_chooses_among_the_six_and_falls_back_on_english) {
  struct row {
    const char* locale;
    int index;
    const char* game_over;
  };
  // Region and letter case do not matter: "fr_CA" gives 3 and "DE" gives 4. Italian is chosen as 6
  // although this text reads the same as in English.
  const row table[] = {
      {"en_GB", 1, "GAME OVER"}, {"fr_CA", 3, "FIN DE PARTIE"}, {"DE", 4, "SPIEL ZU ENDE"},
      {"it_IT", 6, "GAME OVER"}, {"pt_PT", 9, "FIM DE JOGO"},   {"es", 12, "FIN DE LA PARTIDA"},
      {"zh_TW", 1, "GAME OVER"}, {"", 1, "GAME OVER"},
  };
  for (const row& r : table) {
    test_context test = distributor_on(r.locale);
    test.game.utils.set_language();
    EXPECT_STREQ(test.game.texts().game_over, r.game_over) << r.locale;
    EXPECT_EQ(test.game.utils.loadTable("session.dat")["language_index"], r.index) << r.locale;
  }
}

TEST(languages, a_request_or_a_stored_index_counts_only_when_it_is_enabled) {
  test_context test = distributor_on("fr_FR");
  context& game = test.game;
  // A refused index is as good as none, so the French device decides.
  for (const int unusable : {2, 0, 28}) {
    game.utils.set_language(unusable);
    EXPECT_EQ(game.curr_lang, &language_fre);
  }
  game.utils.set_language(12);
  // The stored 12 now wins over the French locale.
  game.utils.set_language();
  EXPECT_EQ(game.curr_lang, &language_spa);

  game.session.language_index = 99;
  game.utils.set_language();
  // An unusable stored index is replaced by English, not by the device language.
  EXPECT_EQ(game.session.language_index, 1);
}

TEST(languages, get_text_loads_a_language_and_answers_nothing_for_an_unknown_key) {
  test_context test = distributor_on("fr_FR");
  utilities& utils = test.game.utils;
  EXPECT_STREQ(test.game.texts().item_locked, "UNLOCK ITEM");

  // No set_language() came before, so get_text() itself has to bring in the language of the
  // device.
  EXPECT_EQ(utils.get_text("native_yes").text, "Oui");
  EXPECT_EQ(utils.get_text(4, "notifications", {"spare"}).text, "Le Monster truck est prêt ! 🔥");
  EXPECT_EQ(utils.get_text("nonsense").text, "");
  EXPECT_EQ(utils.get_text(11, "notifications").entry, nullptr);
  EXPECT_EQ(utils.get_text("native_yes", "no_group").entry, nullptr);
}

}  // namespace
}  // namespace zumbelo
