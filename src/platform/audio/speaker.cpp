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

// A sound longer than this is read from its file as it plays, rather than kept whole.
constexpr milliseconds streamed_beyond = 20s;
// Enough queued to ride out a slow second of frames.
constexpr int stream_buffers = 4;
constexpr std::size_t stream_piece_frames = 11025;

ALenum format_of(int channels) {
  return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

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
  alBufferData(buffer, format_of(sound.channels), samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sound.rate);
  return buffer;
}

/// What the decoder makes of a file: the whole sound, or word that it is to be streamed.
struct decoded {
  std::optional<pcm> whole;
  bool streamed = false;
};

decoded decode(const std::filesystem::path& file) {
  const auto length = read_sound_length(file);
  if (length && *length > streamed_beyond) return {.streamed = true};
  return {.whole = decode_sound(file)};
}

/// A file on its way from the decoder to the device.
struct clip {
  std::future<decoded> decoding;
  ALuint buffer = 0;
  bool streamed = false;

  bool is_decoding() const {
    return decoding.valid() &&
           decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  }

  void finish() {
    if (!decoding.valid()) return;
    const decoded sound = decoding.get();
    streamed = sound.streamed;
    if (sound.whole) buffer = upload(*sound.whole);
  }
};

/// A voice fed from its file a piece at a time.
class stream {
 public:
  stream(std::unique_ptr<sound_stream> reader, bool loop)
      : reader_(std::move(reader)), loop_(loop) {
    alGenBuffers(stream_buffers, buffers_.data());
  }
  stream(const stream&) = delete;
  stream& operator=(const stream&) = delete;

  ~stream() {
    if (source_ != 0) {
      alSourceStop(source_);
      alSourcei(source_, AL_BUFFER, 0);
    }
    alDeleteBuffers(stream_buffers, buffers_.data());
  }

  void start(ALuint source) {
    source_ = source;
    for (const ALuint buffer : buffers_) fill(buffer);
  }

  /// Refills what the device has played, and restarts a voice that ran dry while it should play.
  void pump(bool running) {
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      fill(buffer);
    }
    ALint state = 0;
    ALint queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (running && state == AL_STOPPED && queued > 0) alSourcePlay(source_);
  }

 private:
  void fill(ALuint buffer) {
    const std::vector<std::int16_t> piece = reader_->read(stream_piece_frames, loop_);
    if (piece.empty()) return;
    alBufferData(buffer, format_of(reader_->channels()), piece.data(),
                 static_cast<ALsizei>(piece.size() * sizeof(std::int16_t)), reader_->rate());
    alSourceQueueBuffers(source_, 1, &buffer);
  }

  std::unique_ptr<sound_stream> reader_;
  bool loop_;
  std::array<ALuint, stream_buffers> buffers_{};
  ALuint source_ = 0;
};

}  // namespace

/// A voice let go of, fading out while a fresh source takes its place.
struct tail {
  ALuint source;
  std::unique_ptr<stream> feed;
  milliseconds age{};
};

struct speaker::parts {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
  bool loopback = false;
  std::vector<ALuint> sources;
  /// What feeds each voice that plays a streamed sound.
  std::vector<std::unique_ptr<stream>> feeds;
  std::vector<bool> running;
  std::vector<tail> tails;
  std::vector<ALuint> spares;
  std::map<std::filesystem::path, clip> clips;
  workers decoder{1};

  ALuint source(int voice) const { return sources.at(static_cast<std::size_t>(voice)); }

  ALuint spare() {
    ALuint fresh = 0;
    if (spares.empty()) {
      alGenSources(1, &fresh);
      alSourcei(fresh, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    } else {
      fresh = spares.back();
      spares.pop_back();
    }
    return fresh;
  }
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
  opened->feeds.resize(static_cast<std::size_t>(voices));
  opened->running.resize(static_cast<std::size_t>(voices));
  alGenSources(voices, opened->sources.data());
  for (const ALuint source : opened->sources) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  return std::unique_ptr<speaker>(new speaker(std::move(opened)));
}

speaker::speaker(std::unique_ptr<parts> opened) : parts_(std::move(opened)) {}

speaker::~speaker() {
  parts_->feeds.clear();
  for (tail& fading : parts_->tails) {
    fading.feed.reset();
    parts_->spares.push_back(fading.source);
  }
  alDeleteSources(static_cast<ALsizei>(parts_->sources.size()), parts_->sources.data());
  alDeleteSources(static_cast<ALsizei>(parts_->spares.size()), parts_->spares.data());
  for (const auto& [file, clip] : parts_->clips) alDeleteBuffers(1, &clip.buffer);
  alcMakeContextCurrent(nullptr);
}

void speaker::prepare(const std::filesystem::path& file) {
  if (parts_->clips.contains(file)) return;
  parts_->clips[file].decoding = parts_->decoder.run([file] { return decode(file); });
}

bool speaker::cue(int voice, const std::filesystem::path& file, milliseconds from, bool loop) {
  clip& sound = parts_->clips.at(file);
  // A loopback output has no listener in real time, so it can afford to wait and be exact.
  if (!parts_->loopback && sound.is_decoding()) return false;
  sound.finish();

  stop(voice);
  const ALuint source = parts_->source(voice);
  if (sound.streamed) {
    auto reader = sound_stream::open(file);
    if (!reader) return true;
    reader->seek(from);
    auto& feed = parts_->feeds.at(static_cast<std::size_t>(voice));
    feed = std::make_unique<stream>(std::move(reader), loop);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    feed->start(source);
    return true;
  }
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
  parts_->running.at(static_cast<std::size_t>(voice)) = running;
}

void speaker::stop(int voice) {
  alSourceRewind(parts_->source(voice));
  parts_->feeds.at(static_cast<std::size_t>(voice)).reset();
  parts_->running.at(static_cast<std::size_t>(voice)) = false;
}

void speaker::pump() {
  for (std::size_t voice = 0; voice < parts_->feeds.size(); ++voice) {
    if (parts_->feeds[voice]) parts_->feeds[voice]->pump(parts_->running[voice]);
  }
  for (const tail& fading : parts_->tails) {
    if (fading.feed) fading.feed->pump(true);
  }
}

void speaker::release(int voice) {
  ALuint& source = parts_->sources.at(static_cast<std::size_t>(voice));
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) return stop(voice);
  // The device eases every change of gain over its next stretch of output.
  alSourcef(source, AL_GAIN, 0);
  parts_->tails.push_back({source, std::move(parts_->feeds.at(static_cast<std::size_t>(voice)))});
  parts_->running.at(static_cast<std::size_t>(voice)) = false;
  source = parts_->spare();
}

void speaker::age(milliseconds time) {
  std::erase_if(parts_->tails, [&](tail& fading) {
    fading.age += time;
    if (fading.age < release_time) return false;
    fading.feed.reset();
    alSourceRewind(fading.source);
    alSourcei(fading.source, AL_BUFFER, 0);
    parts_->spares.push_back(fading.source);
    return true;
  });
}

std::vector<float> speaker::render(int frames) {
  if (!parts_->loopback) return {};
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  alcRenderSamplesSOFT(parts_->device.get(), samples.data(), frames);
  return samples;
}

}  // namespace zumbelo
