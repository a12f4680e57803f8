#pragma once

#include "platform/render/effect_definition.hpp"

namespace zumbelo {

// The parameters of both are amount, intensity, speed and offset.

/// "flag_shader": cloth in the wind.
effect_definition shader_flag();
/// "water_shader": a ripple, the same whatever the parameters.
effect_definition shader_water();

}  // namespace zumbelo
