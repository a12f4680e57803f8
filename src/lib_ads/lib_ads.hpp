#pragma once

#include <string>
#include <string_view>

namespace zumbelo {

struct context;

enum class rewarded_video_action { preload, playback_ended };

/// A rewarded video has finished loading or playing. After a playback, `success` means that the
/// reward is due.
struct rewarded_video_event {
  rewarded_video_action action;
  bool success = false;
};

struct video_readiness {
  bool ready = false;
  /// Why not.
  std::string reason;
};

/// Shows the ads of whichever network has one ready, at the game's named placements.
class lib_ads {
 public:
  explicit lib_ads(context& /*game*/) {}

  /// True when an ad was started now; nobody waits for it.
  bool show_interstitial(std::string_view /*hook_name*/, bool /*force*/ = false,
                         bool /*disable_panel*/ = false) {
    return false;
  }

  video_readiness is_video_ready(std::string_view /*hook_name*/, bool /*check_only*/ = false) {
    return {};
  }

  /// The outcome arrives as `rewarded_video_event`.
  void show_video(std::string_view /*hook_name*/) {}
};

}  // namespace zumbelo
