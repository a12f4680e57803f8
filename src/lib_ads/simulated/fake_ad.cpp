/*
 * Fills the placeholder with random shapes: an interstitial gets ten that stand still, any other
 * type a burst every 50 ms. Both take place and size from `plan_shape` and the colour from
 * `add_shape`. A burst uses one plan for ten shapes, which therefore share a centre and differ in
 * colour.
 */
#include "lib_ads/simulated/fake_ad.hpp"

#include "core/context.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

constexpr int shapes_at_once = 10;
/// Kept clear for the title.
constexpr int top_margin = 50;

color random_color(random_source& random) {
  return {random.fraction(), random.fraction(), random.fraction()};
}

}  // namespace

fake_ad::fake_ad(context& owner, ad_type type, const std::string& provider,
                 finish_listener on_finish)
    : placeholder_ad(owner, type, provider, random_color(owner.platform.random()),
                     std::move(on_finish)) {
  if (type == ad_type::interstitial) {
    load_static_content();
  } else {
    play();
    load_video_content();
  }
}

void fake_ad::load_static_content() {
  for (int i = 0; i < shapes_at_once; ++i) add_shape(plan_shape());
}

void fake_ad::load_video_content() {
  every(50ms, [this, counter = add_caption("0", 10, {0, size.height / 2 - 10})] {
    add_burst();
    counter->set_content(std::to_string(content->children().size()));
  });
}

void fake_ad::add_burst() {
  const shape_plan plan = plan_shape();
  const milliseconds duration{platform.random().between(1000, 3000)};
  for (int i = 0; i < shapes_at_once; ++i) {
    shape& made = *add_shape(plan);
    // Hidden until its own tween starts, or all ten would show as small dots at once.
    made.visible = false;
    made.set_scale(0.1);
    // With a duration of 2000 ms the shapes start at 0, 200, up to 1800 ms, and the last is gone
    // after 3800 ms. Each destroys itself, which keeps the content from growing without end.
    made.tween_to({.time = duration,
                   .delay = duration * i / shapes_at_once,
                   .scale = 1,
                   .ease = easing::out_sine,
                   .on_start = [&made] { made.visible = true; },
                   .on_complete = [&made] { made.destroy(); }});
  }
}

fake_ad::shape_plan fake_ad::plan_shape() {
  random_source& random = platform.random();
  const int radius = random.between(30, 60);
  // The radius is taken off so that no shape crosses the edge: a width of 320 and a radius of 40
  // let the centre move between -120 and 120.
  const int reach_x = static_cast<int>(size.width / 2) - radius;
  const int reach_y = static_cast<int>(size.height / 2) - radius;
  return {
      .centre = {random.between(-reach_x, reach_x), random.between(top_margin - reach_y, reach_y)},
      .radius = static_cast<double>(radius),
      .angle = 20.0 * random.between(0, 18),
      .square = ++shapes_planned_ % 3 == 0};
}

ref<shape> fake_ad::add_shape(const shape_plan& plan) {
  const color fill = random_color(platform.random());
  if (!plan.square) return content->add_circle(plan.radius, fill, plan.centre);
  // Half the diagonal of this square equals the radius, so it fits the planned circle at any
  // angle.
  const double side = 1.4142 * plan.radius;
  auto square = content->add_rectangle({side, side}, fill, plan.centre);
  square->rotation = plan.angle;
  return square;
}

}  // namespace zumbelo
