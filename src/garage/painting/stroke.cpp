/*
 * Computes where a finger's path leaves prints, and in which colour, size and rotation. `extend`
 * drops points that are too close together and stays idle until the path comes near the canvas's
 * centre; from then on each accepted point yields a smoothed line or scattered spray stamps. Both
 * lean on what the same stroke did before, so a new stroke needs a new object. `print_stamps` is
 * separate and puts the result on a canvas.
 */
#include "garage/painting/stroke.hpp"

#include <cmath>

#include "garage/pictures.hpp"
#include "platform/display/canvas.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

/// A stroke starts to draw once it comes this near to the canvas's centre.
constexpr double reach = 150;
constexpr std::size_t most_drawn_points = 50;
constexpr int color_spread = 20;

double block_distance(point a, point b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Never less than 1, so callers can divide by it even when both points are the same, as they are
// for a stroke's first point.
int step_count(point from, point to, double step_length) {
  return std::max(1, static_cast<int>(std::ceil(block_distance(from, to) / step_length)));
}

/// The first and last of the cells 1 to `count` that lie within `radius` of a coordinate.
std::pair<int, int> cells_around(double centre, double radius, double count) {
  // Rounds outwards: radius 8 around 100.5 gives 92 to 109, and around 3 it gives 1 to 11.
  return {std::floor(std::max(1.0, centre - radius)), std::ceil(std::min(centre + radius, count))};
}

}  // namespace

stroke::stroke(const paint_tool& tool, constants::paint_color paint, extent canvas_size,
               random_source& random)
    : tool_(tool), paint_(paint), canvas_size_(canvas_size), random_(random) {
  // One cell more each way than the canvas has units, as rounding can yield both 0 and the full
  // width or height. Lines never look at the grid, so for them it stays empty.
  if (tool.is_spray()) {
    coverage_grid_.resize(
        static_cast<std::size_t>((canvas_size.width + 1) * (canvas_size.height + 1)));
  }
}

std::optional<std::vector<stamp>> stroke::extend(point to) {
  const bool is_first = line_points_.empty();
  const point from = is_first ? to : line_points_.back();
  // The pencil needs a distance of 5, the star 5 + 60 / 2 = 35. A point that is too near is not
  // stored, so slow movement adds up against the last stored one until it is far enough.
  if (!is_first && block_distance(from, to) < 5 + tool_.space / 2) return {};
  line_points_.push_back(to);

  // Once set it stays set, so a stroke may leave the middle again and go on drawing.
  drawing_ = drawing_ || (std::abs(to.x) <= reach && std::abs(to.y) <= reach);
  if (!drawing_) return {};
  if (!tool_.is_spray()) return line_segment(from, to);

  // A finger that only wobbles after coming down has made one clean print.
  const bool wobbles =
      !is_first && line_points_.size() <= 5 && block_distance(line_points_.front(), to) <= 10;
  if (wobbles) return {};
  return spray_segment(from, to);
}

// Each stamp is mostly where the two before it were, which rounds the corners. That makes the line
// trail behind, so it aims a little past the finger.
std::vector<stamp> stroke::line_segment(point from, point to) {
  const auto earlier = [&](std::size_t back) {
    return drawn_points_.size() >= back ? drawn_points_[drawn_points_.size() - back] : from;
  };
  point near = earlier(2);
  point far = earlier(3);
  const bool is_fast = block_distance(from, to) >= 50;
  // For the brush a step is 25 / 35 + 1, about 1.71, so a distance of 70 takes 41 steps. The loop
  // then runs to 41 + 4 + 1 = 46, and its last aim lies about 12% past the finger.
  const int steps = step_count(from, to, tool_.size.width / 35 + 1);

  std::vector<stamp> stamps;
  for (int i = 1; i <= steps + steps / 10 + 1; ++i) {
    const point aim = from + (to - from) * (1.0 * i / steps);
    // Either set of weights adds up to 1, so a line at rest stays where it is. A fast one gives
    // the aim twice the weight, and so trails less.
    const point at =
        is_fast ? aim * 0.2 + near * 0.5 + far * 0.3 : aim * 0.1 + near * 0.55 + far * 0.35;
    far = std::exchange(near, at);
    drawn_points_.push_back(at);
    stamps.push_back({at, paint_.fill()});
  }
  // Keeps a long stroke's memory short; three points are as many as `earlier(3)` needs. The new
  // list is complete before it replaces the points that it is read from.
  if (drawn_points_.size() > most_drawn_points)
    drawn_points_ = {earlier(4), earlier(3), earlier(2)};
  return stamps;
}

