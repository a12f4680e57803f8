#pragma once

#include "core/base_object.hpp"
#include "platform/display/figures.hpp"

namespace zumbelo {

/// The strip along the bottom of the race that shows how far the car has come. Its origin is its
/// bottom edge.
class distance_strip : public base_object {
 public:
  explicit distance_strip(context& owner);

  /// Its `scale_x`, from 0 to 1, is the part of the level driven.
  ref<rectangle> fill;
};

}  // namespace zumbelo
