/*
 * Places groups of balloons and bubbles along the track and handles what happens when the car
 * meets them. Each member is a pooled image with a physics body, watched through a weak reference
 * so that `tidy_up` can drop those left behind as well as those already popped. Collisions lead to
 * `pop`, which shows a burst, plays a sound and fades the member out before destroying it. An
 * active `transition` on a member marks it as popping, and further contacts are then ignored.
 */
#include "race/track/clusters.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/sprite.hpp"
#include "platform/geometry.hpp"

namespace zumbelo {
namespace {

/// The burst of white where something has popped.
class splash : public base_object {
 public:
  explicit splash(context& owner) : base_object(owner) {
    sheet_layout sheet{.size = {62, 318}};
    for (const double top : {130, 66, 258, 2, 194}) sheet.frames.push_back({2, top, 62, top + 60});
    // The frames were pushed out of order, and this sequence plays them from the top of the sheet
    // down: frames 4, 2, 1, 5 and 3 start at 2, 66, 130, 194 and 258.
    const std::vector<sprite_sequence> burst{{"1", {4, 2, 1, 5, 3}, 225ms, 1}};
    picture_ = add_item<sprite>("splash", *this, world_image("white_splash"), sheet, burst);
  }

  // Resets the sequence, both alphas and the scale, because a recycled splash comes back faded
  // out. `then` runs after 250 ms, when the 225 ms animation is over.
  void play(double scale, std::function<void()> then) {
    picture_->set_sequence("1");
    picture_->play();
    picture_->alpha = 1;
    set_scale(scale - 0.2);
    alpha = 0.75;
    transition = tween_to({.time = 100ms, .scale = scale, .alpha = 1});
    picture_->transition = picture_->tween_to(
        {.time = 100ms, .delay = 150ms, .alpha = 0, .on_complete = std::move(then)});
  }

