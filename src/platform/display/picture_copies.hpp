#pragma once

#include "platform/display/batch.hpp"

namespace zumbelo {

struct picture_copy {
  affine placed;
  bounds box;
};

/// One picture drawn in many places.
class picture_copies : public batch<picture_copy> {
 public:
  picture_copies(runtime& platform, const std::string& path);

  /// A copy of `size` whose point at `anchor`, from 0 to 1 over its bounds, lies at `at`.
  void add(extent size, point at, double rotation = 0, point anchor = {0.5, 0.5});
  void draw(painter& with) const override;

 private:
  std::shared_ptr<texture> picture_;
};

}  // namespace zumbelo
