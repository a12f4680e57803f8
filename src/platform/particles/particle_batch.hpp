#pragma once

#include <map>
#include <vector>

#include "platform/display/display_object.hpp"
#include "platform/particles/particle.hpp"

namespace zumbelo {

/// The live particles of one emitter and type, drawn as one object. It has no bounds, so it takes
/// no touches and never changes the size of its group.
class particle_batch final : public display_object {
 public:
  particle_batch(runtime& platform, std::shared_ptr<const particle_type> type);

  const particle_type& type() const { return *type_; }
  const std::vector<particle>& particles() const { return particles_; }

  void add(particle born);
  /// One frame has passed. Adds to `endings` the places where particles' lives ended.
  void advance(std::vector<point>& endings);

  std::optional<bounds> local_bounds() const override { return std::nullopt; }
  void draw(painter& with) const override;

 private:
  void release() override { particles_.clear(); }
  texture* picture_for(const std::string& path);
  void remove_off_screen();
  void wrap_into(const bounds& area);

  std::shared_ptr<const particle_type> type_;
  std::vector<particle> particles_;
  std::map<std::string, std::shared_ptr<texture>> pictures_;
};

}  // namespace zumbelo
