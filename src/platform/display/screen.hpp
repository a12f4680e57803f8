#pragma once

#include "platform/runtime_options.hpp"
#include "platform/units.hpp"

namespace zumbelo {

inline constexpr double content_width = 480;
inline constexpr double content_height = 320;
inline constexpr point content_centre{content_width / 2, content_height / 2};

/// How the content area lies on the screen: scaled to fit whole, and centred.
class screen {
 public:
  explicit screen(const runtime_options& options);

  /// Screen pixels per content unit.
  double scale() const { return scale_; }
  /// Whether pictures are drawn from their "-hd" variants.
  bool is_hd() const { return scale_ >= 1.75; }

  /// Everything the screen shows, in content units.
  const bounds& actual() const { return actual_; }
  /// The part of `actual` that no notch covers.
  const bounds& safe_area() const { return safe_area_; }

  /// The edges that layouts keep to: `actual`, until `clamp_origin` draws them in.
  const bounds& edges() const { return edges_; }
  point origin() const { return {edges_.left, edges_.top}; }
  void clamp_origin(point least);

 private:
  double scale_;
  bounds actual_;
  bounds safe_area_;
  bounds edges_;
};

}  // namespace zumbelo
