#include "interface/map/map_node.hpp"

#include "core/context.hpp"
#include "core/effects/bounce.hpp"
#include "core/effects/step_sequence.hpp"
#include "interface/map/island_art.hpp"
#include "interface/map/map_particles.hpp"
#include "interface/style.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

struct node_layout {
  point at;
  double ring_y;
  point cup;
};

constexpr by_id<node_layout, factory_node> layouts{{{
    {{96, 136}, 30, {-48, 10}},
    {{195, 215}, 30, {-42, 40}},
    {{293, 114}, 25, {-54, 21}},
    {{365, 252}, 30, {-54, 38}},
    {{491, 129}, 30, {57, 13}},
    {{583, 250}, 30, {36, 43}},
    {{721, 119}, 30, {-70, 17}},
    {{776, 267}, 30, {55, 16}},
    {{927, 153}, 30, {-62, 6}},
    {{1004, 265}, 45, {-58, 9}},
    {{66, 255}, 40},
}}};

}  // namespace

void grey_out(display_object& object) {
  object.alpha = 0.8;
  set_greyed(object, true);
}

map_node::map_node(context& owner, int node_id) : base_object(owner), id(node_id) {
  set_position(layouts[id].at);
  add_rings();
  if (id == factory_node) {
    picture_ = add_image(map_picture("factory"), {165, 135});
  } else {
    picture_ = add_island_picture(*this, id);
    add_cup();
    const auto props = add_island_props(*this, id);
    if (is_unlocked()) animate_island_props(props, id);
  }

  if (is_unlocked()) {
    for (const auto& source : add_node_emitters(*this, id)) source->start();
  } else {
    grey_out(*this);
  }
}

bool map_node::is_unlocked() const {
  return game.stats.data.islands[id].unlocked != island_state::locked;
}

void map_node::beckon() {
  if (transition) return;
  bounce(*this, {.name = "transition",
                 .times = {200ms, 100ms, 100ms, 100ms, 100ms},
                 .scales = {1.1, 0.9, 1.05, 0.95, 1}});
}

void map_node::add_rings() {
  for (auto& ring : rings_) {
    ring = add_image(map_picture("wave_circle"), {128, 55}, {0, layouts[id].ring_y});
    ring->alpha = 0;
  }
  timer = every(1000ms, [this](int count) { start_ring(*rings_[(count - 1) % rings_.size()]); });
}

void map_node::add_cup() {
  const bool won = game.stats.data.islands[id].levels[levels_per_island] == level_state::done;
  const auto cup = add_group(layouts[id].cup);
  cup->add_image(map_picture(fmt::format("map_cup_island{}", id)), {29, 16});
  cup->add_image(map_picture(won ? "map_cup_on" : "map_cup_off"), {28, 33}, {0, -15});
}

void map_node::start_ring(image& ring) {
  if (ring.transition) return;
  random_source& random = platform.random();
  ring.set_scale(0.2);
  run_sequence(ring,
               {.name = "transition",
                .steps = {{.time = 375ms, .delay = 1ms * random.between(1, 100), .alpha = 0.8},
                          {.time = 1.5ms * random.between(2400, 2600), .scale = 1, .alpha = 0.3},
                          {.time = 0.5ms * random.between(1800, 2000), .scale = 1.2, .alpha = 0}}});
}

}  // namespace zumbelo
