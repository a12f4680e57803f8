/*
 * Runs the simulation and owns the list of body states. Before a step or a ray cast, `sync_bodies`
 * carries the game's own moves into Box2D; after a step the results go back to the objects, and
 * then the queued contacts reach their listeners. A removed body stays in the list as a state
 * without an object until the next sync or `stop`.
 */
#include "platform/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/display/display_object.hpp"
#include "platform/geometry.hpp"
#include "platform/physics/body_state.hpp"
#include "platform/physics/contact_queue.hpp"
#include "platform/physics/fixtures.hpp"
#include "platform/physics/joint_state.hpp"
#include "platform/physics/physics_units.hpp"

namespace zumbelo {
namespace {

constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

struct hit_collector final : b2RayCastCallback {
  float ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2& /*normal*/,
                      float /*fraction*/) override {
    hits.push_back({body(body_state::of(*fixture).shared_from_this()), to_units(at)});
    // Returning 1 leaves the ray at full length; returning the fraction would cut it at this hit
    // and lose those further on.
    constexpr float go_on_to_the_end = 1;
    return go_on_to_the_end;
  }

  std::vector<ray_hit> hits;
};

}  // namespace

struct physics_world::parts {
  explicit parts(runtime& owner) : platform(owner) {
    world.SetAllowSleeping(false);
    world.SetContactListener(&contacts);
  }

  void sync_bodies() {
    std::erase_if(bodies, [](const auto& held) { return !held->object(); });
    for (const auto& held : bodies) held->synced();
  }

  runtime& platform;
  // Declared before `world`, so that it outlives the world that points to it.
  contact_queue contacts;
  b2World world{{0, 9.8f}};
  std::vector<std::shared_ptr<body_state>> bodies;
};

physics_world::physics_world(runtime& platform) : parts_(std::make_unique<parts>(platform)) {}

physics_world::~physics_world() {
  // Handles held by the game can outlive the world; this leaves them empty instead of pointing
  // into freed memory.
  for (const auto& held : parts_->bodies) held->remove();
}

void physics_world::stop() {
  pause();
  // Walks a copy, so that the loop stays valid even if a removal leads to a change in the list.
  for (const auto& held : std::vector(parts_->bodies)) held->remove();
  parts_->bodies.clear();
}

void physics_world::set_gravity(point gravity) {
  parts_->world.SetGravity(to_vector(gravity));
}

body physics_world::add_body(display_object& object, const body_def& def) {
  if (object.is_destroyed()) return {};
  body_of(object).remove();
  const auto state = std::make_shared<body_state>(parts_->world, object, def);
  parts_->bodies.push_back(state);
  add_fixtures(*state->synced(), def, object);
  return body(state);
}

body physics_world::body_of(const display_object& object) const {
  // Removed states have a null object and so never match.
  const auto found = std::ranges::find(parts_->bodies, &object, &body_state::object);
  return found == parts_->bodies.end() ? body() : body(*found);
}

int physics_world::body_count() const {
  return parts_->world.GetBodyCount();
}

template <class Definition, class... Extra>
joint physics_world::add_joint(const body& a, const body& b, point anchor, Extra... extra) {
  if (!a || !b || a == b) return {};
  Definition def;
  // `Initialize` works out local anchors from where both bodies are now, so the game's latest
  // moves must be synced first.
  def.Initialize(a.state_->synced(), b.state_->synced(), to_metres(anchor), extra...);
  joint made(std::make_shared<joint_state>(joint_state{parts_->world.CreateJoint(&def)}));
  // Both bodies hold the joint, because whichever goes first has to end it.
  a.state_->hold(made);
  b.state_->hold(made);
  return made;
}

joint physics_world::add_pivot_joint(const body& a, const body& b, point anchor) {
  return add_joint<b2RevoluteJointDef>(a, b, anchor);
}

joint physics_world::add_piston_joint(const body& a, const body& b, point anchor, point axis) {
  return add_joint<b2PrismaticJointDef>(a, b, anchor, to_vector(axis));
}

joint physics_world::add_weld_joint(const body& a, const body& b, point anchor) {
  return add_joint<b2WeldJointDef>(a, b, anchor);
}

std::vector<ray_hit> physics_world::ray_cast(point from, point to) {
  // Box2D aborts on a ray without length.
  if (b2Distance(to_metres(from), to_metres(to)) < b2_linearSlop) return {};
  parts_->sync_bodies();
  hit_collector collector;
  parts_->world.RayCast(&collector, to_metres(from), to_metres(to));
  // Box2D reports hits in no particular order.
  std::ranges::stable_sort(collector.hits, {},
                           [&](const ray_hit& hit) { return distance(from, hit.position); });
  return std::move(collector.hits);
}

void physics_world::step() {
  if (!running_) return;
  parts_->sync_bodies();
  // Time advances by a fixed amount per call, however long the frame really took.
  parts_->world.Step(1.0f / frames_per_second, velocity_iterations, position_iterations);
  for (const auto& held : parts_->bodies) held->move_object();
  // Delivery comes last: listeners may add bodies, which would break the loop above, and they see
  // objects already in their new places.
  parts_->contacts.deliver(parts_->platform);
}

}  // namespace zumbelo