 private:
  ref<sprite> picture_;
};

bool is_popping(const image& member) {
  return member.transition.is_active();
}

}  // namespace

void clusters::add_balloons(point anchor) {
  // `last_balloon_x_` starts at zero, which also keeps the first 1000 units of the track free.
  if (anchor.x - last_balloon_x_ <= balloon_room) return;
  last_balloon_x_ = anchor.x;
  const int last = race_.random().between(3, 7);
  const auto in_a_row = static_cast<int>(std::ceil(std::sqrt(last)));
  // `last` is included, so a draw of 7 makes 8 balloons, in rows of 3, 3 and 2. Each row is 50
  // higher than the one before, with its columns 5 closer together.
  for (int i = 0; i <= last; ++i) {
    const int row = i / in_a_row;
    add_balloon(anchor + point{(i % in_a_row - 1) * (45 - 5 * row), -50 * row - 5 * i - 80});
  }
}

void clusters::add_bubbles(point anchor) {
  // Bubbles do not update `last_balloon_x_`, so they hold off no later cluster.
  if (anchor.x - last_balloon_x_ <= bubble_room) return;
  for (int i = 0, last = race_.random().between(4, 7); i <= last; ++i) {
    // Every second bubble sits 50 higher, which makes a zigzag.
    add_bubble(anchor + point{37.5 * i, -50 * (i % 2) - race_.random().between(1, 10)}, anchor.y);
  }
}

void clusters::tidy_up() {
  for (const auto& held : members_) {
    const auto member = held.lock();
    if (!member || member->x >= race_.chassis().x - 500) continue;
    race_.debug_log("remove old {}", kind_of(*member));
    member->destroy();
  }
  // A pass of its own, since erasing inside the loop would invalidate its iterators.
  std::erase_if(members_, [](const auto& member) { return member.is_stale(); });
}

std::string_view clusters::kind_of(const image& member) const {
  // Reads the parent layer, so it has to be called before the member is destroyed.
  return member.parent() == race_.layer.balloons.get() ? "balloon" : "bubble";
}

ref<image> clusters::add_member(group& layer, std::string_view kind, double scale, point at) {
  const element_variant& look = race_.random().pick(element_named(kind).variants);
  auto member = race_.add_item(race_.pool.pooled_image(layer, look.image, look.size, at));
  member->set_scale(scale);
  members_.emplace_back(member);
  return member;
}

void clusters::add_balloon(point at) {
  const double scale = race_.random().between(120, 140) / 100.0;
  image& balloon = *add_member(*race_.layer.balloons, "balloon", scale, at);
  balloon.rotation = race_.random().between(1, 360);

  // The shapes grow with the picture. Dividing the density by the scale makes the mass grow in
  // proportion to the scale and not to its square: at 1.3 the area is 1.69 times as large, the
  // mass 1.3 times.
  body_def def{.type = object_type::balloon, .fixtures = {}};
  for (std::vector<point>& corners : obstacle_shapes("balloon")) {
    for (point& corner : corners) corner = corner * scale;
    def.fixtures.push_back({.shape = polygon_shape{std::move(corners)},
                            .density = 0.15 / scale,
                            .friction = 0.75,
                            .bounce = 0.5});
  }
  const body skin = race_.platform.physics().add_body(balloon, def);
  skin.set_gravity_scale(0.5);
  skin.set_linear_damping(0.6);
  skin.set_angular_damping(2);
  // Positive y points down, so the balloon sets off towards the ground.
  skin.set_linear_velocity({0, 200});
  skin.on_post_collision(balloon,
                         [this, &balloon](const auto& contact) { squeeze(balloon, contact); });
}

// A balloon bursts only when the car presses it against the ground, and kicks the car on.
void clusters::squeeze(image& balloon, const post_collision_event& contact) {
  if (!contact.other.is(object_type::car) || contact.force <= 8 || is_popping(balloon)) return;
  race_.debug_log("Force:{}", contact.force);
  const point centre = balloon.position();
  // The point lies 50 past the balloon's centre on the side away from the car. Unless the ray to
  // it hits the floor, the balloon is merely being pushed and stays whole.
  const point beyond = centre + rotated({50, 0}, angle_between(contact.other.position(), centre));
  const auto is_floor = [](const ray_hit& hit) { return hit.target.is(object_type::floor); };
  if (std::ranges::none_of(race_.platform.physics().ray_cast(centre, beyond), is_floor)) return;

  // The kick waits for the fade to end and then replaces the car's velocity: about 600 forwards
  // and 400 up.
  pop(balloon, sound_families::balloon_pop, [this] {
    const int forwards = race_.random().between(600, 610);
    race_.rig().chassis.set_linear_velocity({forwards, -race_.random().between(400, 410)});
  });
}

void clusters::add_bubble(point at, double anchor_y) {
  const double scale = race_.random().between(70, 120) / 100.0;
  image& bubble = *add_member(*race_.layer.bubbles, "bubbles", scale, at);
  const body film = race_.platform.physics().add_body(
      bubble,
      {.type = object_type::bubble,
       .fixtures = {{.shape = circle_shape{25 * scale}, .friction = 0, .is_sensor = true}}});
  film.set_gravity_scale(0);
  drift(bubble, anchor_y, 10ms);

  // `rig.fog` counts the contacts between the car and all bubbles, `collision_count` those of this
  // one. Say two parts of the car are inside, so both are 2. When one leaves with the bubble more
  // than 25 behind it, both drop to 1; the remaining 1 is then taken off `fog` and the bubble
  // pops. Ends of contact that arrive later are skipped, so nothing is subtracted twice.
  film.on_collision(bubble, [this, &bubble, collision_count = 0](const auto& contact) mutable {
    if (!contact.other.is(object_type::car) || is_popping(bubble)) return;
    car_rig& rig = race_.rig();
    const int change = contact.phase == collision_phase::began ? 1 : -1;
    rig.fog += change;
    collision_count += change;
    if (bubble.x < contact.other.position().x - 25) {
      rig.fog -= collision_count;
      pop(bubble, sound_families::bubble);
    }
    // Two contacts give a damping of 1.4; none switches it off.
    rig.chassis.set_linear_damping(rig.fog > 0 ? 1 + 0.2 * rig.fog : 0);
  });
}

void clusters::drift(image& bubble, double anchor_y, milliseconds delay) {
  bubble.timer = bubble.after(delay, [this, &bubble, anchor_y] {
    random_source& random = race_.random();
    // With an anchor at 300, a bubble above 235 always sinks and one below 305 always rises; in
    // between a coin decides.
    const bool sinks = (random.coin_toss() && bubble.y <= anchor_y + 5) || bubble.y < anchor_y - 65;
    const int leftwards = random.between(20, 25);
    race_.platform.physics().body_of(bubble).set_linear_velocity(
        {-leftwards, (sinks ? 1 : -1) * random.between(20, 40) / 10.0});
    // Schedules the next change of course itself, so the bubble wanders on until its timer goes.
    drift(bubble, anchor_y, milliseconds(random.between(2000, 2500)));
  });
}

void clusters::pop(image& member, sound_family sounds, std::function<void()> then) {
  show_pop(member.position(), member.scale_x);
  race_.app.sounds.play_sound(zumbelo::member(sounds, race_.random().between(1, 3)));
  // Destroying at the end of the tween also keeps the body in the world while the collision that
  // caused the pop is being handled.
  member.transition = member.tween_to({.time = 100ms,
                                       .scale = 1.2 * member.scale_x,
                                       .alpha = 0,
                                       .on_complete = [this, &member, then = std::move(then)] {
                                         race_.debug_log("Remove poped {}", kind_of(member));
                                         member.destroy();
                                         if (then) then();
                                       }});
}

void clusters::show_pop(point at, double scale) {
  auto burst = race_.pool.take_recycled<splash>("pop");
  if (!burst) {
    race_.debug_log("Create new pop");
    burst = race_.add_item<splash>({}, *race_.layer.balloons);
  }
  // Inserted anew even when recycled, so that the burst returns to the balloon layer.
  race_.layer.balloons->insert(burst);
  burst->set_position(at);
  burst->play(scale, [this, burst] { race_.pool.recycle("pop", burst); });
}

}  // namespace zumbelo
