/*
 * Builds a car from physics bodies held together by joints, and offers the moves made on them. A
 * shock base slides on the chassis, a wheel turns on each shock base, and each weight is joined to
 * the chassis at the opposite wheel. The constructor has to go in that order, since a step joins
 * to bodies and reads positions made earlier. Afterwards the contacts of the chassis sensor keep
 * `is_on_floor` up to date.
 */
#include "car/rig.hpp"

#include <algorithm>
#include <cmath>

#include "car/chassis_shapes.hpp"
#include "core/context.hpp"
#include "platform/display/figures.hpp"

namespace zumbelo {
namespace {

constexpr std::array both_axles{1, 2};
// Chassis, shock bases and wheels all carry this filter, because they overlap and would otherwise
// push each other apart.
constexpr collision_filter never_with_own_parts{.group_index = -1};
// The sensor's index in the chassis's fixture list. `add_chassis` puts it first and appends the
// solid shapes; in another order `test_ground` would listen to the wrong fixture.
constexpr int ground_sensor = 0;
/// A shock base sits this far above its wheel's centre.
constexpr point above_wheel{0, -4};

bool is_ground(const body& other) {
  return other.is(object_type::floor) || other.is(object_type::bridge) ||
         other.is(object_type::obstacle);
}

}  // namespace

car_rig::car_rig(car_base& owner, const by_id<ref<image>, 2>& wheels)
    : gas_multiplier(constants::gas_multipliers[owner.record().tank]),
      engine_multiplier(constants::engine_multipliers[owner.record().engine]),
      car_(owner),
      world_(owner.platform.physics()) {
  car_.debug_log("Car has engine {} and tank {}", car_.record().engine, car_.record().tank);
  add_chassis();
  for (const int slot : both_axles) add_shock_base(slot);
  for (const int slot : both_axles) add_wheel(slot, wheels[slot]);
  add_rotate_bases(30);
}

void car_rig::add_chassis() {
  const chassis_shape& shape = chassis_shapes[car_.id];
  const double scale = car_.options.scale;

  body_def def{
      .type = object_type::car,
      .fixtures = {{.shape = box_shape{{10, 10}, {0, shape.sensor_y}}, .is_sensor = true}}};
  for (std::vector<point> corners : shape.solids) {
    for (point& corner : corners) corner = corner * scale;
    def.fixtures.push_back({.shape = polygon_shape{std::move(corners)},
                            .density = 50 / shape.density_divisor,
                            .friction = 0.5,
                            .bounce = 0.5,
                            .filter = never_with_own_parts});
  }

  car_.everything->set_position(content_centre);
  car_.everything->set_scale(scale);
  chassis = world_.add_body(*car_.everything, def);
  chassis.set_angular_damping(5);
  chassis.on_collision(car_, [this](const collision_event& contact) { test_ground(contact); });
  car_.debug_log("Mass: {}", chassis.mass());
}

void car_rig::add_shock_base(int slot) {
  axle& own = axles_[slot];
  // A mount at {-40, 20} with a scale of 0.5 gives the offset {-20, 10}, and the shock base lies
  // at {-20, 6} from the chassis centre. `add_wheel` and `rotate_to_zero` reuse the offset.
  own.offset = car_.parts().wheel(slot).at * car_.options.scale;
  const point at = car_.everything->position() + own.offset + above_wheel;
  own.shock_base = add_unseen_box({10, 17}, at,
                                  {.density = slot == 1 ? 5.0 : 15.0,
                                   .friction = 0,
                                   .bounce = 0,
                                   .filter = never_with_own_parts});
  world_.add_piston_joint(chassis, own.shock_base, at + point{0, 5}, {0, 1}).set_limits(0, 3);
}

void car_rig::add_wheel(int slot, const ref<image>& picture) {
  axle& own = axles_[slot];
  const constants::wheel_mount& mount = car_.parts().wheel(slot);
  car_.insert(picture);
  picture->set_scale(car_.options.scale);
  picture->set_position(car_.everything->position() + own.offset);

  // A little smaller than the picture, so that the tyre seems to press into the ground.
  const circle_shape tyre{mount.diameter() / 2 * car_.options.scale * 0.95};
  // The density falls with the square of the mount's scale: 2 gives 0.25. That offsets the
  // fourfold area of a tyre twice as wide, so a larger wheel need not be heavier.
  own.wheel = world_.add_body(*picture, {.type = object_type::car,
                                         .fixtures = {{.shape = tyre,
                                                       .density = 1 / (mount.scale * mount.scale),
                                                       .friction = 10,
                                                       .bounce = 0,
                                                       .filter = never_with_own_parts}}});
  own.pivotJoint = world_.add_pivot_joint(own.shock_base, own.wheel, picture->position());
  own.pivotJoint.enable_motor(50);
}

// Each weight lies at one wheel and swings around the other.
void car_rig::add_rotate_bases(double swing) {
  for (const int slot : both_axles) {
    axle& own = axles_[slot];
    if (own.rotate_base) own.rotate_base.object()->destroy();
    own.rotate_base =
        add_unseen_box({20, 20}, own.wheel.object()->position(),
                       {.density = 10, .friction = 0, .bounce = 0, .filter = {.mask_bits = 0}});
    // 3 - slot is the other wheel: 1 gives 2 and 2 gives 1. Both wheels must therefore exist
    // before the first call.
    const point other_wheel = axles_[3 - slot].wheel.object()->position();
    world_.add_pivot_joint(chassis, own.rotate_base, other_wheel).set_limits(-swing, swing);
  }
}

body car_rig::add_unseen_box(extent size, point at, const fixture_def& fixture) {
  const auto box = car_.add_rectangle(size, white, at);
  box->visible = false;
  return world_.add_body(*box, {.fixtures = {fixture}});
}

// The end of a contact says nothing: the sensor passes from one piece of ground to the next all
// the time. The car counts as flying when it is far from the last piece a moment after touching it.
void car_rig::test_ground(const collision_event& contact) {
  if (contact.phase != collision_phase::began || contact.own_fixture != ground_sensor) return;
  if (!is_ground(contact.other)) return;
  if (is_on_floor != true) car_.debug_log("Is on floor");
  is_on_floor = true;

  // The height is copied now, because the check runs 75 ms after this event. With a floor at y 300
  // and the car at 242 by then, the gap of 58 exceeds 55 and the car counts as flying; over a
  // bridge, with 60, it would not.
  const double ground_y = contact.other.position().y;
  const double reach = contact.other.is(object_type::bridge) ? 60 : 55;
  ground_check_ = car_.after(75ms, [=, this] {
    const double gap = std::abs(car_.everything->y - ground_y);
    if (gap <= reach) return;
    car_.debug_log("{} from the ground: not on floor", gap);
    is_on_floor = false;
  });
}

// A slow car gets a stronger kick, forwards as well, so that it can always hop over an obstacle.
void car_rig::jump() const {
  car_.game.sounds.play_sound(sound_id::moto_jump);
  // The impulse is {40, -195} at rest, {0, -145} at a speed of 200 and {0, -120} from 300 on;
  // negative y points up. The sign of the speed is dropped, so a car rolling backwards is kicked
  // like one going forwards.
  const double speed = std::abs(chassis.linear_velocity().x);
  const double slowness = std::max(0.0, 200 - speed);
  chassis.apply_linear_impulse({0.2 * slowness, 0.25 * std::min(0.0, speed - 300) - 120},
                               car_.everything->position() + point{5 + 0.02 * slowness, 0});
}

void car_rig::reset_wheels() {
  for (const axle& each : axles_) each.pivotJoint.set_motor_speed(0);
  add_rotate_bases(25);
}

// The offsets hold for a level chassis, so its rotation goes to 0 along with the parts' places. A
// wheel keeps its turn, being free to spin on its pivot.
void car_rig::rotate_to_zero() {
  car_.everything->rotation = 0;
  for (const axle& each : axles_) {
    for (const body& part : {each.wheel, each.shock_base, each.rotate_base}) {
      if (part) part.object()->set_position(car_.everything->position() + each.offset);
    }
    // Left tilted, these two would wrench the chassis round again through their joints.
    for (const body& part : {each.shock_base, each.rotate_base}) {
      if (part) part.object()->rotation = 0;
    }
  }
}

// The parts are joined, so one that kept its speed would drag the others along again.
void car_rig::halt() const {
  for (const axle& each : axles_) {
    for (const body& part : {chassis, each.wheel, each.shock_base, each.rotate_base}) {
      part.set_linear_velocity({});
      part.set_angular_velocity(0);
    }
  }
}

}  // namespace zumbelo
