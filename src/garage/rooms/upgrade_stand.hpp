#pragma once

#include "core/base_object.hpp"

namespace zumbelo {

/// An engine or a tank on the desk. The one that the car carries glows and floats.
class upgrade_stand : public base_object {
 public:
  /// `name` is the picture's, within the garage's folder; `at` is its centre in the stand.
  upgrade_stand(context& owner, std::string_view name, extent size, point at, double shadow_y);

  void glow(bool on);

  /// What floats: the picture and its glow.
  const ref<group> part = add_layer("part");
  /// The engine shop's trembling of the part.
  slot& shaking = own_transition("engine");

 private:
  void select();
  void unselect();

  ref<image> glow_;
  ref<image> shadow_;
  slot& glowing_ = own_transition("glow");
  slot& floating_ = own_transition("float");
  slot& shadow_pulse_ = own_transition("shadow_alpha");
};

}  // namespace zumbelo
