#include "race/shaders/shaders.hpp"

namespace zumbelo {

effect_definition shader_flag() {
  return {.name = "flag_shader",
          .source = R"(
            vec4 effect(vec2 uv) {
              float amount = parameters.x;
              float intensity = parameters.y;
              float phase = (time + parameters.w) * parameters.z;
              uv.x += 0.1 * amount * sin(intensity * uv.y + phase);
              uv.y += 0.75 * amount * cos(intensity * uv.x + phase);
              return fill_at(uv);
            })",
          .defaults = {0.25, 1, 1, 0}};
}

effect_definition shader_water() {
  return {.name = "water_shader",
          .source = R"(
            vec4 effect(vec2 uv) {
              float du = 0.01 * cos(60.0 * uv.y - 2.0 * time) + 0.009 * cos(5.0 * uv.y - 2.3 * time);
              float dv = 0.0025 * sin(30.0 * uv.x - 3.0 * time) + 0.00019 * sin(7.0 * uv.x - 2.7 * time);
              return fill_at(uv + vec2(du, dv));
            })",
          .defaults = {0, 1, 1, 0},
          .reach = 0.02};
}

}  // namespace zumbelo
