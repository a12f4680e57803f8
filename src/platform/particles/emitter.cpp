/*
 * Turns emission rates into whole particles frame by frame and keeps them in batches, one for each
 * pair of type and group in use. `start` and `stop` only set or clear the streams' clocks;
 * `advance` does the work in a fixed order: age the old particles, emit new ones, drop empty
 * batches, then report endings. Types are looked up by name at each emission, so a stream may be
 * attached before its type exists.
 */
#include "platform/particles/emitter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/group.hpp"
#include "platform/geometry.hpp"
#include "platform/particles/particle_batch.hpp"
#include "platform/particles/particle_system.hpp"

namespace zumbelo {
namespace {

// Two points are mapped into the batch, the emitter's origin and one just above it, so the
// direction includes the turning of the groups between. The scale is the emitter's own and leaves
// out theirs; `std::abs` keeps a mirrored emitter from making it negative.
nozzle as_seen_from(const display_object& batch, const emitter& source) {
  const affine to_batch = batch.to_content().inverse() * source.to_content();
  const point position = to_batch * point{};
  return {.position = position,
          .direction = angle_between(position, to_batch * point{0, -1}) + 90,
          .scale = std::abs(source.scale_y)};
}

}  // namespace

emitter::emitter(runtime& owner_platform, std::string name)
    : display_object(owner_platform), name_(std::move(name)) {}

// The new stream has no clock, so even a running emission of this type rests until the next
// `start`; particles already born stay.
void emitter::attach(const std::string& type_name, emission how) {
  detach(type_name);
  streams_.push_back({.type_name = type_name, .how = how});
}

void emitter::detach(const std::string& type_name) {
  std::erase_if(streams_, [&](const stream& flow) { return flow.type_name == type_name; });
}

void emitter::set_rate(const std::string& type_name, double new_rate) {
  const auto found = std::ranges::find(streams_, type_name, &stream::type_name);
  if (found != streams_.end()) found->how.rate = new_rate;
}

void emitter::start() {
  for (stream& flow : streams_) flow.elapsed = 0ms;
}

// Leaves the clocks alone and ignores delay and duration; a rate of 12.9 gives 12.
void emitter::burst() {
  for (const stream& flow : streams_) emit(flow.type_name, static_cast<int>(flow.how.rate));
}

void emitter::stop() {
  for (stream& flow : streams_) flow.elapsed.reset();
}

bool emitter::is_emitting() const {
  return std::ranges::any_of(streams_, [](const stream& flow) { return flow.elapsed.has_value(); });
}

void emitter::clear_particles() {
  for (const auto& batch : std::exchange(batches_, {})) batch->destroy();
}

int emitter::particle_count() const {
  std::size_t count = 0;
  for (const auto& batch : batches_) count += batch->particles().size();
  return static_cast<int>(count);
}

void emitter::advance() {
  std::vector<point> endings;
  for (const auto& batch : batches_) batch->advance(endings);
  // After the ageing, so that newborn particles are not moved on in their first frame.
  for (stream& flow : streams_) emit(flow.type_name, take_due(flow));
  drop_idle_batches();

  // Last, and on a copy, because the listener may do anything to this emitter.
  if (endings.empty() || !on_particle_end) return;
  const auto listener = on_particle_end;
  for (const point at : endings) {
    if (!is_destroyed()) platform.guard([&] { listener(at); });
  }
}

void emitter::drop_idle_batches() {
  // An empty batch of a running emitter stays, to keep its place among its siblings, unless its
  // type is now drawn somewhere else.
  const bool idle = !is_emitting();
  for (const auto& batch : batches_) {
    const bool moved = batch->parent() != home_of(batch->type());
    if ((idle || moved) && batch->particles().empty()) batch->destroy();
  }
  // Also forgets batches that something else has destroyed.
  std::erase_if(batches_, [](const auto& batch) { return batch->is_destroyed(); });
}

// Counts only the part of the frame inside the emission window. With a delay of 50 ms, a long
// duration and a rate of 350, a step from 40 to 60 ms covers 10 ms, or 3.5 particles: 3 are due
// and 0.5 stays owed.
int emitter::take_due(stream& flow) const {
  if (!flow.elapsed) return 0;
  const milliseconds before = *flow.elapsed;
  const milliseconds now = before + frame_time;
  const milliseconds end = flow.how.delay + flow.how.duration;
  const std::chrono::duration<double> open = std::min(now, end) - std::max(before, flow.how.delay);
  flow.owed += std::max(open.count(), 0.0) * std::max(flow.how.rate, 0.0);

  flow.elapsed = now;
  // The microsecond makes up for rounding, which could otherwise add a frame. A looping stream
  // starts again at 0, delay included.
  if (now + 1us >= end) flow.elapsed = loops ? std::optional(milliseconds(0)) : std::nullopt;

  // Sums of frame times are not exact, and 350 a second for 100 ms must still be 35.
  const int due = static_cast<int>(flow.owed + 1e-6);
  // May leave a tiny debt: 34.9999999 owed gives 35 and keeps -0.0000001.
  flow.owed -= due;
  return due;
}

void emitter::emit(const std::string& type_name, int count) {
  if (count <= 0 || is_destroyed()) return;
  const auto type = platform.particles().find_type(type_name);
  particle_batch* batch = type ? batch_for(type) : nullptr;
  if (!batch) return;
  const nozzle from = as_seen_from(*batch, *this);
  for (int i = 0; i < count; ++i) {
    batch->add(particle::born(*type, from, platform.particles().random()));
  }
}

particle_batch* emitter::batch_for(const std::shared_ptr<const particle_type>& type) {
  group* const home = home_of(*type);
  if (!home) return nullptr;

  // The type is compared by address, so one redefined under the same name gets a new batch, while
  // the old batch plays out with the old type, which it keeps alive.
  const auto found = std::ranges::find_if(batches_, [&](const auto& batch) {
    return &batch->type() == type.get() && batch->parent() == home;
  });
  if (found != batches_.end()) return found->get();

  auto made = std::make_shared<particle_batch>(platform, type);
  // Beside their emitter particles are drawn at its depth; in any other group, on top.
  const auto place = std::ranges::find(home->children(), this, &ref<display_object>::get);
  home->insert_at(static_cast<std::size_t>(place - home->children().begin()), made);
  return batches_.emplace_back(std::move(made)).get();
}

group* emitter::home_of(const particle_type& type) const {
  const auto wanted = type.parent.lock();
  return wanted && !wanted->is_destroyed() ? wanted.get() : parent();
}

}  // namespace zumbelo
