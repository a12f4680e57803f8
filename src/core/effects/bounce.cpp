/*
 * Turns lists of times and scales into tween steps and hands them to the shared step sequence,
 * which plays them under the effect's name. stop_bounce ends the effect by that name and then sets
 * the final scales.
 */
#include "core/effects/bounce.hpp"

#include "core/effects/step_sequence.hpp"

namespace zumbelo {

void bounce(display_object& object, bounce_params params) {
  // These refer into `params`, so they must be read before it is moved into run_sequence.
  const auto& xs = params.scales_x.empty() ? params.scales : params.scales_x;
  const auto& ys = params.scales_y.empty() ? params.scales : params.scales_y;
  if (!check_lists(object, params.times.size(), "scales",
                   {{"Scales table (x)", xs.size()}, {"Scales table (y)", ys.size()}})) {
    return;
  }

  std::vector<tween> steps = timed_steps(params.times, params.easings);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // A fixed axis gets no target in any step. Otherwise a scale of 1.2 with `flipped` at -1
    // becomes -1.2, which keeps a mirrored object mirrored.
    if (!params.x_fixed) steps[i].scale_x = xs[i] * params.flipped;
    if (!params.y_fixed) steps[i].scale_y = ys[i];
  }
  object.scale_x = params.start_scale_x.value_or(object.scale_x);
  object.scale_y = params.start_scale_y.value_or(object.scale_y);
  object.visible = true;
  run_sequence(object, std::move(steps), std::move(params));
}

void stop_bounce(display_object& object, bounce_stop params) {
  stop_effect(object, params.name, std::move(params.callback));
  object.scale_x = params.end_scale_x;
  object.scale_y = params.end_scale_y;
}

}  // namespace zumbelo
