#pragma once

#include <box2d/b2_body.h>

#include "platform/physics/body_def.hpp"

namespace zumbelo {

class display_object;

/// Gives the body the fixtures of `def`, each with its index in that list as its user data.
void add_fixtures(b2Body& target, const body_def& def, const display_object& object);

}  // namespace zumbelo
