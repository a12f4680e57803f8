#pragma once

#include <array>

#include "platform/display/screen.hpp"
#include "race/levels/level_file.hpp"

namespace zumbelo {

inline constexpr double ground_y = content_height * 3 / 4;
/// Where the first hill starts, and where the start arch stands.
inline constexpr double track_start_x = -content_width;
inline constexpr double start_arch_x = 270;
inline constexpr int segment_count = 18;

/// A straight piece of a hill's surface.
struct hill_segment {
  point start;
  point end;

  double mid_y() const { return (start.y + end.y) / 2; }
  /// What things on this segment are placed from: its middle, at the height of its start.
  point marker() const { return {(start.x + end.x) / 2, start.y}; }
  /// Degrees, from 180 to below 540, so that a level one has 360.
  double slope() const;
};

/// The geometry of one hill, in track coordinates.
class hill_shape {
 public:
  hill_shape(const hill_record& record, double start_x);

  /// From 1 to `segment_count`.
  hill_segment segment(int k) const { return {points_.at(k - 1), points_.at(k)}; }
  double marker_x(int k) const { return segment(k).marker().x; }
  double start_x() const { return start_x_; }
  double end_x() const { return points_.back().x; }

  /// The segments without ground, under a bridge or a jump; none when `first` is 0.
  struct gap_segments {
    int first = 0;
    int last = 0;
  };
  gap_segments gap() const;
  bool has_ground(int k) const { return k < gap().first || k > gap().last; }

  /// The segment with ground that spans x.
  std::optional<hill_segment> ground_at(double x) const;
  /// Absent over a gap or beyond the hill.
  std::optional<double> surface_y(double x) const;

 private:
  hill_type type_;
  double start_x_;
  std::array<point, segment_count + 1> points_;
};

}  // namespace zumbelo