std::vector<stamp> stroke::spray_segment(point from, point to) {
  const auto [width, height] = canvas_size_;
  // Stamps count from the canvas's centre, grid cells from its corner; this shift converts between
  // the two.
  const point to_grid{width / 2, height / 2};
  const int steps = step_count(from, to, tool_.size.width / 5 + 1 + tool_.space);

  std::vector<stamp> stamps;
  for (int i = 1; i <= steps; ++i) {
    const point walk = from + (to - from) * (1.0 * i / steps) + to_grid;
    // Points off the canvas have no cell. If all are skipped the result is an empty list, which is
    // not the same as an absent one.
    if (walk.x <= 0 || walk.x >= width || walk.y <= 0 || walk.y >= height) continue;

    const point cell = least_covered_cell(walk);
    ++coverage(static_cast<int>(cell.x), static_cast<int>(cell.y));
    stamp& made = stamps.emplace_back(stamp{cell - to_grid, spray_color()});
    // The print made where the finger first comes down keeps its full size and upright position.
    if (line_points_.size() > 1) {
      made.scale = random_.between(80, 100) / 100.0;
      made.rotation = random_.between(1, 360);
    }
  }
  return stamps;
}

color stroke::spray_color() {
  by_id<int, 3> components{paint_.r, paint_.g, paint_.b};
  int& varied = components[paint_.channel];
  // Moving the middle inwards first keeps the whole spread within 0 to 255: a component of 250
  // becomes 235 and varies from 215 to 255.
  const int middle = std::clamp(varied, color_spread, 255 - color_spread);
  varied = random_.between(middle - color_spread, middle + color_spread);
  return rgb(components[1], components[2], components[3], tool_.max_alpha);
}

// So that a stroke which lingers spreads its stamps instead of piling them up.
point stroke::least_covered_cell(point walk) {
  const double radius = tool_.size.width / 4;
  const auto [top, bottom] = cells_around(walk.y, radius, canvas_size_.height);
  const auto [left, right] = cells_around(walk.x, radius, canvas_size_.width);

  std::vector<point> barest;
  int least = std::numeric_limits<int>::max();
  // While nothing around has been stamped, the print goes right under the path. Otherwise one of
  // the cells that share the lowest count is drawn at random; `barest` starts over whenever a
  // lower count turns up.
  bool is_untouched = true;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const int count = coverage(column, row);
      is_untouched = is_untouched && count == 0;
      if (count < least) barest.clear();
      least = std::min(least, count);
      if (count == least) barest.emplace_back(column, row);
    }
  }
  return is_untouched ? point{std::round(walk.x), std::round(walk.y)} : random_.pick(barest);
}

// Row 0 and column 0 take the stamps that round to there; nothing reads them.
int& stroke::coverage(int column, int row) {
  return coverage_grid_.at(static_cast<std::size_t>(row * (canvas_size_.width + 1) + column));
}

std::string stamp_picture(const paint_tool& tool) {
  return garage_picture("painting_room/{}_particle", tool.name);
}

void print_stamps(canvas& target, const paint_tool& tool, const std::vector<stamp>& stamps) {
  const std::string picture = stamp_picture(tool);
  for (const stamp& each : stamps) {
    const auto print = target.pending().add_image(picture, tool.size * each.scale, each.at);
    print->fill = each.fill;
    print->rotation = each.rotation;
  }
  // Once for the whole batch, after all its prints are pending.
  target.invalidate();
}

}  // namespace zumbelo
