/*
 * Reads sound files through libsndfile in three ways: the length alone, the whole sound as floats,
 * or a stream of 16-bit pieces. All three first pass the same check, so a file with more than two
 * channels, no frames or a claimed hour or more is turned away alike. A stream keeps its file open
 * and its read position between calls.
 */
#include "platform/audio/sound_file.hpp"

#include <sndfile.hh>

namespace zumbelo {
namespace {

bool is_playable(const SndfileHandle& sound) {
  // A cut-off Ogg stream claims an endless length.
  constexpr sf_count_t longest_seconds = 3600;
  return sound.error() == SF_ERR_NO_ERROR && sound.channels() <= 2 && sound.frames() > 0 &&
         sound.frames() < longest_seconds * sound.samplerate();
}

}  // namespace

std::optional<milliseconds> read_sound_length(const std::filesystem::path& file) {
  const SndfileHandle sound(file.string());
  if (!is_playable(sound)) return std::nullopt;
  // Worked out in doubles: 11025 frames at a rate of 44100 give 250 ms, where whole seconds would
  // give 0.
  return milliseconds(static_cast<double>(sound.frames()) * 1000 / sound.samplerate());
}

std::optional<pcm> decode_sound(const std::filesystem::path& file) {
  SndfileHandle sound(file.string());
  if (!is_playable(sound)) return std::nullopt;

  pcm decoded{.channels = sound.channels(), .rate = sound.samplerate()};
  decoded.samples.resize(static_cast<std::size_t>(sound.frames() * sound.channels()));
  const sf_count_t frames = sound.readf(decoded.samples.data(), sound.frames());
  if (frames <= 0) return std::nullopt;
  // Fewer frames may decode than the file claims; this cuts off the zeros left at the end.
  decoded.samples.resize(static_cast<std::size_t>(frames * sound.channels()));
  return decoded;
}

struct sound_stream::parts {
  SndfileHandle file;
};

std::unique_ptr<sound_stream> sound_stream::open(const std::filesystem::path& file) {
  auto opened = std::make_unique<parts>();
  opened->file = SndfileHandle(file.string());
  if (!is_playable(opened->file)) return nullptr;
  // A lossy file may overshoot full scale, which must not wrap round to the other side.
  opened->file.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
  return std::unique_ptr<sound_stream>(new sound_stream(std::move(opened)));
}

sound_stream::sound_stream(std::unique_ptr<parts> opened) : parts_(std::move(opened)) {}

sound_stream::~sound_stream() = default;

int sound_stream::channels() const {
  return parts_->file.channels();
}

int sound_stream::rate() const {
  return parts_->file.samplerate();
}

void sound_stream::seek(milliseconds from) {
  // A position past the end wraps round as a loop would: 25 s into a 10 s file lands at 5 s.
  const auto frame = static_cast<sf_count_t>(std::chrono::duration<double>(from).count() * rate());
  parts_->file.seek(frame % parts_->file.frames(), SEEK_SET);
}

std::vector<std::int16_t> sound_stream::read(std::size_t frames, bool loop) {
  std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels()));
  std::size_t done = 0;
  bool rewound = false;
  // If a loop is asked for 11025 frames with 4000 left, the first pass reads 4000, the second gets
  // nothing and rewinds, and the third reads up to 7025 from the start.
  while (done < frames) {
    const sf_count_t got = parts_->file.readf(samples.data() + done * channels(),
                                              static_cast<sf_count_t>(frames - done));
    if (got > 0) {
      done += static_cast<std::size_t>(got);
      rewound = false;
      continue;
    }
    // At the end a loop goes round again, unless even its start gave nothing.
    if (!loop || rewound) break;
    parts_->file.seek(0, SEEK_SET);
    rewound = true;
  }
  samples.resize(done * static_cast<std::size_t>(channels()));
  return samples;
}

}  // namespace zumbelo
