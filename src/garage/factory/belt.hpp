#pragma once

#include <vector>

#include "core/base_object.hpp"

namespace zumbelo {

/// The upper row of belts is further away, and drawn thinner.
enum class belt_style { lower = 1, upper = 2 };

/// A conveyor belt of the factory, which runs towards its own right.
class belt : public base_object {
 public:
  belt(context& owner, belt_style style);

  void animate(milliseconds time, double distance);

 private:
  std::vector<ref<image>> stripes_;
  std::vector<ref<image>> screws_;
};

}  // namespace zumbelo
