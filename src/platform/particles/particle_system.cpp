/*
 * Keeps the named types and emitters and passes each frame on to the emitters. These are held
 * weakly, so `emitters()` filters out the ones that are gone and hands out strong references;
 * look-up, deletion and the frame step all go through it.
 */
#include "platform/particles/particle_system.hpp"

#include "platform/display/group.hpp"

namespace zumbelo {

// The inverted seed keeps this source from starting on the same number as one that uses the plain
// seed.
particle_system::particle_system(runtime& platform)
    : platform_(platform), random_(~platform.options().seed) {}

// Makes a new object instead of overwriting the old one, which live batches still hold: their
// particles finish under the old values.
void particle_system::create_type(const std::string& name, particle_type type) {
  types_[name] = std::make_shared<particle_type>(std::move(type));
}

std::shared_ptr<particle_type> particle_system::find_type(const std::string& name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second;
}

ref<emitter> particle_system::create_emitter(const std::string& name,
                                             const emitter_options& options) {
  // This comes first because `find_emitter` returns the oldest match and would go on finding the
  // old emitter.
  delete_emitter(name);
  auto made = platform_.stage().add<emitter>(name);
  made->set_position(options.position);
  made->rotation = options.direction;
  made->loops = options.loops;
  std::erase_if(emitters_, [](const auto& held) { return held.expired(); });
  emitters_.push_back(made);
  return made;
}

ref<emitter> particle_system::find_emitter(const std::string& name) const {
  for (const auto& each : emitters()) {
    if (each->name() == name) return each;
  }
  return nullptr;
}

std::vector<ref<emitter>> particle_system::emitters() const {
  std::vector<ref<emitter>> alive;
  for (const auto& held : emitters_) {
    if (auto each = held.lock(); each && !each->is_destroyed()) alive.push_back(std::move(each));
  }
  return alive;
}

void particle_system::start_emitter(const std::string& name) const {
  if (const auto found = find_emitter(name)) found->start();
}

void particle_system::stop_emitter(const std::string& name) const {
  if (const auto found = find_emitter(name)) found->stop();
}

void particle_system::delete_emitter(const std::string& name) const {
  if (const auto found = find_emitter(name)) found->destroy();
}

void particle_system::clean_up() {
  for (const auto& each : emitters()) each->destroy();
  emitters_.clear();
  types_.clear();
  wake_up();
}

void particle_system::advance() {
  if (frozen_) return;
  // The list is a copy, so a listener may make or destroy emitters meanwhile; a new one gets its
  // first frame next time.
  for (const auto& each : emitters()) each->advance();
}

}  // namespace zumbelo
