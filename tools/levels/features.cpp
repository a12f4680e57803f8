#include "levels/features.hpp"

#include <algorithm>

#include "race/track/clusters.hpp"

namespace zumbelo {
namespace {

constexpr double least_track_per_gap = 2000;

/// The hills and obstacles that make a level what it is.
std::vector<std::string_view> features_of(const level_def& definition) {
  std::vector<std::string_view> names;
  if (definition.bridge) names.push_back(to_string(hill_type::bridge));
  if (definition.jump) names.push_back(to_string(hill_type::jump));
  if (definition.water) names.push_back(to_string(hill_type::water));
  for (const element_kind* kind : definition.obstacles) names.push_back(kind->name);
  return names;
}

}  // namespace

std::multiset<std::string_view> contents_of(const level_file& track) {
  std::multiset<std::string_view> names;
  // The race leaves out the clusters that lie too close behind the last balloons.
  double last_balloons_x = 0;
  for (const hill_record& hill : track) {
    names.insert(to_string(hill.type));
    if (hill.balloons && hill.balloons->x - last_balloons_x > balloon_room) {
      names.insert("balloon");
      last_balloons_x = hill.balloons->x;
    }
    if (hill.bubbles && hill.bubbles->x - last_balloons_x > bubble_room) names.insert("bubbles");
    for (const auto& item : {hill.obstacle, hill.back_tree, hill.front_tree, hill.back_element}) {
      if (item) names.insert(item->kind->name);
    }
    for (const scenery_record& item : hill.front_elements) names.insert(item.kind->name);
  }
  return names;
}

bool shows_its_features(const level_file& track, const level_def& definition) {
  level_file raced = track;
  std::erase_if(raced, [&](const hill_record& hill) { return hill.x > definition.length; });
  const auto contents = contents_of(raced);

  // A level with few features has room to show each of them again.
  const auto features = features_of(definition);
  const std::size_t wanted = features.size() <= 2 ? 2 : 1;
  const auto gaps = static_cast<double>(contents.count(to_string(hill_type::jump)));
  return gaps * least_track_per_gap <= definition.length &&
         std::ranges::all_of(features, [&](auto name) { return contents.count(name) >= wanted; });
}

}  // namespace zumbelo
