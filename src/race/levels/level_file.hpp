#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>

#include "race/catalogue.hpp"

namespace zumbelo {

enum class hill_type { normal, bridge, jump, water, end };
std::string_view to_string(hill_type type);

/// A tree, element or obstacle, standing at a point of the track.
struct scenery_record {
  const element_kind* kind = nullptr;
  int variant = 1;
  point at;
  double rotation = 0;
  double scale_x = 1;
  double scale_y = 1;
  double anchor_y = 1;
  /// Keys of the stored record that say nothing to the track; kept only to be reported.
  std::vector<std::string> unknown_keys;

  const element_variant& look() const { return kind->variant(variant); }
};

/// One hill of a track: a period of a cosine, and what is on it.
struct hill_record {
  hill_type type = hill_type::normal;
  /// The hill is 360 / amplitude wide.
  double amplitude = 1;
  /// Half the rise at its middle; negative for a dip.
  double height = 0;
  /// Where it starts, and the cosine's value there.
  double x = 0;
  double y = 0;

  /// Coins lie on the even segments after this one.
  std::optional<int> coin_segment;
  int coin_count = 0;
  std::optional<int> gas_segment;

  std::optional<scenery_record> obstacle;
  std::optional<scenery_record> back_tree;
  std::optional<scenery_record> front_tree;
  std::optional<scenery_record> back_element;
  std::vector<scenery_record> front_elements;
  std::optional<point> balloons;
  std::optional<point> bubbles;
  /// Never stored: fog exists only while a track is generated.
  bool fog = false;
};

using level_file = std::vector<hill_record>;

/// `what()` says what is wrong with the file.
class bad_level_file : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// "level_3_12"
std::string level_file_name(int island, int level);

/// Throws `bad_level_file`.
level_file decode_level(const nlohmann::json& document);
/// Rounds the scenery's numbers; rounding them again changes nothing.
nlohmann::json encode_level(const level_file& track);

}  // namespace zumbelo
