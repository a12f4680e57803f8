#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/units.hpp"

namespace zumbelo {

struct element_variant {
  /// In "images/worlds/", without the ending.
  std::string_view image;
  extent size;
  /// How deep it sinks into the ground.
  double offset_y = 0;
};

/// A kind of scenery element, sky item, tree or obstacle, by the name that levels use.
struct element_kind {
  std::string_view name;
  std::vector<element_variant> variants;
  /// Bounds of the number on one hill; a negative bound makes none likelier.
  int min_count = 0;
  int max_count = 0;
  /// Lies on the ground in front of the road, and is in nobody's way.
  bool front_only = false;

  /// Counted from 1.
  const element_variant& variant(int id) const { return variants.at(id - 1); }
  int variant_count() const { return static_cast<int>(variants.size()); }
  bool is_back_tree() const { return name.starts_with("tree_back"); }
};

std::span<const element_kind> element_catalogue();
/// Null when there is no such kind.
const element_kind* find_element_kind(std::string_view name);
/// For a name that is known to exist; throws otherwise.
const element_kind& element_named(std::string_view name);

/// The convex pieces of an obstacle around its picture's centre; none for any other kind.
std::vector<std::vector<point>> obstacle_shapes(std::string_view kind);
/// An obstacle that lies still on the road, unlike balloons and bubbles.
bool is_ground_obstacle(std::string_view kind);

struct bridge_board {
  std::string_view image;
  extent size;
  /// From one board to the next.
  double space;
  /// Of its body.
  double p_height;
};

enum class board_kind { green, orange, pink };
const bridge_board& bridge_boards(board_kind kind);

/// The extra row of hills behind the track on some islands.
enum class extra_hills { none, jelly, chocolate };

struct island_palette {
  /// The ground, at the bottom of the screen and under the road.
  color path_1;
  color path_2;
  /// With neither a tint nor a picture there are no mountains.
  std::optional<color> mountain;
  std::string_view mountain_image;
  color hill_1;
  color hill_2;
  /// Replaces the tinted hills.
  std::string_view hill_image;
  extra_hills extra = extra_hills::none;
};

const island_palette& island_palettes(int island);

}  // namespace zumbelo
