#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.hpp"
#include "platform/particles/particle_type.hpp"

namespace zumbelo {

class particle_batch;

/// How an emitter gives off one type of particle.
struct emission {
  /// Particles a second, or all at once in a `burst`.
  double rate = 0;
  milliseconds duration = 1s;
  /// Before each period of `duration`.
  milliseconds delay = 0ms;
};

/// An unseen display object that gives off particles. It points up at rotation 0, and its own
/// scale applies to their size, speed and spread. They go when it is destroyed.
class emitter final : public display_object {
 public:
  emitter(runtime& platform, std::string name);

  const std::string& name() const { return name_; }

  /// Gives off a type of the particle system, in place of an earlier emission of the same type.
  void attach(const std::string& type_name, emission how);
  void detach(const std::string& type_name);
  void set_rate(const std::string& type_name, double rate);

  /// Emits for each type's duration, counted from now; a looping emitter goes on until `stop`.
  void start();
  /// Gives off each type's `rate` particles at once.
  void burst();
  /// The particles that are under way live on.
  void stop();
  bool is_emitting() const;

  void clear_particles();
  int particle_count() const;

  /// One frame has passed; the particle system calls this.
  void advance();

  std::optional<bounds> local_bounds() const override { return std::nullopt; }

  bool loops = false;
  /// For the game: the rate to return to when it varies the emission.
  std::optional<double> rate;
  /// Hears where a particle's life ended, in the coordinates of the group it was drawn in.
  std::function<void(point)> on_particle_end;

 private:
  struct stream {
    std::string type_name;
    emission how;
    /// Absent while not emitting.
    std::optional<milliseconds> elapsed;
    /// The fraction of a particle left over from earlier frames.
    double owed = 0;
  };

  void release() override { clear_particles(); }
  void drop_idle_batches();
  int take_due(stream& flow) const;
  void emit(const std::string& type_name, int count);
  particle_batch* batch_for(const std::shared_ptr<const particle_type>& type);
  group* home_of(const particle_type& type) const;

  std::string name_;
  std::vector<stream> streams_;
  std::vector<ref<particle_batch>> batches_;
};

}  // namespace zumbelo
