/*
 * Decodes the shipped sound files and measures their samples, then plays a simulated race into a
 * loopback device and measures the mix. Both parts work on one channel at a time, as a span of
 * floats with full scale at 1. In the mix test, listen alone renders sound and steps the platform,
 * so clips and timers move on only while it runs.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <span>

#include "core/sounds_def.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/sound_file.hpp"
#include "platform/audio/speaker.hpp"
#include "support/test_context.hpp"

namespace zumbelo {
namespace {

using samples = std::span<const float>;

// These are judged at the seam from the last sample to the first; the others have to begin and end
// near silence.
const std::set<std::string_view> loops{
    "bg_music",        "bg_music_whistle", "map_ambient",        "mng_timer",  "pencil_loop",
    "paintbrush_loop", "spray_loop_01",    "motor_idle_loop_03", "car_3_idle", "car_6_idle_01"};

std::set<std::string_view> every_stem() {
  std::set<std::string_view> stems{"snd_generic", "bg_music"};
  for (const sound_definition& definition : sounds_def()) stems.insert(definition.stem);
  return stems;
}

float peak(samples wave) {
  const auto [low, high] = std::ranges::minmax(wave);
  // Takes the larger swing of the two: a low of -0.6 and a high of 0.4 give 0.6. The wave must not
  // be empty.
  return std::max(-low, high);
}

float largest_step(samples wave) {
  float largest = 0;
  for (std::size_t i = 1; i < wave.size(); ++i) {
    largest = std::max(largest, std::abs(wave[i] - wave[i - 1]));
  }
  return largest;
}

std::vector<float> one_channel(const pcm& sound, int index) {
  std::vector<float> wave(sound.frames());
  // Samples are interleaved, so in stereo index 1 picks samples 1, 3, 5 and so on.
  for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = sound.samples[i * sound.channels + index];
  return wave;
}

void expect_clean(samples wave, bool is_loop) {
  EXPECT_GT(peak(wave), 0.05) << "silent";
  EXPECT_LT(peak(wave), 0.95) << "clipped";
  EXPECT_NEAR(std::accumulate(wave.begin(), wave.end(), 0.0) / wave.size(), 0, 0.002)
      << "DC offset";
  if (is_loop) {
    constexpr std::size_t five_ms = 220;
    // A jump across the seam is fine if the wave makes steps as large close by: with steps of 0.02
    // beside it, going from 0.10 to 0.115 is no click. At 44.1 kHz, 220 samples last 5 ms.
    const float beside =
        std::max(largest_step(wave.first(five_ms)), largest_step(wave.last(five_ms)));
    EXPECT_LE(std::abs(wave.front() - wave.back()), beside + 0.001) << "clicks at the seam";
  } else {
    constexpr std::size_t one_ms = 44;
    EXPECT_LT(peak(wave.first(one_ms)), 0.015) << "starts with a click";
    EXPECT_LT(peak(wave.last(one_ms)), 0.015) << "ends with a click";
  }
}

TEST(sounds, every_named_sound_is_clean_in_both_formats) {
  for (const std::string_view stem : every_stem()) {
    for (const char* extension : {".ogg", ".caf"}) {
      const std::string file =
          fmt::format("{}/sfx/{}{}", resources_beside_program(), stem, extension);
      SCOPED_TRACE(file);
      const auto sound = decode_sound(file);
      ASSERT_TRUE(sound);
      for (int index = 0; index < sound->channels; ++index) {
        expect_clean(one_channel(*sound, index), loops.contains(stem));
      }
    }
  }
}

/// The game's own sounds at their own volumes, heard through a loopback device.
class race_mix : public testing::TestWithParam<int> {
 protected:
  /// The left channel of that much game time.
  std::vector<float> listen(milliseconds time) {
    pcm heard{.channels = 2};
    for (auto frames = std::lround(time / frame_time); frames > 0; --frames) {
      const auto more = test.platform.audio().render(speaker::loopback_rate / frames_per_second);
      heard.samples.insert(heard.samples.end(), more.begin(), more.end());
      test.platform.step();
    }
    return one_channel(heard, 0);
  }

  void accelerate(int gear = 1) {
    const sound_id clip = engine_voice_of(GetParam()).acc.at(gear - 1);
    EXPECT_TRUE(sounds.play_sound(clip));
    // Starts the next clip 40 ms before this one ends, so that they overlap without a gap. Gears
    // go 1, 2, 3 and then stay at 3.
    race.after(sounds.duration(clip) - 40ms, [this, gear] { accelerate(std::min(gear + 1, 3)); });
  }

  test_context test{{}, [](runtime_options& options) { options.audio_loopback = true; }};
  sound_library& sounds = test.game.sounds;
  // Declared after test and so destroyed before it, while the platform it was made with still
  // exists.
  scope race{test.platform};
};

/// In dB, without the deep bass, which the ear hardly counts.
double loudness(samples wave) {
  constexpr double above_100_hz = 0.986;
  double filtered = 0;
  double energy = 0;
  for (std::size_t i = 1; i < wave.size(); ++i) {
    // A one-pole high-pass filter: it is fed by the differences between samples, so a steady level
    // or a slow swing fades out.
    filtered = above_100_hz * (filtered + wave[i] - wave[i - 1]);
    energy += filtered * filtered;
  }
  // The mean square in dB: 0.0001 gives -40, the floor set for the background below.
  return 10 * std::log10(energy / wave.size());
}

double loudest_moment(samples wave) {
  constexpr std::size_t moment = speaker::loopback_rate / 10;
  // Starting from the whole wave gives a result even if it is shorter than one window of a tenth
  // of a second.
  double loudest = loudness(wave);
  for (std::size_t start = 0; start + moment <= wave.size(); start += moment / 4) {
    loudest = std::max(loudest, loudness(wave.subspan(start, moment)));
  }
  return loudest;
}

TEST_P(race_mix, does_not_clip_or_bury_the_effects) {
  sounds.load();
  std::map<sound_id, double> effects{
      {sound_id::coin_pickup, 0}, {sound_id::happy_drive_03, 0}, {sound_id::moto_jump, 0}};
  // Each effect is measured alone, before the music starts, and the extra 100 ms lets it end
  // before the next one.
  for (auto& [name, level] : effects) {
    sounds.play_sound(name);
    level = loudest_moment(listen(sounds.duration(name) + 100ms));
  }

  ASSERT_TRUE(sounds.bgMusic(sound_id::bg_music, 0.5));
  ASSERT_TRUE(sounds.play_sound(engine_voice_of(GetParam()).idle, {.loops = forever}));
  accelerate();
  listen(3s);
  const double background = loudness(listen(6s));
  EXPECT_GT(background, -40);
  for (const auto& [name, level] : effects) EXPECT_GT(level, background + 2) << sound_name(name);

  race.every(100ms, [this] { sounds.play_sound(sound_id::coin_pickup); });
  race.every(
      1100ms, [this](int count) { sounds.play_sound(member(sound_families::happy_drive, count)); },
      9);
  race.every(1700ms, [this] { sounds.play_sound(sound_id::moto_jump); });
  // Full scale is 1, so a peak below it means that the sum of the sounds was not cut off.
  EXPECT_LT(peak(listen(11s)), 1);
}

// The end of the range is not included, so the engines are 1 to 4.
INSTANTIATE_TEST_SUITE_P(engine, race_mix, testing::Range(1, 5));

}  // namespace
}  // namespace zumbelo
