/*
 * Collects the names of the pictures that the given records call for, then loads each once. The
 * names gathered here have to keep up with what the scenery and hills draw, or a picture is first
 * loaded during the drive.
 */
#include "race/track/track_pictures.hpp"

#include <set>

namespace zumbelo {
namespace {

using picture_names = std::set<std::string_view>;

// The record keeps just a position for balloons and bubbles, not a variant, so the looks of all
// variants are taken.
void add_every_look(picture_names& names, std::string_view kind) {
  for (const element_variant& look : element_named(kind).variants) names.insert(look.image);
}

void add_scenery(picture_names& names, const scenery_record& item) {
  names.insert(item.look().image);
  // These parts are not in the element's look; `add_lolipop` and `add_snowman` name them directly.
  if (item.kind->name == "lolipop") names.insert("lolipop_stick");
  if (item.kind->name == "snowman") names.insert("snow_men_hand");
}

void add_hill(picture_names& names, const hill_record& record) {
  for (const auto& item :
       {record.obstacle, record.back_tree, record.front_tree, record.back_element}) {
    if (item) add_scenery(names, *item);
  }
  for (const scenery_record& item : record.front_elements) add_scenery(names, item);

  if (record.balloons) add_every_look(names, "balloon");
  if (record.bubbles) add_every_look(names, "bubbles");
  if (record.bubbles) names.insert("sign_2");
  if (record.balloons || record.bubbles) names.insert("white_splash");
  if (record.type == hill_type::water) names.insert({"sign_3", "water_1", "water_2"});
  if (record.type == hill_type::bridge) {
    names.insert("sign_1");
    for (const auto kind : {board_kind::green, board_kind::orange, board_kind::pink}) {
      names.insert(bridge_boards(kind).image);
    }
  }
}

}  // namespace

void preload_track_pictures(race_base& race, const level_file& track) {
  // A set, so a picture shared by many hills is loaded once. It holds views, so the names must
  // outlive the loading.
  picture_names names;
  for (const hill_record& record : track) add_hill(names, record);
  for (const std::string_view name : names) race.pool.load_texture(world_image(name));
}

}  // namespace zumbelo
