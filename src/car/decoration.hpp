#pragma once

#include "core/base_object.hpp"
#include "core/progress/placement.hpp"
#include "platform/display/image.hpp"

namespace zumbelo {

class emitter;

inline constexpr int badge_decoration = 6;
inline constexpr int bubbles_decoration = 7;
inline constexpr int unicorn_decoration = 8;

/// In a race these ride on a body of their own, so that their particles stay behind on the track.
constexpr bool trails_particles(int decoration_id) {
  return decoration_id == bubbles_decoration || decoration_id == unicorn_decoration;
}

struct decoration_options {
  bool show_shadow = false;
  /// Where particles are drawn, if this is the scene's first decoration of its kind.
  std::weak_ptr<group> particle_parent;
  /// Of the particles.
  double scale = 1;
};

/// One of the twenty toys that a car can wear, with its lights, particles or waving cloth.
class decoration : public base_object {
 public:
  decoration(context& owner, int decoration_id, decoration_options options = {});

  const int id;
  /// Of the pictures, without shadow and particles.
  extent size;
  ref<image> shadow;
  /// Unseen, and shaped like the decoration.
  ref<group> touch;

  /// Puts it on its mount on that car, or where it was dropped when it has none.
  void place_on_car(int car_id, const placement& entry);
  /// From now on its particles are drawn in that group, or inside it when there is none.
  void draw_particles_in(std::weak_ptr<group> parent);

 private:
  void on_destroy() override;

  void add_looks();
  ref<image> add_picture(std::string_view name, extent drawn_size, point at = {});
  void add_police_light();
  void flash(const ref<image>& coming, const ref<image>& going);
  void add_bubble_bottle();
  void add_taxi_sign();
  void add_emergency_light(std::string_view name);
  void add_rocket(std::string_view name, double height, double fire_width, point fire_at);
  void pulse(image& part, tween spec);
  void add_particles(int kind, group& parent);
  void add_shadow();
  void add_touch_area();

  decoration_options options_;
  ref<emitter> particles_;
  slot& flash_ = own_transition("flash");
  slot& pulse_ = own_transition("pulse");
};

/// Makes a decoration on top of `parent`.
ref<decoration> new_decoration(context& game, group& parent, int id,
                               decoration_options options = {});

/// A stick with flag 1 to 5 waving from it.
void add_waving_flag(group& parent, int flag_number);

/// The path of "decoration_" + name + ".png".
std::string decoration_image(std::string_view name);

}  // namespace zumbelo
