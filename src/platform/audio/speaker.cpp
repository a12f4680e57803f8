#include "platform/audio/speaker.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/error.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "platform/audio/sound_file.hpp"
#include "platform/device/log.hpp"
#include "platform/workers.hpp"

namespace zumbelo {
namespace {

// Headphone spatialisation would only colour sounds that have no position.
constexpr std::array<ALCint, 3> sound_card_format{ALC_HRTF_SOFT, ALC_FALSE, 0};
// clang-format off
constexpr std::array<ALCint, 11> loopback_format{
    ALC_HRTF_SOFT, ALC_FALSE,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, speaker::loopback_rate,
    ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
    0};
// clang-format on

void say_nothing(const char*, int, const char*, int, const char*, ...) {}

// Looking for a sound card that is not there makes ALSA and OpenAL write a dozen lines of their
// own, which would bury the game's log. The game says it once, in its own words, instead. A
// developer may still ask OpenAL to speak through ALSOFT_LOGLEVEL.
void keep_the_sound_libraries_quiet() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  snd_lib_error_set_handler(say_nothing);
}

ALuint upload(const pcm& sound) {
  std::vector<std::int16_t> samples(sound.samples.size());
  std::ranges::transform(sound.samples, samples.begin(), [](float sample) {
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
  });
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sound.rate);
  return buffer;
}

/// A file on its way from the decoder to the device.
struct clip {
  std::future<std::optional<pcm>> decoding;
  ALuint buffer = 0;

  bool is_decoding() const {
    return decoding.valid() &&
           decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  }

  void finish() {
    if (!decoding.valid()) return;
    if (const auto sound = decoding.get()) buffer = upload(*sound);
  }
};

}  // namespace

struct speaker::parts {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
  bool loopback = false;
  std::vector<ALuint> sources;
  std::map<std::filesystem::path, clip> clips;
  workers decoder{1};

  ALuint source(int voice) const { return sources.at(static_cast<std::size_t>(voice)); }
};

std::unique_ptr<speaker> speaker::open(int voices, bool loopback) {
  auto opened = std::make_unique<parts>();
  opened->loopback = loopback;
  keep_the_sound_libraries_quiet();
  opened->device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
  if (!opened->device) {
    log_line("No sound: there is no sound card to play on.");
    return nullptr;
  }
  opened->context.reset(alcCreateContext(
      opened->device.get(), loopback ? loopback_format.data() : sound_card_format.data()));
  if (!opened->context || alcMakeContextCurrent(opened->context.get()) != ALC_TRUE) return nullptr;

  opened->sources.resize(static_cast<std::size_t>(voices));
  alGenSources(voices, opened->sources.data());
  for (const ALuint source : opened->sources) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  return std::unique_ptr<speaker>(new speaker(std::move(opened)));
}

speaker::speaker(std::unique_ptr<parts> opened) : parts_(std::move(opened)) {}

speaker::~speaker() {
  alDeleteSources(static_cast<ALsizei>(parts_->sources.size()), parts_->sources.data());
  for (const auto& [file, clip] : parts_->clips) alDeleteBuffers(1, &clip.buffer);
  alcMakeContextCurrent(nullptr);
}

void speaker::prepare(const std::filesystem::path& file) {
  if (parts_->clips.contains(file)) return;
  parts_->clips[file].decoding = parts_->decoder.run([file] { return decode_sound(file); });
}

bool speaker::cue(int voice, const std::filesystem::path& file, milliseconds from, bool loop) {
  clip& sound = parts_->clips.at(file);
  // A loopback output has no listener in real time, so it can afford to wait and be exact.
  if (!parts_->loopback && sound.is_decoding()) return false;
  sound.finish();

  stop(voice);
  const ALuint source = parts_->source(voice);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(sound.buffer));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_SEC_OFFSET, std::chrono::duration<float>(from).count());
  return true;
}

void speaker::set_gain(int voice, float gain) {
  alSourcef(parts_->source(voice), AL_GAIN, gain);
}

void speaker::set_running(int voice, bool running) {
  const ALuint source = parts_->source(voice);
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // A voice that has run out a little ahead of the game's clock must not start over.
  if (running && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
  if (!running && state == AL_PLAYING) alSourcePause(source);
}

void speaker::stop(int voice) {
  alSourceRewind(parts_->source(voice));
}

std::vector<float> speaker::render(int frames) {
  if (!parts_->loopback) return {};
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  alcRenderSamplesSOFT(parts_->device.get(), samples.data(), frames);
  return samples;
}

}  // namespace zumbelo
