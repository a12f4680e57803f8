/*
 * Defines two fragment effects that bend the picture by shifting the coordinates at which the fill
 * is sampled, using waves that move with `time`.
 */
#include "race/shaders/shaders.hpp"

namespace zumbelo {

// The second wave reads the `uv.x` that the first has already shifted, so swapping the lines
// changes the pattern. The default amount of 0.25 shifts by up to 0.025 across and 0.1875 down.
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

// `reach` must cover the summed amplitudes: 0.01 + 0.009 across and 0.0025 + 0.00019 down. Raise
// it along with them.
effect_definition shader_water() {
  return {.name = "water_shader",
          .source = R"(
            // Within 0.002 of the sine, and much quicker over a whole screen without a GPU.
            vec4 sines(vec4 radians) {
              vec4 turn = fract(radians * 0.15915494) - 0.5;
              vec4 arch = turn * (abs(turn) * 16.0 - 8.0);
              return arch * (0.775 + 0.225 * abs(arch));
            }
            vec4 effect(vec2 uv) {
              const vec4 to_cosine = vec4(1.5707963, 1.5707963, 0.0, 0.0);
              vec4 phases = vec4(60.0, 5.0, 30.0, 7.0) * uv.yyxx - vec4(2.0, 2.3, 3.0, 2.7) * time;
              vec4 ripples = vec4(0.01, 0.009, 0.0025, 0.00019) * sines(phases + to_cosine);
              return fill_at(uv + ripples.xz + ripples.yw);
            })",
          .defaults = {0, 1, 1, 0},
          // The ripples shift it 0.019 across at most, and 0.0027 down.
          .reach = {0.02, 0.003}};
}

}  // namespace zumbelo
