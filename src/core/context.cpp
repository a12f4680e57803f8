/*
 * Sets up the app-wide parts, clears them away in order, and passes scene changes and log lines on
 * to the platform.
 */
#include "core/context.hpp"

#include "core/effects/step_sequence.hpp"
#include "platform/device/file_writer.hpp"
#include "platform/device/log.hpp"
#include "platform/display/display_tree.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {

context::context(runtime& owner_platform, settings build_settings)
    : platform(owner_platform),
      tarvik_settings(std::move(build_settings)),
      stats(platform.options().documents_directory, &platform.writer()) {
  tasks_.listen<effect_warning>([this](const effect_warning& warning) {
    if (tarvik_settings.debug) log_line("UI EFFECTS: " + warning.message);
  });
}

// This body runs before any member is destroyed, so the objects being cleared can still use the
// sounds, the session and the log. The writer must finish second, or saves queued by the clearing
// would be missed.
context::~context() {
  platform.display().clear();
  // The game's last saves, made as its objects went, are on the disk before the game is gone.
  platform.writer().finish();
}

bool context::go_to_scene(scene_id id, std::optional<milliseconds> time) {
  return platform.scenes().go_to(scene_name(id), effect_next, time.value_or(effect_time));
}

void context::log_tagged(std::string_view tag, std::string_view message) const {
  log_line(fmt::format("{} ({}): {}", tag, platform.clock().now(), message));
}

}  // namespace zumbelo
