/*
 * Turns Box2D's contact callbacks into events that listeners get after the step. Each callback
 * becomes up to two entries, one from the point of view of either body, and `deliver` hands them
 * out in the order they were queued. Entries share ownership of both body states, so an event
 * stays readable after its bodies are gone.
 */
#include "platform/physics/contact_queue.hpp"

#include <box2d/b2_contact.h>

#include <algorithm>

#include "platform/physics/body_state.hpp"

namespace zumbelo {

void contact_queue::BeginContact(b2Contact* contact) {
  add_collision(collision_phase::began, *contact->GetFixtureA(), *contact->GetFixtureB());
  add_collision(collision_phase::began, *contact->GetFixtureB(), *contact->GetFixtureA());
}

void contact_queue::EndContact(b2Contact* contact) {
  add_collision(collision_phase::ended, *contact->GetFixtureA(), *contact->GetFixtureB());
  add_collision(collision_phase::ended, *contact->GetFixtureB(), *contact->GetFixtureA());
}

void contact_queue::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  float force = 0;
  // A contact can push at two points, and the stronger one counts: impulses of 0.5 and 2 give a
  // force of 2.
  for (int i = 0; i < impulse->count; ++i) force = std::max(force, impulse->normalImpulses[i]);
  add_post_collision(force, *contact->GetFixtureA(), *contact->GetFixtureB());
  add_post_collision(force, *contact->GetFixtureB(), *contact->GetFixtureA());
}

void contact_queue::add_collision(collision_phase phase, b2Fixture& own, b2Fixture& other) {
  body_state& target = body_state::of(own);
  // Without listeners nothing is queued. `body_state::remove` clears them before it destroys the
  // body, so of two touching bodies the surviving one alone can hear of the end.
  if (target.collisions.empty()) return;
  entries_.push_back({target.shared_from_this(),
                      collision_event{phase, body(body_state::of(other).shared_from_this()),
                                      static_cast<int>(own.GetUserData().pointer)}});
}

void contact_queue::add_post_collision(double force, b2Fixture& own, b2Fixture& other) {
  body_state& target = body_state::of(own);
  if (target.post_collisions.empty()) return;
  entries_.push_back({target.shared_from_this(),
                      post_collision_event{body(body_state::of(other).shared_from_this()), force}});
}

void contact_queue::deliver(runtime& platform) {
  // A listener that destroys a body ends further contacts.
  while (!entries_.empty()) {
    // Destroying a body in a listener calls `EndContact`, which appends to `entries_`; the swap
    // keeps that from disturbing the loop below.
    std::swap(entries_, delivered_);
    for (const auto& [target, event] : delivered_) {
      if (const auto* collision = std::get_if<collision_event>(&event)) {
        target->collisions.notify(platform, *collision);
      } else {
        target->post_collisions.notify(platform, std::get<post_collision_event>(event));
      }
    }
    delivered_.clear();
  }
}

}  // namespace zumbelo
