#pragma once

#include <functional>
#include <string_view>

#include "platform/display/group.hpp"
#include "platform/display/shape.hpp"

namespace zumbelo {

/// A picture that accumulates whatever is drawn into it, transparent at first.
class canvas : public shape {
 public:
  canvas(runtime& platform, extent size);

  /// Takes the objects for the next `invalidate`; its origin is the canvas's centre.
  group& pending() { return *pending_; }
  /// Draws the pending objects into the picture, and destroys them.
  void invalidate();
  /// Makes the picture transparent.
  void clear();

  /// Writes the picture at full resolution into the documents directory, whole or not at all. The
  /// picture is taken now; it is encoded and written by the platform's writer, which then tells
  /// `done` whether it was written, on its own thread and before any write given after it.
  void save_png(std::string_view name, std::function<void(bool written)> done);
  /// The picture's colour at a point of the object's own coordinates.
  color color_at(point local);

  std::optional<bounds> local_bounds() const override { return box_; }
  void draw(painter& with) const override;

 private:
  void release() override { pending_->destroy(); }

  bounds box_;
  std::shared_ptr<texture> picture_;
  ref<group> pending_ = std::make_shared<group>(platform);
};

}  // namespace zumbelo
