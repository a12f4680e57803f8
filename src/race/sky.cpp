/*
 * Fills the layers behind the track with background, stars, sky item, haze and, on one island, a
 * rippling sea, then keeps the clouds going. The constructor places everything; afterwards the
 * stars fade by tweens that restart each other, and the clouds move when `move_clouds` is called
 * each frame.
 */
#include "race/sky.hpp"

namespace zumbelo {
namespace {

constexpr int beach_island = 7;
constexpr int desert_night_island = 8;

}  // namespace

sky::sky(race_base& race) : race_(race) {
  const race_layers& layer = race_.layer;
  if (race_.definition.clouds) load_clouds();
  race_.pool.pooled_image(*layer.back, fmt::format("bg_{}", race_.island),
                          {race_.app.edges().width(), 360}, content_centre);
  if (race_.definition.stars) add_stars();

  // Added after the background and the stars, which share its layer, so that it is drawn in front
  // of them.
  const element_variant& sky_item = race_.definition.sky_item->variant(1);
  race_.pool.pooled_image(*layer.back, sky_item.image, sky_item.size, {200, 100});

  add_strip(*layer.fog, race_.island == desert_night_island ? "fog_8" : "fog", 0, 153);
  if (race_.island == beach_island)
    add_strip(*layer.sea, "sea", 10, 250)->effect = {"water_shader"};
}

ref<image> sky::add_strip(group& layer, std::string_view name, double extra_width, double height) {
  const bounds& edges = race_.app.edges();
  // Half the height above the bottom edge makes the strip end exactly there: the fog, 153 high, is
  // centred 76.5 above it.
  return race_.pool.pooled_image(layer, name, {edges.width() + extra_width, height},
                                 {content_centre.x, edges.bottom - height / 2});
}

void sky::add_stars() {
  const auto add = [this](std::string_view name) {
    auto stars = race_.pool.pooled_image(*race_.layer.back, name, {570, 360}, content_centre);
    stars->blend = blend_mode::add;
    return stars;
  };
  const auto first = add("stars_1");
  const auto second = add("stars_2");
  second->alpha = 0;
  twinkle(first, second);
}

// Each round swaps the two pictures once the rising one is done. The first set starts at full
// alpha, but from then on either rises to 0.5 at most.
void sky::twinkle(const ref<image>& going, const ref<image>& coming) {
  stars_going_ = going->tween_to({.time = 1500ms, .alpha = 0});
  stars_coming_ = coming->tween_to(
      {.time = 1500ms, .alpha = 0.5, .on_complete = [=, this] { twinkle(coming, going); }});
}

void sky::load_clouds() {
  constexpr double spacing = 134;
  const double first_x = race_.app.edges().left - 100;
  // Drawn once, so all clouds drift the same way and differ in pace alone.
  const double direction = race_.random().coin_toss() ? 1 : -1;
  const auto add_row = [&](group& layer, int count, extent size, double shift, double speed) {
    for (int i = 1; i <= count; ++i) {
      // The remainder staggers the heights: the first three clouds lie at 70, 125 and 45.
      const point at{first_x + (i - shift) * spacing, 15 + i * 55 % 135};
      const auto picture = race_.pool.pooled_image(layer, "cloud", size, at);
      clouds_.push_back({picture, speed, direction * race_.random().between(1, 5) / 15});
      randomize_look(*picture);
    }
  };
  add_row(*race_.layer.clouds_back, 10, {115, 65}, 1, 0.13);
  add_row(*race_.layer.clouds_front, 5, {57.5, 32.5}, 0.5, 0.17);
}

void sky::randomize_look(image& picture) {
  random_source& random = race_.random();
  const double facing = random.coin_toss() ? 1 : -1;
  picture.scale_x = facing * random.between(50, 100) / 100;
  picture.scale_y = random.between(50, 100) / 100.0;
  picture.alpha = random.between(60, 100) / 100.0;
}

void sky::move_clouds(double dx) {
  const bounds& edges = race_.app.edges();
  for (const auto& [picture, speed, moving_speed] : clouds_) {
    picture->x += moving_speed - dx * speed;
    // The margin of 0.75 widths is more than half a cloud, so it is out of sight before it jumps
    // to the right, where it gets a new look.
    if (picture->x + 0.75 * picture->size.width >= edges.left) continue;
    picture->x = edges.right + race_.random().between(100, 300);
    randomize_look(*picture);
  }
}

}  // namespace zumbelo
