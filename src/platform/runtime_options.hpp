#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zumbelo {

enum class operating_system { android, ios, windows };

/// What the platform is told about the machine it runs on and the device it stands for.
struct runtime_options {
  std::string resource_directory;
  std::string documents_directory;

  /// No window and no speaker, a wall clock that follows the game clock, and a journal.
  bool headless = true;
  /// Sound goes to `mixer::render` and not to the sound card, with or without a window.
  bool audio_loopback = false;
  /// Documents are written on a thread of their own, so that no frame waits for the disk. Without
  /// it, a write has ended when its call returns, as a test that reads the file at once wants.
  bool write_behind = false;
  std::string window_title;
  int screen_width_px = 1136;
  int screen_height_px = 640;
  /// Content units cut out at the left and at the right.
  double safe_inset = 0;

  std::string bundle_id;
  std::string app_version;

  operating_system system = operating_system::android;
  bool simulator = false;
  int api_level = 34;
  /// Such as "pt_BR"; the system's when absent.
  std::optional<std::string> locale;
  /// Trusted certificates; the system's when absent.
  std::optional<std::string> ca_file;
  /// The stand-ins for the ad plugins fill every request; otherwise they answer "no fill".
  bool ad_fill = false;

  std::uint64_t seed = 1;
  /// Seconds since the epoch at start; the system's when absent.
  std::optional<std::int64_t> clock;
};

}  // namespace zumbelo
