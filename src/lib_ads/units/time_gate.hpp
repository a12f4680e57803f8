#pragma once

#include <cstdint>

namespace zumbelo {

struct hook;
class mediation;

/// Keeps interstitials apart from each other, from rewarded videos and from the start.
class time_gate {
 public:
  explicit time_gate(mediation& core) : core_(core) {}

  /// Letting an ad through starts the next wait.
  bool should_show_interstitial(const hook& entry);
  /// Starts the wait anew.
  void stamp();

  std::int64_t global_last_ad_shown = 0;
  /// The first request of a run goes by its hook, not by the time.
  bool was_tried_before = false;

 private:
  mediation& core_;
};

}  // namespace zumbelo
