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
  return milliseconds(static_cast<double>(sound.frames()) * 1000 / sound.samplerate());
}

std::optional<pcm> decode_sound(const std::filesystem::path& file) {
  SndfileHandle sound(file.string());
  if (!is_playable(sound)) return std::nullopt;

  pcm decoded{.channels = sound.channels(), .rate = sound.samplerate()};
  decoded.samples.resize(static_cast<std::size_t>(sound.frames() * sound.channels()));
  const sf_count_t frames = sound.readf(decoded.samples.data(), sound.frames());
  if (frames <= 0) return std::nullopt;
  decoded.samples.resize(static_cast<std::size_t>(frames * sound.channels()));
  return decoded;
}

}  // namespace zumbelo
