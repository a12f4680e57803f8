#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zumbelo {

struct context;
class mediation;
class parental_gate;

enum class rewarded_video_action { preload, playback_ended };

/// A rewarded video has finished loading or playing. After a playback, `success` means that the
/// reward is due.
struct rewarded_video_event {
  rewarded_video_action action;
  bool success = false;
};

/// An interstitial has left the screen.
struct interstitialClose {};

/// Why no video can be shown now, or that one can.
enum class video_reason {
  ready,
  not_initialized,
  bad_hook_settings,
  bad_provider,
  missing_check_function,
  no_fill,
  hookname_disabled,
  hour_cap_reached,
  day_cap_reached,
};

struct video_readiness {
  bool ready = false;
  video_reason reason = video_reason::not_initialized;
  /// Where the play list stood, for `bad_hook_settings`.
  std::size_t position = 0;
};

/// The reason as the debug lines write it, such as "bad_hook_settings_0".
std::string to_string(const video_readiness& readiness);

/// Shows the ads of whichever network has one ready, at the game's named placements.
class lib_ads {
 public:
  lib_ads(context& game, parental_gate& gate);
  ~lib_ads();

  /// Makes the mediation, which starts itself a second later. There are no ads before.
  void load();

  /// True when an ad was started now; nobody waits for it. `force` skips the time between ads.
  bool show_interstitial(std::string_view hook_name, bool force = false,
                         bool disable_panel = false);

  /// Whether a video is loaded and the placement is within its limits.
  video_readiness is_video_ready(std::string_view hook_name, bool check_only = false);
  /// The outcome arrives as `rewarded_video_event`; false when no video was started, and none will.
  bool show_video(std::string_view hook_name);

  void remove_ads();

  /// Everything else, for debug screens; null before `load`.
  mediation* core() { return core_.get(); }

 private:
  context& game_;
  parental_gate& gate_;
  std::unique_ptr<mediation> core_;
};

}  // namespace zumbelo
