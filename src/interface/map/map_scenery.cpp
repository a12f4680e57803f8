/*
 * Makes the moving background of the map, clouds above and waves on the water, each as a group
 * that updates itself every frame. The clouds share one direction chosen at construction and wrap
 * round at the ends of the sky. The waves share one level that runs up and down and sets the
 * alphas and the height of both stretches of water.
 */
#include "interface/map/map_scenery.hpp"

#include <algorithm>

#include "core/context.hpp"
#include "interface/map/island_art.hpp"
#include "platform/display/image.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

constexpr int cloud_count = 10;
constexpr double cloud_spacing = 134;
constexpr double sky_left = -115;
constexpr double sky_right = 1255;
constexpr int lowest_cloud = 15;

constexpr extent waves_size{672, 360};

ref<image> add_wave_pattern(group& water, std::string_view picture) {
  auto pattern = water.add_image(map_picture(picture), waves_size);
  pattern->blend = blend_mode::add;
  pattern->effect = fill_effect{"water_shader", {0.001, 0.001, 0.001, 0}};
  return pattern;
}

}  // namespace

map_clouds::map_clouds(context& game) : group(game.platform) {
  random_source& random = platform.random();
  const double direction = random.coin_toss() ? 1 : -1;
  for (int i = 0; i < cloud_count; ++i) {
    const point at{game.edges().left - 100 + i * cloud_spacing, random.between(-20, lowest_cloud)};
    const auto picture = add_image("images/worlds/cloud.png", {115, 65}, at);
    const double scale = random.between(50, 100) / 100.0;
    picture->scale_x = random.coin_toss() ? -scale : scale;
    picture->scale_y = scale + random.between(-10, 10) / 100.0;
    // The sign comes from the shared direction and the size varies per cloud, at most 5/30 of a
    // unit a frame.
    clouds_.push_back({picture, at.y, direction * random.between(1, 5) / 30});
  }
  each_frame([this] {
    for (const cloud& moving : clouds_) drift(moving);
  });
}

void map_clouds::drift(const cloud& moving) {
  image& picture = *moving.picture;
  picture.x += moving.speed;
  // A cloud going left stays until it is past -115 and then restarts at 1255; one going right does
  // the reverse.
  if (moving.speed < 0 ? picture.x >= sky_left : picture.x <= sky_right) return;
  picture.x = moving.speed < 0 ? sky_right : sky_left;
  // The shift starts from home_y and not from the current height, so it never adds up over many
  // rounds. A home of 13 shifted by 5 gives 18, which is capped at 15.
  picture.y = std::min<double>(moving.home_y + platform.random().between(-5, 5), lowest_cloud);
}

map_waves::map_waves(runtime& owner_platform) : group(owner_platform) {
  alpha = 0.25;
  point at = content_centre;
  for (auto& [water, first, second] : stretches_) {
    water = add_group(at);
    first = add_wave_pattern(*water, "waves_1");
    second = add_wave_pattern(*water, "waves_2");
    // The second stretch begins where the first one ends.
    at.x += waves_size.width;
  }
  swell();
  each_frame([this] { swell(); });
}

void map_waves::swell() {
  // Clamping makes the level land exactly on 0 or 1, which the equality test below needs to turn
  // the step round. A sweep takes 134 calls.
  level_ = std::clamp(level_ + step_, 0.0, 1.0);
  if (level_ == 0 || level_ == 1) step_ = -step_;
  for (const auto& [water, first, second] : stretches_) {
    // The two alphas add up to 0.75: a level of 0.4 gives 0.3 and 0.45, with a height of 0.988.
    first->alpha = level_ * 0.75;
    second->alpha = (1 - level_) * 0.75;
    water->scale_y = 1 - (1 - level_) * 0.02;
  }
}

}  // namespace zumbelo
