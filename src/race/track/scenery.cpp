/*
 * Builds the trees and elements that stand on a hill, or takes them back from the pool. Most kinds
 * are a single pooled picture, but a lollipop and a snowman are put together from several under
 * one parent, whose transition slot holds their endless movement. Whichever way an element comes,
 * its placement is then written from the record.
 */
#include "race/track/scenery.hpp"

#include "platform/display/figures.hpp"

namespace zumbelo {
namespace {

/// An element of several pictures. The race owns it, so that it stops moving in a pause.
ref<base_object> add_composite(race_base& race, group& layer) {
  auto whole = race.add_item<base_object>({}, layer);
  whole->anchor_children = true;
  return whole;
}

ref<base_object> add_lolipop(race_base& race, group& layer, const scenery_record& item) {
  auto whole = add_composite(race, layer);
  const element_variant& look = item.look();
  race.pool.pooled_image(*whole, "lolipop_stick", {12, 54});
  // Puts the candy's lower edge at -25 whatever its size: a height of 40 gives a centre of -45.
  // The stick, 54 high, reaches up to -27, so the two overlap by 2.
  const auto candy =
      race.pool.pooled_image(*whole, look.image, look.size, {0, -25 - look.size.height / 2});
  // Variants 1 and 2 turn; the others stay still.
  const bool is_round = item.variant <= 2;
  if (!is_round) return whole;

  // Unseen, so that the bounds, and with them the anchor, do not change as the candy turns.
  whole->add_rectangle(look.size * 1.5, white, candy->position())->visible = false;
  // Kept in the parent's slot although the candy is what turns, so the movement belongs to the
  // object that the caller holds.
  whole->transition = candy->tween_to({.time = milliseconds(race.random().between(2000, 3000)),
                                       .rotation = 360,
                                       .iterations = forever});
  return whole;
}

ref<base_object> add_snowman(race_base& race, group& layer, const scenery_record& item) {
  auto whole = add_composite(race, layer);
  race.pool.pooled_image(*whole, item.look().image, item.look().size);
  // Unseen, so that the bounds do not change as the hand waves.
  whole->add_rectangle({50, 50}, white, {50, 20})->visible = false;
  const auto hand = race.pool.pooled_image(*whole, "snow_men_hand", {35, 35}, {20, 30});
  // The hand swings about its lower left corner instead of its middle.
  hand->set_anchor(0, 1);
  whole->transition = hand->tween_to({.time = milliseconds(race.random().between(800, 1000)),
                                      .rotation = 30,
                                      .ease = easing::continuous_loop,
                                      .iterations = forever});
  return whole;
}

ref<display_object> make_element(race_base& race, group& layer, const scenery_record& item) {
  if (item.kind->name == "lolipop") return add_lolipop(race, layer, item);
  if (item.kind->name == "snowman") return add_snowman(race, layer, item);
  return race.pool.pooled_image(layer, item.look().image, item.look().size);
}

}  // namespace

// Kind and variant together, such as "lolipop 2", since they decide which pictures an element is
// made of.
std::string element_key(const scenery_record& item) {
  return fmt::format("{} {}", item.kind->name, item.variant);
}

ref<display_object> add_element(race_base& race, group& layer, const scenery_record& item) {
  auto element = race.pool.take_recycled<display_object>(element_key(item));
  race.debug_log("{} {}", element ? "Recycled" : "Adding", element_key(item));
  if (element) {
    layer.insert(element);
  } else {
    element = make_element(race, layer, item);
  }
  // A recycled element still has the placement of its last use, so position, rotation, both scales
  // and the vertical anchor are set on either path.
  element->set_position(item.at);
  element->rotation = item.rotation;
  element->scale_x = item.scale_x;
  element->scale_y = item.scale_y;
  element->anchor_y = item.anchor_y;
  for (const std::string& key : item.unknown_keys) race.debug_log("No param for {}", key);
  return element;
}

}  // namespace zumbelo
