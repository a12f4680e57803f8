#include "interface/hud/distance_strip.hpp"

#include "core/context.hpp"
#include "interface/style.hpp"

namespace zumbelo {

distance_strip::distance_strip(context& owner) : base_object(owner) {
  const bounds& edges = game.edges();
  y = edges.bottom;
  add_rectangle({edges.width(), 6}, black, {edges.left, 0})->set_anchor(0, 1);
  // The way still to go, pale under the black rim, so that an empty strip reads as a track and
  // not as an edge of the screen.
  add_rectangle({edges.width(), 5}, rgb(236, 224, 255), {edges.left, 0})->set_anchor(0, 1);
  fill = add_rectangle({edges.width(), 5}, rgb(255, 41, 255), {edges.left, 0});
  fill->set_anchor(0, 1);
  fill->scale_x = speck_scale;
}

}  // namespace zumbelo
