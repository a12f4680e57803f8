/*
 * Builds movement, opacity and pulse effects out of tweens. The first two check their lists
 * against the times, fill in one step per time and pass them to run_sequence, as does hint_bounce
 * with steps of its own. arc_transition instead starts three overlapping tweens under one tag.
 */
#include "core/effects/motion.hpp"

namespace zumbelo {

void bouncexy(display_object& object, bouncexy_params params) {
  if (!check_lists(object, params.times.size(), "offsets",
                   {{"Offsets table (x)", params.offsets_x.size()},
                    {"Offsets table (y)", params.offsets_y.size()}})) {
    return;
  }
  std::vector<tween> steps = timed_steps(params.times, params.easings);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].x = params.offsets_x[i];
    steps[i].y = params.offsets_y[i];
    // With distances, 10 followed by -10 ends where it began; with `fixed` the same numbers are
    // two positions.
    steps[i].delta = !params.fixed;
  }
  object.visible = true;
  run_sequence(object, std::move(steps), std::move(params));
}

void bounce_alpha(display_object& object, bounce_alpha_params params) {
  // Done before the loop below, which indexes the values by step.
  if (!check_lists(object, params.times.size(), "values",
                   {{"Values table", params.values.size()}})) {
    return;
  }
  std::vector<tween> steps = timed_steps(params.times, params.easings);
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i].alpha = params.values[i];
  object.visible = true;
  run_sequence(object, std::move(steps), std::move(params));
}

std::string arc_transition(display_object& object, arc_params params) {
  const milliseconds half = params.time / 2;
  // From y 300, a radius of 100 and flatten_by 0.5 give a top of 250, while x still moves by 200.
  const double top = object.y - params.radius * params.flatten_by;
  // The rise and the fall share the time, the fall waiting for the first half to pass, while the
  // sideways move spans all of it and so carries the callback. Every target is computed here,
  // before any tween starts, so the fall returns to the starting height.
  const tween parts[] = {
      {.time = half, .y = top, .ease = easing::out_sine},
      {.time = half, .delay = half, .y = object.y, .ease = easing::in_sine},
      {.time = params.time,
       .x = object.x + 2 * params.radius,
       .ease = easing::in_out_sine,
       .on_complete = std::move(params.callback)},
  };
  // Ends an arc still running under the tag; otherwise its tweens would compete with the new ones
  // for x and y.
  object.cancel_tagged(params.tag);
  for (const tween& part : parts) object.tween_to(part).tagged(params.tag);
  return params.tag;
}

void hint_bounce(display_object& object, double base_scale, std::function<void()> callback,
                 double strength, milliseconds delay) {
  // Strength scales just the part above 1: with strength 2 and a base of 0.5, swell(0.1) is 1.2 *
  // 0.5 = 0.6.
  const auto swell = [&](double by) { return (1 + by * strength) * base_scale; };
  // The steps end on the base scale and take 80 + 3 * 200 = 680 ms after the delay.
  run_sequence(
      object,
      {.name = "transition",
       .steps = {{.time = 80ms, .delay = delay, .scale = swell(0.1), .ease = easing::out_sine},
                 {.time = 200ms, .scale = base_scale, .ease = easing::in_out_sine},
                 {.time = 200ms, .scale = swell(0.15), .ease = easing::in_out_sine},
                 {.time = 200ms, .scale = base_scale, .ease = easing::in_out_sine}},
       .callback = std::move(callback)});
}

}  // namespace zumbelo
