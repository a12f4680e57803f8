#include "race/track/hill_ground.hpp"

#include <algorithm>

#include "platform/display/figures.hpp"
#include "platform/geometry.hpp"
#include "platform/render/painter.hpp"

namespace zumbelo {
namespace {

constexpr point floor_depth{0, 100};
/// Neighbours overlap by this much at the bottom, so that no seam shows.
constexpr double flare = 3;
constexpr double gradient_height = 130;
/// Keeps a ground whose edge is a rounding error away from the screen among those drawn.
constexpr double shown_margin = 8;

}  // namespace

// The batches lie in the order in which they are drawn: the ground of the cliffs with their edges,
// then all the ground, then all the frill, then all the road, so that each is drawn in one go.
hill_ground::hill_ground(race_base& race, const hill_shape& shape, bool has_solid_cliffs)
    : group(race.platform),
      race_(race),
      bottom_(race.app.edges().bottom),
      floors_layer_(add_group()),
      lips_(add<polygon_set>()),
      cliff_edges_(add_copies("path")),
      ground_(add<polygon_set>()),
      frills_(add_copies("frill")),
      path_(add_copies("path")) {
  floors_layer_->visible = false;
  if (shape.gap().first != 0) add_ramp_lips(shape, has_solid_cliffs);
  for (int k = 1; k <= segment_count; ++k) {
    if (shape.has_ground(k)) add_segment(k, shape.segment(k));
  }
  for (int k = 1; k <= segment_count; ++k) {
    if (shape.has_ground(k)) add_frill(shape.segment(k));
  }
  for (int k = 1; k <= segment_count; ++k) {
    if (shape.has_ground(k)) add_path_strip(shape.segment(k));
  }
  const bounds all = local_bounds().value_or(bounds{});
  shown_ = {all.left - shown_margin, all.top - shown_margin, all.right + shown_margin,
            all.bottom + shown_margin};
}

// Most of the time one of the hills lies wholly behind the car or ahead of the screen, and reading
// each of its pieces only to find it unseen would cost nearly as much as drawing one that shows.
void hill_ground::draw(painter& with) const {
  if (with.can_show(shown_)) group::draw(with);
}

ref<picture_copies> hill_ground::add_copies(std::string_view name) {
  const std::string path = world_image(fmt::format("{}_{}", name, race_.island));
  race_.pool.load_texture(path);
  return add<picture_copies>(path);
}

void hill_ground::add_segment(int k, const hill_segment& piece) {
  const auto& [start, end] = piece;
  floors_[k] = add_floor(piece, {end + floor_depth, start + floor_depth, start, end});
  add_ground_polygon(*ground_, {end, start, {start.x - flare, bottom_}, {end.x + flare, bottom_}});
}

void hill_ground::add_path_strip(const hill_segment& piece) {
  path_->add({1.5 * distance(piece.start, piece.end), 6}, {piece.marker().x, piece.mid_y() + 3},
             piece.slope());
}

// The picture reaches a little way under its neighbours, which closes the wedges in a bend.
void hill_ground::add_frill(const hill_segment& piece) {
  frills_->add({1.1 * distance(piece.start, piece.end), 18}, {piece.marker().x, piece.mid_y()},
               piece.slope(), {0.5, 0});
}

// The hills behind have the ground's own colour, so without an edge a gap is easily missed.
void hill_ground::add_cliff_edge(std::initializer_list<point> corners) {
  for (const point* from = corners.begin(); from + 1 != corners.end(); ++from) {
    const point to = from[1];
    cliff_edges_->add({1.4 * distance(*from, to), 4.5}, (*from + to) * 0.5,
                      angle_between(*from, to));
  }
}

// The cliffs that fall away on both sides of a gap.
void hill_ground::add_ramp_lips(const hill_shape& shape, bool solid) {
  const auto cliff = [this](const hill_segment& piece, point top, double direction) {
    const point reach{direction * (piece.end.x - piece.start.x + flare), bottom_ - piece.start.y};
    return std::array<point, 2>{top + point{0.4 * reach.x, 0.3 * reach.y},
                                top + point{0.7 * reach.x, 0.6 * reach.y}};
  };

  const hill_segment near = shape.segment(shape.gap().first);
  const auto [near_upper, near_lower] = cliff(near, near.start, 1);
  std::vector<point> left{near_upper,
                          near.start + point{0, 5},
                          {near.start.x - flare, bottom_},
                          {near.end.x + flare, bottom_},
                          near_lower};

  const hill_segment far = shape.segment(shape.gap().last);
  const auto [far_upper, far_lower] = cliff(far, far.end, -1);
  std::vector<point> right{
      far.end, far_upper, far_lower, {far.start.x - flare, bottom_}, {far.end.x + flare, bottom_}};

  add_ground_polygon(*lips_, left);
  add_ground_polygon(*lips_, right);
  add_cliff_edge({left[1], near_upper, near_lower, left[3]});
  add_cliff_edge({right[3], far_lower, far_upper, far.end + point{0, 2}});
  if (!solid) return;
  left[2].y += 5;
  add_floor(near, std::move(left));
  add_floor(far, std::move(right));
}

void hill_ground::add_ground_polygon(polygon_set& into, std::vector<point> corners) {
  const island_palette& palette = island_palettes(race_.island);
  const auto [least, most] = std::ranges::minmax(corners, {}, &point::y);
  const double height = std::max(most.y - least.y, 1.0);
  into.add(std::move(corners),
           gradient{palette.path_2, palette.path_1, 1 - gradient_height / height, 1});
}

// On a marker at the surface, from which the car judges whether it is on the ground.
body hill_ground::add_floor(const hill_segment& piece, std::vector<point> corners) {
  const auto marker = floors_layer_->add_group(piece.marker());
  for (point& corner : corners) corner = corner - piece.marker();
  return platform.physics().add_body(
      *marker,
      {.motion = body_motion::fixed,
       .type = object_type::floor,
       .fixtures = {{.shape = polygon_shape{std::move(corners)}, .friction = 0.5, .bounce = 0}}});
}

}  // namespace zumbelo
