/*
 * Draws the obstacle, trees and front elements of one hill and writes them into its record,
 * without building any pictures. Each draw picks a kind and a variant, then fits position, scale
 * and rotation to the hill's shape. Front elements are tested against the obstacle, the back
 * element and one another as they stand in the record, so those two have to be drawn first to be
 * respected. As draws come from one random source, changing their number or order changes what
 * follows from the same seed.
 */
#include "race/track/scenery_planner.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/geometry.hpp"

namespace zumbelo {
namespace {

constexpr int placement_tries = 100;

/// Of the whole element, where that is more than its one picture.
extent size_of(const scenery_record& item) {
  const extent picture = item.look().size;
  return item.kind->name == "lolipop" ? extent{picture.width, picture.height + 52} : picture;
}

// Uses unscaled sizes, so small elements keep more distance than their pictures need.
bool overlap(const scenery_record& a, const scenery_record& b) {
  return !bounds::around(a.at, size_of(a)).overlap(bounds::around(b.at, size_of(b))).is_empty();
}

}  // namespace

scenery_record scenery_planner::any_variant(const element_kind& kind) {
  return {.kind = &kind,
          .variant = random_.between(1, kind.variant_count()),
          .rotation = 1.0 * random_.between(-3, 3)};
}

void scenery_planner::set_scale(scenery_record& item, double scale) {
  item.scale_y = scale;
  // A negative x scale mirrors the picture, which gives each variant two looks.
  item.scale_x = random_.coin_toss() ? scale : -scale;
}

/// Small, with its foot hidden behind the road, and leaning with the slope.
scenery_record scenery_planner::far_away(const element_kind& kind, point at) {
  scenery_record item = any_variant(kind);
  item.at = at + point{0, 10};
  set_scale(item, random_.between(40, 50) / 100.0);
  if (const auto ground = shape_.ground_at(at.x)) item.rotation += ground->slope();
  return item;
}

void scenery_planner::add_obstacle(int segment) {
  if (level_.obstacles.empty()) return;
  const auto middle_of = [this](int k) {
    return point{shape_.marker_x(k), shape_.segment(k).mid_y()};
  };
  const element_kind& kind = *random_.pick(level_.obstacles);
  if (kind.name == "balloon") {
    record_.balloons = middle_of(segment);
  } else if (kind.name == "bubbles") {
    // Bubbles stand over segment 8 whatever segment was asked for.
    record_.bubbles = middle_of(8);
  } else {
    add_ground_obstacle(kind, middle_of(segment));
  }
}

// Rests the obstacle on the road under its two edges, not on the slope at its middle. With edges
// at y 200 and 210 it is centred at 205 and tilted to match. If one edge has no surface below it,
// the slope at the centre is used instead.
void scenery_planner::add_ground_obstacle(const element_kind& kind, point at) {
  scenery_record item = any_variant(kind);
  const double half = item.look().size.width / 2;
  const auto left_y = shape_.surface_y(at.x - half);
  const auto right_y = shape_.surface_y(at.x + half);
  if (left_y && right_y) {
    item.rotation = angle_between({-half, *left_y}, {half, *right_y});
    at.y = (*left_y + *right_y) / 2;
  } else {
    debug_("Polygon not found to adjust obstacle");
    item.rotation = std::fmod(shape_.ground_at(at.x).value().slope(), 360);
  }
  item.at = at + point{0, item.look().offset_y};
  // Angles near a full turn are gentle slopes the other way: 350 is ten degrees and is kept, while
  // 340 is dropped. The record then simply has no obstacle.
  if (item.rotation <= 25 || item.rotation >= 345) record_.obstacle = item;
}

void scenery_planner::add_back_tree(point at) {
  if (level_.tree.empty()) return;
  record_.back_tree = far_away(*random_.pick(level_.tree), at);
  // Comes on top of the 10 that `far_away` has already added.
  record_.back_tree->at.y += record_.back_tree->look().offset_y;
}

void scenery_planner::add_front_tree(double x) {
  // A copy, so that removing the back trees leaves the level's own list whole.
  kind_list kinds = level_.tree;
  std::erase_if(kinds, [](const element_kind* kind) { return kind->is_back_tree(); });
  if (kinds.empty()) return;
  scenery_record tree = any_variant(*random_.pick(kinds));
  const int depth = random_.between(1, 50);
  tree.at = {x, edges_.bottom - depth};
  // A tree further up the screen is smaller: a depth of 50 takes off 0.25, leaving a scale of 0.65
  // to 0.75.
  set_scale(tree, random_.between(90, 100) / 100.0 - 0.005 * depth);
  record_.front_tree = tree;
}

void scenery_planner::add_back_element(point at) {
  // Not a draw: the last kind in the level's list that may also stand behind is taken.
  const auto kind = std::find_if(level_.front_items.rbegin(), level_.front_items.rend(),
                                 [](const element_kind* each) { return !each->front_only; });
  if (kind != level_.front_items.rend()) record_.back_element = far_away(**kind, at);
}

bool scenery_planner::add_front_elements(double from_x, double to_x) {
  if (to_x <= from_x) return false;
  // A span of 500 gives 1, and one of 250 gives 0.6.
  const double density = 0.2 + 0.8 * (to_x - from_x) / 500;
  debug_(fmt::format("Front elements chance: {} DIFF: {}", density, to_x - from_x));
  for (const element_kind* kind : level_.front_items) {
    // Drawn in hundredths, to allow fractions. With counts of 2 to 4 and a density of 0.6 this is
    // 1.2 to 2.4, and the loop below rounds it down to one or two elements.
    const double wanted =
        random_.between(100 * kind->min_count, 100 * kind->max_count) * density / 100;
    debug_(fmt::format("COUNT: {}", wanted));
    for (int n = 1; n <= wanted; ++n) {
      scenery_record item = any_variant(*kind);
      bool placed = false;
      // Each try draws a new place for the same variant. After 100 failures the element is given
      // up, so a crowded hill ends with fewer than wanted.
      for (int i = 0; i < placement_tries && !placed; ++i)
        placed = try_to_place(item, from_x, to_x);
      if (placed) {
        record_.front_elements.push_back(item);
      } else {
        debug_("RECYCLE");
      }
    }
  }
  return true;
}

void scenery_planner::add_front_elements_beside_gap() {
  add_front_elements(shape_.marker_x(1), shape_.marker_x(7) + 50);
  add_front_elements(shape_.marker_x(16) - 50, shape_.marker_x(segment_count));
}

bool scenery_planner::try_to_place(scenery_record& item, double from_x, double to_x) {
  const auto whole_between = [this](double low, double high) {
    return random_.between(static_cast<int>(low), static_cast<int>(high));
  };
  const double margin = item.kind->front_only ? 50 : 0;
  const double nearest_y = 325 - edges_.top;
  const int x = whole_between(from_x + margin, to_x - margin);
  const point foot{x, whole_between(200 - edges_.top + size_of(item).height / 4, nearest_y)};

  const auto surface = shape_.surface_y(foot.x);
  // The foot must be at least 10 below the road's surface, and there must be a surface at that x.
  if (!surface || foot.y - 10 < *surface) return false;
  // The lower on the screen, the nearer and larger.
  set_scale(item, 1 - (nearest_y - foot.y) * 0.005);
  // Position and scale are set before the crowding test, which reads `item.at`; a failed try
  // leaves them in `item`, to be overwritten by the next.
  item.at = foot + point{0, 10};
  return !is_crowded(item, foot);
}

bool scenery_planner::is_crowded(const scenery_record& item, point foot) const {
  const auto& obstacle = record_.obstacle;
  const auto& behind = record_.back_element;
  // Within 50 to either side, an element counts as hiding the obstacle unless its foot is higher
  // by at least 50 plus half its height.
  const bool hides_obstacle = obstacle && std::abs(obstacle->at.x - foot.x) < 50 &&
                              obstacle->at.y - foot.y - size_of(item).height / 2 < 50;
  // Elements that are `front_only` may cover the back element, and are also passed over when later
  // ones are checked for overlap.
  const bool hides_behind =
      !item.kind->front_only && behind && std::abs(behind->at.x - foot.x) < 50;
  return hides_obstacle || hides_behind ||
         std::ranges::any_of(record_.front_elements, [&](const scenery_record& earlier) {
           return !earlier.kind->front_only && overlap(item, earlier);
         });
}

}  // namespace zumbelo
