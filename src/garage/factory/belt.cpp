/*
 * Builds a conveyor belt from three layers and sets it running on request. Striped pictures slide
 * behind a mask in the middle layer while screws turn in the front one, both over the same time. A
 * positive distance moves the stripes towards positive x, so an owner mirrors the belt to make it
 * run left.
 */
#include "garage/factory/belt.hpp"

#include "core/set_mask.hpp"
#include "garage/pictures.hpp"

namespace zumbelo {
namespace {

constexpr double belt_length = 256;
constexpr double stripe_length = 350;
constexpr int screw_count = 10;

}  // namespace

belt::belt(context& owner, belt_style style) : base_object(owner) {
  const int number = static_cast<int>(style);
  const double thickness = style == belt_style::lower ? 32 : 20;
  const auto picture = [&](std::string_view part) {
    return garage_picture("factory/conveyor_belt_{}_{}", number, part);
  };

  add_layer("back")->add_image(picture("1"), {belt_length, thickness});

  const auto middle = add_layer("middle");
  middle->y = -5;
  set_mask(*middle, fmt::format("{}factory/conveyor_belt_{}_mask", garage_folder, number));
  middle->mask->y = 5.2;
  // The second stripe starts one length further left and follows the first in without a gap.
  for (const double start : {0.0, -stripe_length}) {
    stripes_.push_back(
        middle->add_image(picture("stripe"), {stripe_length, thickness}, {start, 0}));
  }

  const auto front = add_layer("front");
  front->add_image(picture("2"), {belt_length, thickness});
  for (int i = 0; i < screw_count; ++i) {
    const point at{i * 24 - 102, style == belt_style::lower ? 10 : 3};
    screws_.push_back(front->add_image(garage_picture("factory/screw"), {10, 10}, at));
    screws_.back()->set_scale(i % 2 == 0 ? 1 : 0.7);
  }
}

void belt::animate(milliseconds time, double distance) {
  for (const auto& stripe : stripes_) {
    stripe->transition = stripe->tween_to({.time = time, .x = distance, .delta = true});
  }
  for (const auto& screw : screws_) {
    // Small screws turn further: a distance of 70 gives 140 at full size and 200 at 0.7.
    screw->transition = screw->tween_to({.time = time, .rotation = distance * 2 / screw->scale_x});
  }
}

}  // namespace zumbelo
