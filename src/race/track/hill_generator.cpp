/*
 * Makes up the track hill by hill from one seeded random source. A call to next draws the type,
 * gas, coins and shape, and only then plants scenery, which needs the finished geometry. The
 * members carry over what earlier hills left: where the last coin, gas and balloons lie, how many
 * obstacles stand, and how long each special type has been away. Hills must therefore be asked for
 * in track order, and an added or moved draw shifts the ones after it.
 */
#include "race/track/hill_generator.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "race/track/clusters.hpp"
#include "race/track/pickup_layout.hpp"

namespace zumbelo {
namespace {

int nearest(double value) {
  return static_cast<int>(std::floor(value + 0.5));
}

}  // namespace

hill_record hill_generator::next(int index, double start_x, std::optional<int> height) {
  hill_record hill{.type = draw_type(start_x), .x = start_x};
  if (start_x < level_.length + 300) {
    draw_gas(hill);
    draw_coins(hill, index);
  }
  draw_shape(hill, height);

  const hill_shape shape(hill, start_x);
  if (hill.type == hill_type::normal) plant_normal_hill(hill, shape, index);
  if (hill.type == hill_type::jump) plant_jump_hill(hill, shape);
  // Only pickups that the layout really places move these marks. Coins it drops, near the finish
  // for instance, leave the chance of coins growing.
  for (const pickup_spot& spot : lay_out_pickups(hill, shape, index, island_, level_)) {
    (spot.is_coin ? last_coin_x_ : last_gas_x_) = shape.marker_x(spot.segment);
  }
  return hill;
}

// The longer a kind has been away, the likelier it is; a special hill never follows another.
hill_type hill_generator::draw_type(double start_x) {
  struct candidate {
    hill_type type;
    int chance;
    bool allowed;
    int* hills_since;
  };
  std::array<candidate, 4> kinds{{
      {hill_type::normal, 75, false, nullptr},
      {hill_type::bridge, level_.bridge_chance * hills_since_bridge_, level_.bridge.has_value(),
       &hills_since_bridge_},
      {hill_type::jump, level_.jump_chance * hills_since_jump_, level_.jump, &hills_since_jump_},
      {hill_type::water, level_.water_chance * hills_since_water_, level_.water,
       &hills_since_water_},
  }};
  if (start_x >= 750 &&
      std::min({hills_since_bridge_, hills_since_jump_, hills_since_water_}) > 0) {
    // Only the two likeliest kinds compete, by weight. With a bridge chance of 10, five hills
    // since the last bridge and the others below that, normal has 75 and bridge 50, so a draw of
    // 76 to 125 picks the bridge.
    std::ranges::stable_sort(kinds, std::greater{}, &candidate::chance);
    if (random_.between(1, kinds[0].chance + kinds[1].chance) > kinds[0].chance)
      kinds[0] = kinds[1];
  } else {
    debug_("Force normal hill type");
  }

  // Normal is marked as not allowed so that it falls through to the counting below. It is the one
  // kind without a counter, so the pointer is not null here.
  if (kinds[0].allowed) {
    *kinds[0].hills_since = 0;
    return kinds[0].type;
  }
  for (int* count : {&hills_since_bridge_, &hills_since_jump_, &hills_since_water_}) ++*count;
  return hill_type::normal;
}

void hill_generator::draw_gas(hill_record& hill) {
  if (hill.x - last_gas_x_ <= 1500 / level_.gas_amount) return;
  if (hill.type == hill_type::normal) hill.gas_segment = random_.between(3, 17);
  if (hill.type == hill_type::jump) hill.gas_segment = random_.between(6, 14);
  if (hill.type == hill_type::bridge) hill.gas_segment = random_.between(6, 12);
}

void hill_generator::draw_coins(hill_record& hill, int index) {
  // With a coin_chance of 20 and the last coin 900 away the chance is 50, and a hill that gets
  // coins has 2 to 4. Gas must be drawn before this, because it rules coins out.
  const double chance = level_.coin_chance + std::abs(last_coin_x_ - hill.x) / 30;
  debug_(fmt::format("Coins chance: {}", chance));
  if (hill.gas_segment || index <= 2 || random_.between(1, 100) >= chance) return;
  const int count =
      2 + random_.between(static_cast<int>(0.015 * chance), static_cast<int>(0.045 * chance));
  hill.coin_count = count;

  // Coins take every second segment after coin_segment. Four coins start from 5 and land on 6, 8,
  // 10 and 12, evenly around 9.
  const int centred = 9 - count;
  if (hill.type == hill_type::normal) {
    hill.coin_segment = random_.between(1, 12);
  } else if (hill.type == hill_type::jump) {
    hill.coin_segment = nearest(10.5 - count / 2.0) + random_.between(-3, 3);
  } else if (count < 4) {
    const int play = hill.type == hill_type::bridge ? 1 : 2;
    hill.coin_segment = centred + random_.between(-play, play);
  } else {
    hill.coin_segment = centred - (hill.type == hill_type::bridge && count % 2 == 1 ? 1 : 0);
  }
}

void hill_generator::draw_shape(hill_record& hill, std::optional<int> height) {
  const int highest = level_.max_hill_height;
  hill.amplitude = 0.5 + 0.7 * random_.fraction();
  if (hill.type == hill_type::bridge) {
    hill.amplitude = random_.between(60, 90) / 100.0;
  } else if (hill.type == hill_type::jump) {
    hill.height = random_.between(10, highest);
    hill.amplitude = draw_jump_amplitude(hill.height);
  } else if (hill.type == hill_type::water) {
    hill.height = -random_.between(15, std::min(40, highest));
  } else {
    hill.height = height ? *height : random_.between(0, highest - 1);
  }

  // The finish arch stands on level ground.
  if (finish_x() > hill.x - 100 && finish_x() < hill.x + 360 / hill.amplitude + 100) {
    hill.type = hill_type::end;
    hill.height = 0;
  }
  // The surface begins at ground_y - height + y, so equal values start each hill at ground level,
  // where the one before it ended.
  hill.y = hill.height;
}

double hill_generator::draw_jump_amplitude(double height) {
  const double base = height < 20   ? random_.between(100, 125) * 0.5
                      : height < 30 ? random_.between(75, 100) * 0.7
                                    : random_.between(50, 75) * 0.9;
  // A smaller amplitude stretches the hill and its gap. A base of 60 gives 0.6 and a gap of about
  // 267 at difficulty 1, but 0.4 and 400 at difficulty 2.
  return std::min(0.9, base / 100 / (level_.jump_difficulty * 0.5 + 0.5));
}

void hill_generator::plant_normal_hill(hill_record& hill, const hill_shape& shape, int index) {
  scenery_planner plan(hill, shape, level_, edges_, random_, debug_);
  int obstacle = 0;
  if (wants_obstacle(index, shape.end_x())) {
    ++obstacles_placed_;
    hill.fog = !level_.fog.empty() && !(random_.coin_toss() && !level_.obstacles.empty());
    if (!hill.fog) plan.add_obstacle(obstacle = random_.between(3, 15));
    keep_drawn_clusters(hill);
  }

  // Zero stands for none but is measured like a segment, so without an obstacle segment 3 does not
  // count as free.
  const auto apart = [](int a, int b, int gap) { return std::abs(a - b) > gap; };
  const auto is_free = [&](int k) {
    const bool past_start = shape.end_x() > 1000 || (shape.end_x() > 600 && k > 7);
    return past_start && apart(k, obstacle, 3);
  };
  const int tree = draw_segment(80, shape, is_free);
  if (tree != 0) plan.add_back_tree(shape.segment(tree).marker() - point{0.5, 0});

  const int element =
      draw_segment(70, shape, [&](int k) { return is_free(k) && apart(k, tree, 4); });
  if (element != 0) plan.add_back_element(shape.segment(element).marker());

  const int front_tree = draw_segment(
      50, shape, [&](int k) { return is_free(k) && apart(k, tree, 3) && apart(k, element, 3); });
  if (front_tree != 0) plan.add_front_tree(shape.marker_x(front_tree));

  plan.add_front_elements(shape.marker_x(1), shape.marker_x(segment_count));
}

void hill_generator::plant_jump_hill(hill_record& hill, const hill_shape& shape) {
  scenery_planner plan(hill, shape, level_, edges_, random_, debug_);
  const int tree = draw_segment(40, shape, [](int k) { return k < 7; });
  if (tree != 0) plan.add_back_tree(shape.segment(tree).marker() - point{0.5, 0});

  // With a tree on 3 to 6 no segment below 7 is more than 4 away, so an element appears only where
  // there is no tree, on 5 or 6.
  const int element =
      draw_segment(35, shape, [&](int k) { return k < 7 && std::abs(k - tree) > 4; });
  if (element != 0) plan.add_back_element(shape.segment(element).marker());

  plan.add_front_elements_beside_gap();
}

// The race would draw no cluster where the last balloons leave it no room, so none is recorded.
void hill_generator::keep_drawn_clusters(hill_record& hill) {
  if (hill.balloons && hill.balloons->x - last_balloon_x_ <= balloon_room) hill.balloons.reset();
  // Bubbles are measured from the balloons of an earlier hill, so last_balloon_x_ may change only
  // after both checks.
  if (hill.bubbles && hill.bubbles->x - last_balloon_x_ <= bubble_room) hill.bubbles.reset();
  if (hill.balloons) last_balloon_x_ = hill.balloons->x;
}

// A quota keeps luck from bunching the obstacles up, or from leaving long stretches without any.
bool hill_generator::wants_obstacle(int index, double end_x) {
  // For index 10 and a chance of 25 the quota is 3: with fewer than 2 placed an obstacle is due
  // whatever the draw, and with 4 placed none is allowed.
  const auto quota = static_cast<int>(std::ceil(index * level_.obstacle_chance / 100.0));
  debug_(fmt::format("Obstacle possibility: {}", quota));
  const bool is_due =
      random_.between(1, 100) <= level_.obstacle_chance || obstacles_placed_ < quota - 1;
  return is_due && end_x > 1000 && end_x < finish_x() - 250 && obstacles_placed_ < quota + 1;
}

/// With that chance, a segment that suits and is clear of the finish arch; otherwise 0.
int hill_generator::draw_segment(int percent, const hill_shape& shape,
                                 const std::function<bool(int)>& suits) {
  if (random_.between(1, 100) > percent) return 0;
  // The limit ends the search when nothing suits. The first segment that suits settles it: if it
  // is too close to the finish the result is 0, and no other is tried.
  for (int tries = 0; tries < 100; ++tries) {
    const int k = random_.between(3, 14);
    if (suits(k)) return std::abs(shape.marker_x(k) - finish_x()) > 100 ? k : 0;
  }
  return 0;
}

}  // namespace zumbelo
