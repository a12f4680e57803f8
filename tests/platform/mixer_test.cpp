/*
 * Plays generated sounds of one constant level through the mixer while stepping the runtime frame
 * by frame. The `mixing` tests check channels, completions, fades and journal entries, and run
 * both with and without the loopback speaker. The `hearing` tests render the loopback's samples
 * alongside the steps and judge the output itself, where a constant level makes gaps, jumps and
 * wrong volumes show up as plain differences.
 */
#include "platform/audio/mixer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <ranges>

#include "platform/audio/speaker.hpp"
#include "platform/device/journal.hpp"
#include "platform/input/input.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

/// One steady level for that many samples, as a Sun audio file: the simplest that can be decoded.
std::string steady_sound(std::uint32_t length = 44100 / 2) {
  constexpr std::uint32_t rate = 44100;
  constexpr std::uint32_t linear_8_bit = 2;
  std::string file = ".snd";
  // The first field says where the samples begin: 4 bytes of magic and five fields of 4 bytes make
  // 24. The last one asks for a single channel.
  for (const std::uint32_t field : {24U, length, linear_8_bit, rate, 1U}) {
    // Fields are stored highest byte first, and the cast keeps the low eight bits: 44100 becomes
    // 0, 0, 0xAC, 0x44.
    for (const int shift : {24, 16, 8, 0}) file += static_cast<char>(field >> shift);
  }
  // Samples are signed bytes, so 64 is half of full scale. The default length of 22050 samples
  // lasts 500 ms.
  return file + std::string(length, 64);
}

/// Runs with and without a speaker, since the game must not be able to tell.
class mixing : public testing::TestWithParam<bool> {
 protected:
  mixing() {
    platform.files().write("steady.au", steady_sound());
    steady = audio.load("steady.au").value();
  }

  runtime_options options() const {
    runtime_options chosen = test_options(folder);
    chosen.resource_directory = folder.path();
    chosen.audio_loopback = GetParam();
    return chosen;
  }

  /// Runs that long, and answers the level of the last sample.
  float level_after(milliseconds time) {
    float last = 0;
    for (auto frames = std::lround(time / frame_time); frames > 0; --frames) {
      // One game frame's worth of sound is rendered before each step, so that the output and the
      // game clock advance together.
      last = audio.render(speaker::loopback_rate / frames_per_second).back();
      platform.step();
    }
    return last;
  }

  // The order of these members matters: `options()` reads `folder` while `platform` is being
  // built, `audio` and `owner` need `platform`, and the runtime must be gone before its folder is.
  temporary_directory folder;
  runtime platform{options()};
  mixer& audio = platform.audio();
  scope owner{platform};
  sound steady;
};

TEST_P(mixing, a_sound_completes_on_the_game_clock_after_its_loops_and_pauses) {
  EXPECT_EQ(audio.duration(steady), 500ms);
  // One loop means two passes, 2 x 500 ms. Paused at the start for 2 s, the sound therefore
  // completes at 3000 ms.
  const channel twice = audio.play(steady, {.loops = 1});
  const channel endless = audio.play(steady, {.loops = forever});
  milliseconds completed_at{};
  twice.on_complete(owner, [&] { completed_at = platform.time(); });

  twice.pause();
  run_for(platform, 2s);
  twice.resume();
  run_for(platform, 5s);
  EXPECT_NEAR(completed_at.count(), 3000, 1);
  EXPECT_TRUE(endless.is_playing());
}

TEST_P(mixing, a_full_mixer_drops_the_new_sound_and_keeps_reserved_channels) {
  audio.reserve_channels(2);
  // Channels 1 and 2 are reserved, so automatic choice begins at 3 and is used up after 30 sounds.
  for (int number = 3; number <= 32; ++number) EXPECT_EQ(audio.play(steady).number(), number);
  EXPECT_FALSE(audio.play(steady));
  // Asking for a busy channel, or for one beyond 32, is refused just like a full mixer. A reserved
  // channel is given only when it is asked for by number.
  EXPECT_FALSE(audio.play(steady, {.channel_number = 3}));
  EXPECT_FALSE(audio.play(steady, {.channel_number = 33}));
  EXPECT_EQ(audio.play(steady, {.channel_number = 1}).number(), 1);
  // The 30 automatic sounds and the one on channel 1 leave an entry each; the three refusals leave
  // none.
  EXPECT_EQ(platform.journal().take().size(), 31U);
}

TEST_P(mixing, a_stopped_sound_completes_later_and_its_channel_leaves_the_next_sound_alone) {
  const channel first = audio.play(steady);
  int completions = 0;
  first.on_complete(owner, [&] { ++completions; });
  {
    // This scope ends before the sound does, so its listener must never run.
    scope gone(platform);
    first.on_complete(gone, [] { FAIL(); });
  }
  first.stop();
  const channel second = audio.play(steady);
  EXPECT_EQ(second.number(), 1);
  // `first` still names channel 1, which now plays `second`; the stale handle must not fade the
  // newcomer.
  first.fade_out(0ms);
  // Stopping does not call the listener on the spot; it is called during a later step.
  EXPECT_EQ(completions, 0);

  run_for(platform, 100ms);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(second.is_playing());
}

TEST_P(mixing, a_fade_out_stops_its_sound_and_a_fade_to_silence_does_not) {
  const channel music = audio.play(steady, {.volume = 0.5, .loops = forever, .fade_in = 1s});
  const channel tool = audio.play(steady, {.loops = forever});
  run_for(platform, 500ms);
  // Halfway through the 1 s fade-in to 0.5, the volume is 0.25.
  EXPECT_NEAR(music.volume(), 0.25, 1e-6);

  music.fade_out(100ms);
  tool.fade_to(0, 100ms);
  run_for(platform, 100ms);
  EXPECT_FALSE(music);
  EXPECT_TRUE(tool.is_playing());
  EXPECT_EQ(tool.volume(), 0);
}

