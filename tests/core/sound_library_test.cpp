/*
 * Plays sounds through the game's sound library and checks the returned channels and the
 * platform's sound journal. The fixture loads the library before each of its tests; those that
 * need another store, device or resource folder build their own context and must call load
 * themselves. The music and sound switches live in the session, so their test also reloads it from
 * storage.
 */
#include <gtest/gtest.h>

#include "core/sounds_def.hpp"
#include "support/test_context.hpp"

namespace zumbelo {
namespace {

TEST(sound_library, every_sound_ships_in_the_format_of_each_build) {
  struct row {
    app_store store;
    bool simulator;
    const char* file;
  };
  // The simulator flag outweighs the store: a play build on a simulator takes the .caf file that
  // itunes uses.
  for (const row& r : {row{app_store::play, false, "sfx/collect_coin.ogg"},
                       row{app_store::itunes, false, "sfx/collect_coin.caf"},
                       row{app_store::play, true, "sfx/collect_coin.caf"}}) {
    test_context test({.store = r.store}, [&](auto& device) { device.simulator = r.simulator; });
    test.game.sounds.load();
    for (const sound_definition& definition : sounds_def()) {
      // A sound whose file is missing has a duration of 0ms, so a positive one shows that the file
      // was found.
      EXPECT_GT(test.game.sounds.duration(definition.id), 0ms) << definition.name;
    }
    test.game.sounds.play_sound(sound_id::coin_pickup);
    // at(0) throws on an empty journal, so a sound that never played fails the test too.
    EXPECT_EQ(take_journal(test.platform, "sound").at(0)["file"], r.file);
  }
}

struct sound_library_test : testing::Test, test_context {
  sound_library_test() { sounds.load(); }

  sound_library& sounds = game.sounds;
};

TEST_F(sound_library_test, an_effect_plays_at_its_own_volume_unless_told_otherwise) {
  EXPECT_EQ(sounds.play_sound(sound_id::show_popup).volume(), 0.6);
  EXPECT_EQ(sounds.play_sound(sound_id::show_popup, {.volume = 0.2}).volume(), 0.2);
  EXPECT_EQ(sounds.play_sound(sound_id::button_sound).volume(), 1);
}

TEST(sound_library, a_sound_whose_file_is_missing_plays_nothing) {
  // Declared before the context so that the folder outlives the game that uses it.
  temporary_directory empty;
  test_context test({},
                    [&](runtime_options& options) { options.resource_directory = empty.path(); });
  test.game.sounds.load();
  EXPECT_FALSE(test.game.sounds.play_sound(sound_id::show_popup));
  EXPECT_EQ(test.game.sounds.duration(sound_id::show_popup), 0ms);
}

TEST_F(sound_library_test, a_full_mixer_drops_the_new_effect_and_stop_can_spare_the_music) {
  const channel music = sounds.bgMusic();
  // The music counts as the first, so 29 effects fit beside it. The bound of 100 ends the loop
  // should the mixer never refuse.
  int playing = 1;
  while (sounds.play_sound(sound_id::moto_idle) && playing < 100) ++playing;
  EXPECT_EQ(playing, 30);

  sounds.stop(1, true);
  EXPECT_TRUE(music.is_playing());
  EXPECT_TRUE(sounds.buttonSound());
  sounds.stop();
  EXPECT_FALSE(music.is_active());
}

TEST_F(sound_library_test, the_two_switches_are_independent_and_stored) {
  sounds.toggleSound(false);
  EXPECT_FALSE(sounds.buttonSound());
  const channel first = sounds.bgMusic();
  EXPECT_TRUE(first.is_playing());
  // The first entry is the music, so the refused button sound left none.
  EXPECT_EQ(take_journal(platform, "sound").at(0)["file"], "sfx/bg_music.ogg");

  sounds.toggleMusic(false);
  // Reading the session back proves that both switches were stored, not just changed in memory.
  game.utils.load_session();
  EXPECT_FALSE(game.session.music || game.session.sound);
  // With music off a channel is still handed out, but paused, so that switching music on can
  // resume it.
  const channel second = sounds.bgMusic();
  EXPECT_FALSE(first.is_active());
  EXPECT_TRUE(second.is_paused());
  sounds.toggleMusic(true);
  EXPECT_TRUE(second.is_playing());
}

}  // namespace
}  // namespace zumbelo
