#pragma once

#include "lib_ads/lib_ads.hpp"
#include "lib_ads/units/unit_player.hpp"

namespace zumbelo {

/// Keeps one rewarded video loaded, and each placement within its limits. An empty `hook_name`
/// has no limits and leaves no record.
class video_unit : public unit_player {
 public:
  explicit video_unit(mediation& owner) : unit_player(owner, ad_unit::video) {}

  void preload_video() { run_pass(); }
  /// Finding no video schedules a load, unless `check_only`.
  video_readiness is_video_ready(std::string_view hook_name = {}, bool check_only = false);
  video_readiness check_is_video_ready(std::string_view hook_name) {
    return is_video_ready(hook_name, true);
  }
  /// Checks no limit: the caller has asked `is_video_ready`. True when a video was started, whose
  /// outcome comes as `rewarded_video_event`.
  bool show_video(std::string_view hook_name = {});

  /// Loads the next video without being asked.
  bool auto_load_video = true;

 private:
  void on_event(const unit_event& event) override;
  bool step() override;

  /// The reason why the placement may not show the hook's video now, if there is one.
  std::optional<video_reason> limit_reached(const hook& entry, std::string_view hook_name);
  void on_preload(const unit_event& event);
  void end_playback(bool rewarded);
  void load_next_soon();

  bool rewarded_video_success_ = false;
};

}  // namespace zumbelo
