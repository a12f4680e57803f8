#pragma once

#include <box2d/b2_joint.h>

namespace zumbelo {

/// What all references to one joint share.
struct joint_state {
  /// Null once it is gone.
  b2Joint* live = nullptr;
  /// Kept beside Box2D's own, which a round trip through float and radians would change.
  double motor_speed = 0;
};

}  // namespace zumbelo
