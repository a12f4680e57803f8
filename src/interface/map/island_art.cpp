#include "interface/map/island_art.hpp"

#include <fmt/core.h>

#include "core/effects/bounce.hpp"
#include "core/progress/stats_data.hpp"
#include "interface/style.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

using prop_list = std::vector<ref<image>>;

void breathe(const prop_list& bear) {
  bounce(*bear[0],
         {.times = {1000ms, 1000ms}, .scales_x = {0.95, 1}, .scales_y = {1, 0.9}, .loop = true});
}

void hover(image& prop, double rise, milliseconds shimmer_time, milliseconds rise_time) {
  swing(prop, {.time = shimmer_time, .alpha = 0.8});
  swing(prop, {.time = rise_time, .y = prop.y - rise});
}

void drift(const prop_list& mist) {
  hover(*mist[0], 7, 2500ms, 4000ms);
}

void bob(const prop_list& balloons) {
  hover(*balloons[0], 3, 1250ms, 2000ms);
}

void sway(const prop_list& palm) {
  swing(*palm[0], {.time = 2500ms, .scale_x = 1.05, .scale_y = 1.1});
}

/// The two stay together: they have one parent.
void cross_fade_stars(image& leaving, image& coming) {
  coming.alpha = 0;
  coming.rotation = coming.platform.random().between(-10, 10);
  leaving.transition = leaving.tween_to({.time = 1500ms, .alpha = 0});
  coming.transition = coming.tween_to(
      {.time = 1500ms, .alpha = 0.5, .on_complete = [&] { cross_fade_stars(coming, leaving); }});
}

void twinkle(const prop_list& stars) {
  cross_fade_stars(*stars[0], *stars[1]);
}

struct prop_art {
  const char* picture = nullptr;
  extent size;
  point at;
  /// It stands on `at`.
  bool grounded = false;
  blend_mode blend = blend_mode::normal;
};

struct island_art {
  extent size;
  std::array<prop_art, 2> props;
  void (*animate)(const prop_list&) = nullptr;
};

constexpr std::array<prop_art, 2> stars{{
    {.picture = "stars_1", .size = {85, 70}, .blend = blend_mode::add},
    {.picture = "stars_2", .size = {85, 70}, .blend = blend_mode::add},
}};

constexpr std::array<prop_art, 2> only(prop_art prop) {
  return {prop};
}

constexpr by_id<island_art, island_count> islands{{{
    {{120, 95}, only({"1_bear", {26, 35}, {-28, 27}, true}), breathe},
    {{130, 100}},
    {{120, 98}, only({"3_fog", {90, 33}, {2, 14}}), drift},
    {{140, 110}, stars, twinkle},
    {{130, 103}, only({"5_baloons", {63, 45}, {10, 3}}), bob},
    {{140, 110}, only({"6_clouds", {93, 23}, {0, -7}}), drift},
    {{140, 115}, only({"7_palm", {48, 60}, {-20, 26}, true}), sway},
    {{140, 113}, stars, twinkle},
    {{138, 130}},
    {{140, 110}, stars, twinkle},
}}};

}  // namespace

std::string map_picture(std::string_view name) {
  return fmt::format("images/map_worlds/{}.png", name);
}

ref<image> add_island_picture(group& parent, int island) {
  return parent.add_image(map_picture(std::to_string(island)), islands[island].size);
}

prop_list add_island_props(group& parent, int island) {
  prop_list added;
  for (const prop_art& art : islands[island].props) {
    if (!art.picture) continue;
    const auto& prop =
        added.emplace_back(parent.add_image(map_picture(art.picture), art.size, art.at));
    prop->blend = art.blend;
    if (art.grounded) prop->anchor_y = 1;
  }
  return added;
}

void animate_island_props(const prop_list& props, int island) {
  if (const auto animate = islands[island].animate) animate(props);
}

}  // namespace zumbelo
