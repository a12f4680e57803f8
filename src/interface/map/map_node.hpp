#pragma once

#include <array>

#include "core/base_object.hpp"
#include "platform/display/image.hpp"

namespace zumbelo {

/// An island or the factory, at its place on the map: lively when unlocked, else grey.
class map_node : public base_object {
 public:
  map_node(context& owner, int node_id);

  bool is_unlocked() const;
  /// Bounces to catch the eye, unless it is doing so already.
  void beckon();
  /// Of the island or the factory itself, without its rings and props.
  double picture_width() const { return picture_->size.width; }

  const int id;

 private:
  void add_rings();
  void add_cup();
  void start_ring(image& ring);

  std::array<ref<image>, 8> rings_;
  ref<image> picture_;
};

/// The look of what is still locked.
void grey_out(display_object& object);

}  // namespace zumbelo
