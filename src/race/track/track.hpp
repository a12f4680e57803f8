#pragma once

#include <deque>

#include "race/track/hill.hpp"
#include "race/track/hill_generator.hpp"

namespace zumbelo {

/// The chain of hills. Only those near the screen exist: they are built ahead of the car and
/// dismantled behind it.
class race_track {
 public:
  /// In generation mode, the records are drawn as the hills are needed.
  race_track(hill_services services, level_file records);

  void stream();

  /// Every hill's record so far, also of those that are gone.
  const level_file& records() const { return records_; }
  const std::deque<ref<hill>>& hills() const { return hills_; }

  /// Below this y, the ground fills the whole width of the screen.
  double solid_below() const;

  /// Where a car at that point goes on after a failure; absent when it can stay where it is.
  std::optional<point> rescue_point(point car_at) const;

 private:
  void add_arch(double x);
  bool create_hill(bool is_at_start);
  double last_marker_on_screen(const hill& checked) const;

  hill_services services_;
  race_base& race_;
  level_file records_;
  std::optional<hill_generator> generator_;
  std::deque<ref<hill>> hills_;
  int hills_count_ = 0;
  double hill_offset_ = track_start_x;
};

}  // namespace zumbelo