TEST_P(mixing, missing_and_undecodable_files_are_reported_and_play_nothing) {
  platform.files().write("broken.ogg", "OggS, but no more");
  EXPECT_FALSE(audio.load("absent.ogg"));
  // The file exists, so loading succeeds and the failure only shows when it is played.
  const sound broken = audio.load("broken.ogg").value();
  EXPECT_FALSE(audio.play(broken));
  EXPECT_FALSE(audio.play(broken));

  const auto entries = platform.journal().take();
  // One entry is for the absent file and one for the broken one, which is reported once although
  // it was played twice.
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[1]["kind"], "missing");
  EXPECT_EQ(entries[1]["file"], "broken.ogg");
}

INSTANTIATE_TEST_SUITE_P(speaker, mixing, testing::Bool());

using hearing = mixing;

TEST_P(hearing, the_speaker_follows_volumes_pauses_and_suspension) {
  const channel playing = audio.play(steady, {.loops = forever});
  // 700 ms is longer than one 500 ms pass, so the level is taken after the sound has looped.
  const float full = level_after(700ms);
  ASSERT_GT(full, 0.1);

  playing.set_volume(0.5);
  audio.set_master_volume(0.5);
  // The channel's and the master volume multiply: 0.5 x 0.5 is a quarter.
  EXPECT_NEAR(level_after(100ms), full / 4, 0.001);
  audio.pause_all();
  EXPECT_NEAR(level_after(100ms), 0, 0.001);
  audio.resume_all();
  platform.input().post(system_event{system_event_type::suspend});
  EXPECT_NEAR(level_after(100ms), 0, 0.001);
  platform.input().post(system_event{system_event_type::resume});
  EXPECT_NEAR(level_after(100ms), full / 4, 0.001);
  audio.stop_all();
  EXPECT_NEAR(level_after(100ms), 0, 0.001);
}

/// The left channel of the next frames, one after the other.
std::vector<float> heard(mixer& audio, runtime& platform, int frames) {
  std::vector<float> left;
  for (; frames > 0; --frames) {
    const auto more = audio.render(speaker::loopback_rate / frames_per_second);
    // Left and right samples alternate, so the even places hold the left channel.
    for (std::size_t i = 0; i < more.size(); i += 2) left.push_back(more[i]);
    platform.step();
  }
  return left;
}

float largest_step(const std::vector<float>& wave, float from) {
  // `from` is the last sample before this wave, so that a jump right at its start counts too. The
  // wave must not be empty.
  float largest = std::abs(wave.front() - from);
  for (std::size_t i = 1; i < wave.size(); ++i) {
    largest = std::max(largest, std::abs(wave[i] - wave[i - 1]));
  }
  return largest;
}

TEST_P(hearing, stopping_pausing_and_resuming_glide_instead_of_clicking) {
  constexpr std::size_t ten_ms = speaker::loopback_rate / 100;
  struct change {
    const char* name;
    std::function<void(const channel&)> make;
    bool falls;
  };
  // The order matters: the resume needs the pause before it, and the stop needs a sound that is
  // playing again.
  const change changes[] = {
      {"pause", [](const channel& playing) { playing.pause(); }, true},
      {"resume", [](const channel& playing) { playing.resume(); }, false},
      {"stop", [](const channel& playing) { playing.stop(); }, true},
  };
  // The steady sound is one level throughout, so that any cut shows as a jump.
  const channel playing = audio.play(steady, {.loops = forever});
  const float full = level_after(700ms);
  ASSERT_GT(full, 0.1);

  float last = full;
  for (const change& tried : changes) {
    SCOPED_TRACE(tried.name);
    tried.make(playing);
    // Three frames must give more than 20 ms of samples, as `at` below throws past the end.
    const auto wave = heard(audio, platform, 3);
    EXPECT_LT(largest_step(wave, last), full / 100);
    // Still on its way 10 ms in, and there 20 ms in.
    EXPECT_GT(std::abs(wave.at(ten_ms) - (tried.falls ? 0 : full)), full / 4);
    EXPECT_NEAR(wave.at(2 * ten_ms), tried.falls ? 0 : full, full / 100);
    last = wave.back();
  }
  EXPECT_FALSE(playing);
  EXPECT_EQ(audio.play(steady).number(), 1);
}

TEST_P(hearing, a_long_sound_is_read_as_it_plays_without_a_gap_round_its_loop) {
  // Long enough to be read from its file, which then runs out and starts again twice.
  platform.files().write("long.au", steady_sound(21 * 44100));
  const channel playing = audio.play(audio.load("long.au").value(), {.loops = forever});
  // The sound lasts 21 s, so 50 s of play pass its end at 21 s and at 42 s.
  const auto wave = heard(audio, platform, 50 * frames_per_second);
  // The first 100 samples are left out so that the way the sound sets in does not count. A gap
  // later on would pull `low` down to silence.
  const auto [low, high] = std::ranges::minmax(wave | std::views::drop(100));
  EXPECT_GT(high, 0.1);
  EXPECT_NEAR(low, high, 0.001);
  EXPECT_TRUE(playing.is_playing());
}

// Only with the speaker, since these tests need rendered samples to listen to.
INSTANTIATE_TEST_SUITE_P(speaker, hearing, testing::Values(true));

}  // namespace
}  // namespace zumbelo
