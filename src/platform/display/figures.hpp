#pragma once

#include <vector>

#include "platform/display/batch.hpp"

namespace zumbelo {

/// A shape of plain colour, with an outline while `stroke_width` is above 0.
class figure : public shape {
 public:
  using shape::shape;

  /// Multiplied by `fill`.
  std::optional<gradient> shading;
  color stroke = white;
  double stroke_width = 0;

 protected:
  void draw_box(painter& with, const bounds& box, double radius) const;
  void draw_stroke(painter& with, const std::vector<point>& path, bool closed) const;

 private:
  void draw_box_fill(painter& with, const bounds& box, double radius) const;
};

class rectangle : public figure {
 public:
  rectangle(runtime& platform, extent drawn_size) : figure(platform), size(drawn_size) {}

  extent size;
  double corner_radius = 0;

  std::optional<bounds> local_bounds() const override { return bounds::around({}, size); }
  void draw(painter& with) const override;
};

class circle : public figure {
 public:
  circle(runtime& platform, double drawn_radius) : figure(platform), radius(drawn_radius) {}

  double radius;

  std::optional<bounds> local_bounds() const override;
  bool contains(point local) const override;
  void draw(painter& with) const override;
};

/// A filled outline, which may be concave. The corners are in the object's own coordinates.
class polygon : public figure {
 public:
  polygon(runtime& platform, std::vector<point> corners);

  std::optional<bounds> local_bounds() const override { return box_; }
  bool contains(point local) const override;
  void draw(painter& with) const override;

 private:
  std::vector<point> corners_;
  std::optional<bounds> box_;
  /// The triangles as they were last drawn, and the colours they were made for.
  mutable std::vector<colored_point> area_;
  mutable color area_fill_;
  mutable std::optional<gradient> area_shading_;
};

struct filled_area {
  bounds box;
  std::vector<colored_point> triangles;
};

/// Filled outlines, each with a shading of its own over its own height.
class polygon_set : public batch<filled_area> {
 public:
  using batch::batch;

  /// Coloured by `fill` as it is now.
  void add(std::vector<point> corners, const std::optional<gradient>& shading);
  void draw(painter& with) const override;
};

/// Straight strokes through points in the object's own coordinates, 1 wide at first.
class line : public figure {
 public:
  line(runtime& platform, std::vector<point> through);

  std::vector<point> points;

  std::optional<bounds> local_bounds() const override;
  void draw(painter& with) const override;
};

}  // namespace zumbelo
