#pragma once

#include <fmt/core.h>

#include "core/debug/console.hpp"
#include "core/debug/floating_labels.hpp"
#include "core/languages/language_table.hpp"
#include "core/progress/progress_store.hpp"
#include "core/scene_names.hpp"
#include "core/settings/settings.hpp"
#include "core/settings/switched_settings.hpp"
#include "core/sound_library.hpp"
#include "core/storage/session.hpp"
#include "core/utils/utilities.hpp"
#include "platform/display/screen.hpp"
#include "platform/runtime.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace zumbelo {

/// Which popup the world map opens by itself after a race.
enum class forced_popup { none, next_level, new_island };

/// What is app-wide, handed down by reference. Every part exists from the start; start-up loads
/// the session, the language, the sounds and the progress into them before the first scene.
struct context {
  context(runtime& owner_platform, settings build_settings);
  context(const context&) = delete;
  context& operator=(const context&) = delete;
  /// Clears the screen, whose objects refer to the context.
  ~context();

  runtime& platform;
  const settings tarvik_settings;
  switched_settings switched{tarvik_settings.rateDialog, tarvik_settings.more_tarvik_games,
                             tarvik_settings.showAds};
  session_data session;
  utilities utils{*this};
  debug_console console{platform};
  floating_labels osd{platform};
  sound_library sounds{*this};
  progress_store stats;

  /// Null in the editions that do not follow the device's language; screens read `texts()`.
  const language_table* curr_lang = nullptr;
  /// "-hd" when the high-resolution pictures are in use, else empty.
  std::string suffix;
  scene_effect effect_next = scene_effect::cross_fade;
  milliseconds effect_time = 300ms;

  int island_id = 1;
  int level_id = 1;
  /// The garage's room on screen, from 1; 0 while the garage opens.
  int step_id = 0;
  forced_popup force_next_level_popup = forced_popup::none;
  /// Keeps the question about reminders from appearing over a dialog or an ad.
  bool notifications_init_blocked = false;
  /// A race exists, so multitouch comes back on when the last popup closes.
  bool multitouch = false;

  /// The texts of the loaded language, else the built-in ones: `game.texts().game_over`.
  const language_table& texts() const { return curr_lang ? *curr_lang : built_in_texts; }

  /// The edges that layouts keep to: the screen's, but never beyond the design area.
  const bounds& edges() const { return platform.screen().edges(); }

  /// Changes scene with the app-wide effect; false while another change is under way.
  bool go_to_scene(scene_id id, std::optional<milliseconds> time = {});

  /// In a debug build, writes "TAG (seconds): message" to the log; otherwise formats nothing.
  template <class... Args>
  void debug_log(std::string_view tag, fmt::format_string<Args...> message, Args&&... args) const {
    if (tarvik_settings.debug) log_tagged(tag, fmt::format(message, std::forward<Args>(args)...));
  }

 private:
  void log_tagged(std::string_view tag, std::string_view message) const;

  scope tasks_{platform};
};

}  // namespace zumbelo
