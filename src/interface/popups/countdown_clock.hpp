#pragma once

#include "core/base_object.hpp"

namespace zumbelo {

/// A ticking clock whose face fills as its time runs out. `pause` holds it.
class countdown_clock : public base_object {
 public:
  /// It starts at once.
  countdown_clock(context& owner, milliseconds time, std::function<void()> on_timeout);

  /// For good, and without the timeout.
  void stop();

 private:
  ref<image> add_half(double side);
  void show(double degrees);

  ref<image> left_;
  ref<image> right_;
  ref<image> pointer_;
};

}  // namespace zumbelo
