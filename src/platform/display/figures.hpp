#pragma once

#include <vector>

#include "platform/display/shape.hpp"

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

/// Filled outlines that never change, each with a shading of its own over its own height: they
/// look like as many polygons, but the frame walks one object rather than all of them.
class polygon_set : public shape {
 public:
  using shape::shape;

  /// Coloured by `fill` as it is now.
  void add(std::vector<point> corners, const std::optional<gradient>& shading);
  std::size_t size() const { return pieces_.size(); }

  std::optional<bounds> local_bounds() const override { return box_; }
  void draw(painter& with) const override;

 private:
  struct piece {
    bounds box;
    std::vector<colored_point> area;
  };

  std::vector<piece> pieces_;
  std::optional<bounds> box_;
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
