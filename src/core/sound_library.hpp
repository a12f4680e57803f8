#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/sound_options.hpp"
#include "core/sounds_def.hpp"
#include "platform/audio/channel.hpp"
#include "platform/audio/sound.hpp"

namespace zumbelo {

struct context;

/// Every sound effect and the music, played by name.
class sound_library {
 public:
  explicit sound_library(context& game) : game_(game) {}

  /// Loads every sound, so that playing one never waits for a file.
  void load();
  void load_sound(sound_id id);
  /// Stops all channels and lets go of every sound.
  void destroy();

  /// An empty channel when effects are off, the sound is missing or no channel is free.
  channel play_sound(sound_id id, const sound_options& options = {});
  channel buttonSound(double volume = 1) {
    return play_sound(sound_id::button_sound, {.volume = volume});
  }
  /// Plays one of an event's sounds on the last channel, or with `keep` on a free one.
  channel play_event_sound(std::string_view event, bool keep = false);

  /// Cross-fades to an endless piece of music, paused at once while the music is switched off.
  channel bgMusic(sound_id piece = sound_id::bg_music, double volume = 1);
  channel get_sound_channel(std::string_view name) const;

  /// Stops the channels from the number `from` up.
  void stop(int from = 1, bool keep_music = false);

  /// Each sets its switch in the session, saves that, and answers the new state.
  bool toggleMusic(bool on);
  bool toggleSound(bool on);

  /// How long a sound plays; 0 when it is missing.
  milliseconds duration(sound_id id);

  struct {
    channel bgMusic;
  } channels;
  /// The names of the sounds that `play_event_sound` draws from, by event.
  std::map<std::string, std::vector<sound_id>, std::less<>> event_sounds;

 private:
  const sound* find(sound_id id);
  void load_file(sound_id id, std::string_view stem);
  void show_label(std::string text, color ink, double x, milliseconds stays);

  context& game_;
  std::map<sound_id, sound> loaded_;
};

}  // namespace zumbelo
