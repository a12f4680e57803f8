#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/particles/emitter.hpp"
#include "platform/particles/particle_type.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {

struct emitter_options {
  point position;
  /// Degrees clockwise from straight up.
  double direction = 0;
  bool loops = false;
};

/// Particle types and emitters by name. A name that is unknown, or gone, is harmless everywhere.
class particle_system {
 public:
  explicit particle_system(runtime& platform);

  /// Defines a type, in place of any of that name.
  void create_type(const std::string& name, particle_type type);
  /// Null when there is none. A change of speed, tint or image holds for particles born later.
  std::shared_ptr<particle_type> find_type(const std::string& name) const;
  void delete_type(const std::string& name) { types_.erase(name); }

  /// Makes an emitter in place of any of that name. It stands on the stage until it is inserted
  /// elsewhere, and its name is free again once it is destroyed, also together with its parent.
  ref<emitter> create_emitter(const std::string& name, const emitter_options& options = {});
  /// Null when there is none.
  ref<emitter> find_emitter(const std::string& name) const;
  /// In the order they were made.
  std::vector<ref<emitter>> emitters() const;
  int emitter_count() const { return static_cast<int>(emitters().size()); }

  void start_emitter(const std::string& name) const;
  void stop_emitter(const std::string& name) const;
  /// Its particles go with it.
  void delete_emitter(const std::string& name) const;

  void freeze() { frozen_ = true; }
  void wake_up() { frozen_ = false; }
  bool is_frozen() const { return frozen_; }

  /// Deletes every emitter, particle and type, and wakes up.
  void clean_up();

  /// One frame has passed.
  void advance();

  /// The particles' own, so that adding an effect never changes the course of a game.
  random_source& random() { return random_; }

 private:
  runtime& platform_;
  random_source random_;
  std::map<std::string, std::shared_ptr<particle_type>> types_;
  std::vector<std::weak_ptr<emitter>> emitters_;
  bool frozen_ = false;
};

}  // namespace zumbelo
