/*
 * Moves a display object's properties between their start values and a tween's goals. One table
 * pairs each goal with its property, and both the running tween and the instant swap walk through
 * it.
 */
#include "platform/display/object_tween.hpp"

namespace zumbelo {
namespace {

struct property {
  std::optional<double> tween::*goal;
  double display_object::*value;
};

// The position in this table is also the index into `start_`, so the two must have the same
// length.
constexpr std::array<property, 6> properties{{
    {&tween::x, &display_object::x},
    {&tween::y, &display_object::y},
    {&tween::rotation, &display_object::rotation},
    {&tween::scale_x, &display_object::scale_x},
    {&tween::scale_y, &display_object::scale_y},
    {&tween::alpha, &display_object::alpha},
}};

tween with_scale_per_axis(tween spec) {
  // A scale given for one axis wins over the common `scale`.
  if (!spec.scale_x) spec.scale_x = spec.scale;
  if (!spec.scale_y) spec.scale_y = spec.scale;
  return spec;
}

}  // namespace

object_tween::object_tween(display_object& target, tween spec)
    : tween_task(with_scale_per_axis(std::move(spec))), target_(target) {}

void object_tween::read_start_values() {
  for (std::size_t i = 0; i < properties.size(); ++i) start_[i] = target_.*properties[i].value;
}

void object_tween::apply(double progress) {
  for (std::size_t i = 0; i < properties.size(); ++i) {
    const std::optional<double>& goal = spec().*properties[i].goal;
    if (!goal) continue;
    // With `delta`, a start of 10 and a goal of 5 end at 15.
    const double end = spec().delta ? start_[i] + *goal : *goal;
    target_.*properties[i].value = start_[i] * (1 - progress) + end * progress;
  }
}

void swap_tween_values(display_object& target, tween& spec) {
  // Split by axis first, since the object may hand back two different scales. Swapping twice
  // restores both sides.
  spec = with_scale_per_axis(std::move(spec));
  for (const auto& [goal, value] : properties) {
    if (spec.*goal) std::swap(*(spec.*goal), target.*value);
  }
}

}  // namespace zumbelo
