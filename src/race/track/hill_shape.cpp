/*
 * Lays 19 points along one cosine wave and answers queries from the straight pieces between them.
 * With the record's y equal to its height the wave starts and ends at ground_y; a height of 20
 * peaks 40 above it, and a negative height makes a dip.
 */
#include "race/track/hill_shape.hpp"

#include <cmath>

#include "platform/geometry.hpp"

namespace zumbelo {

double hill_segment::slope() const {
  return angle_between(end, start) + 180;
}

hill_shape::hill_shape(const hill_record& record, double start_x)
    : type_(record.type), start_x_(start_x) {
  const double centre_line = ground_y - record.height;
  points_[0] = {record.x, centre_line + record.y};
  for (int k = 1; k <= segment_count; ++k) {
    const double degrees = 360.0 * k / segment_count;
    points_.at(k) = {start_x + degrees / record.amplitude,
                     centre_line + record.height * std::cos(to_radians(degrees))};
  }
}

hill_shape::gap_segments hill_shape::gap() const {
  if (type_ == hill_type::bridge) return {4, 14};
  return type_ == hill_type::jump ? gap_segments{8, 15} : gap_segments{};
}

std::optional<hill_segment> hill_shape::ground_at(double x) const {
  // Where two segments meet, searching from the end gives the later one.
  for (int k = segment_count; k >= 1; --k) {
    const hill_segment piece = segment(k);
    if (has_ground(k) && piece.start.x <= x && x <= piece.end.x) return piece;
  }
  return {};
}

std::optional<double> hill_shape::surface_y(double x) const {
  const auto piece = ground_at(x);
  // A piece without width would mean a division by zero below.
  if (!piece || piece->start.x == piece->end.x) return {};
  const double share = (x - piece->start.x) / (piece->end.x - piece->start.x);
  return std::lerp(piece->start.y, piece->end.y, share);
}

}  // namespace zumbelo
