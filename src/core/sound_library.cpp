/*
 * Loads sound files, plays them on mixer channels and handles the switches for sound and music.
 * `load` fills `loaded_` up front, and `find`, through which playing and durations go, loads a
 * missing sound on demand. Effects are not started while sound is off, whereas music is started
 * and then paused, so that `toggleMusic` can resume it.
 */
#include "core/sound_library.hpp"

#include "core/context.hpp"
#include "core/sounds_def.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/device/device.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {

void sound_library::load() {
  // The music is loaded first, so its own file wins over the one in the table.
  load_file(sound_id::button_sound, "snd_generic");
  load_file(sound_id::bg_music, "bg_music");
  game_.platform.audio().reserve_channels(2);
  game_.platform.audio().set_master_volume(1);
  // `load_sound` skips ids already in `loaded_`, so the table's music is used only if "bg_music"
  // did not load.
  for (const sound_definition& definition : sounds_def()) load_sound(definition.id);
}

void sound_library::load_sound(sound_id id) {
  if (loaded_.contains(id)) return;
  if (const auto* definition = find_sound_definition(id)) load_file(id, definition->stem);
}

void sound_library::destroy() {
  // Channels are stopped before the sounds they may be playing are released.
  stop();
  loaded_.clear();
}

channel sound_library::play_sound(sound_id id, const sound_options& options) {
  if (!game_.session.sound) return {};
  const sound* const effect = find(id);
  if (!effect) {
    show_label(fmt::format("MISSING SOUND: {}", sound_name(id)), {1, 0, 0}, 200, 6s);
    return {};
  }
  const sound_definition* const definition = find_sound_definition(id);
  // The caller's volume comes first, then the table's, then 1.
  const double volume = options.volume.value_or(definition ? definition->volume : 1);
  const channel playing =
      game_.platform.audio().play(*effect, {.volume = volume,
                                            .loops = options.loops,
                                            .fade_in = options.fade_in,
                                            .channel_number = options.channel_number});
  if (playing && definition) {
    show_label(fmt::format("{} ({}) {}", definition->name, volume, effect->file), {0, 0, 1}, 100,
               3s);
  }
  return playing;
}

channel sound_library::play_event_sound(std::string_view event, bool keep) {
  const auto names = event_sounds.find(event);
  if (names == event_sounds.end() || names->second.empty()) return {};
  // Starting at the last channel, this stops that channel alone, and not if it holds the music.
  // Event sounds play there, so a new one cuts off the previous one, while `keep` passes channel
  // number 0 instead.
  stop(mixer::channel_count, /*keep_music=*/true);
  return play_sound(game_.platform.random().pick(names->second),
                    {.channel_number = keep ? 0 : mixer::channel_count});
}

channel sound_library::bgMusic(sound_id piece, double volume) {
  channel& music = channels.bgMusic;
  if (music.is_playing()) {
    music.fade_out(1s);
  } else {
    music.stop();
  }
  const sound* const file = find(piece);
  music =
      file ? game_.platform.audio().play(*file, {.volume = volume, .loops = forever, .fade_in = 3s})
           : channel{};
  if (!game_.session.music) music.pause();
  return music;
}

channel sound_library::get_sound_channel(std::string_view name) const {
  return name == "bgMusic" ? channels.bgMusic : channel{};
}

void sound_library::stop(int from, bool keep_music) {
  // Channels count from 1, so a smaller `from` still begins at the first.
  for (int number = std::max(from, 1); number <= mixer::channel_count; ++number) {
    if (keep_music && number == channels.bgMusic.number()) continue;
    game_.platform.audio().channel_at(number).stop();
  }
}

bool sound_library::toggleMusic(bool on) {
  channels.bgMusic.set_paused(!on);
  game_.session.music = on;
  game_.utils.saveSession();
  return on;
}

bool sound_library::toggleSound(bool on) {
  // `play_sound` reads this when a sound starts; effects already playing go on.
  game_.session.sound = on;
  game_.utils.saveSession();
  return on;
}

milliseconds sound_library::duration(sound_id id) {
  const sound* const effect = find(id);
  return effect ? game_.platform.audio().duration(*effect) : 0ms;
}

const sound* sound_library::find(sound_id id) {
  // A failed load leaves no entry, so each later call tries again. The returned pointer leads into
  // `loaded_` and is invalid after `destroy`.
  load_sound(id);
  const auto found = loaded_.find(id);
  return found == loaded_.end() ? nullptr : &found->second;
}

void sound_library::load_file(sound_id id, std::string_view stem) {
  const std::string_view extension =
      game_.platform.device().is_simulator() ? ".caf" : get_sfx_suffix(game_.tarvik_settings);
  // A file that fails to load leaves any earlier sound under this id in place.
  if (auto file = game_.platform.audio().load(fmt::format("sfx/{}{}", stem, extension))) {
    loaded_.insert_or_assign(id, std::move(*file));
  }
}

void sound_library::show_label(std::string text, color ink, double x, milliseconds stays) {
  const settings& build = game_.tarvik_settings;
  if (!build.debug || !build.debug_osd || build.animations_demo) return;
  game_.osd.show({.text = std::move(text),
                  .size = 8,
                  .x = x,
                  .y = 160,
                  .color = ink,
                  .fadeout_delay = stays,
                  .distance = 160});
}

}  // namespace zumbelo
