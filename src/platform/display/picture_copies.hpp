#pragma once

#include <vector>

#include "platform/display/shape.hpp"

namespace zumbelo {

/// One picture drawn in many places that never move within the object. It looks like as many
/// images, but the frame walks one object rather than all of them.
class picture_copies : public shape {
 public:
  picture_copies(runtime& platform, const std::string& path);

  /// A copy of `size` whose point at `anchor`, from 0 to 1 over its bounds, lies at `at`.
  void add(extent size, point at, double rotation = 0, point anchor = {0.5, 0.5});
  std::size_t size() const { return copies_.size(); }

  std::optional<bounds> local_bounds() const override { return box_; }
  void draw(painter& with) const override;

 private:
  struct copy {
    affine placed;
    bounds box;
  };

  std::shared_ptr<texture> picture_;
  std::vector<copy> copies_;
  std::optional<bounds> box_;
};

}  // namespace zumbelo
