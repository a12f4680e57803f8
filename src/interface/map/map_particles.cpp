/*
 * Keeps a table of the particle emitters that certain nodes of the map carry, and builds those of
 * one node on request. The type functions all start from the shared puff and change only what
 * differs. add_node_emitters picks the rows of the node, registers each row's type, makes an
 * emitter, attaches the type to it and puts it into the node. It returns the emitters without
 * starting them.
 */
#include "interface/map/map_particles.hpp"

#include <fmt/core.h>

#include "core/progress/stats_data.hpp"
#include "interface/map/island_art.hpp"
#include "platform/particles/particle_system.hpp"

namespace zumbelo {
namespace {

particle_type puff(std::string_view picture, extent size) {
  return {.images = {map_picture(picture)},
          .size = size,
          .life = 5000ms,
          .speed = 10,
          .speed_variation = 5,
          .direction_spread = 10,
          .alpha = 0.5,
          .fade_in_speed = 0.5,
          .fade_out_speed = -1,
          .fade_out_delay = 2000ms,
          .scale = 0.01,
          .scale_variation = 0.1,
          .scale_max = 0.75,
          .scale_in_speed = 1,
          .scale_out_speed = -0.01,
          .scale_out_delay = 3000ms,
          .rotation_variation = 360,
          .turned_with_emitter = false};
}

particle_type bubble() {
  return puff("2_particle", {83, 30});
}

particle_type smoke() {
  particle_type type = puff("factory_particle", {20, 30});
  type.rotation_change = 20;
  return type;
}

particle_type snow() {
  particle_type type = puff("9_snow_particle", {8, 8});
  type.shape = emission_shape::line;
  type.emission_radius = 40;
  type.fade_out_delay = 3750ms;
  type.scale_out_delay = 3500ms;
  type.rotation_change = 20;
  return type;
}

struct source {
  int node;
  const char* type_name;
  particle_type (*type)();
  double rate;
  point at;
  double direction = 0;
};

// Positions count from the node itself, because the emitter is inserted into it.
constexpr source sources[] = {
    {2, "bubble", bubble, 5, {0, 25}},
    {9, "snow", snow, 3, {0, -40}, 180},
    {factory_node, "smoke", smoke, 5, {-11, -26}},
    {factory_node, "smoke", smoke, 5, {-39, -35}},
};

}  // namespace

std::vector<ref<emitter>> add_node_emitters(group& node, int id) {
  particle_system& particles = node.platform.particles();
  std::vector<ref<emitter>> added;
  for (const source& from : sources) {
    // A node without a row matches nothing and gets an empty vector.
    if (from.node != id) continue;
    particles.create_type(from.type_name, from.type());
    // The number counts within one node, so the two factory rows make smoke_1 and smoke_2 while
    // both use the type name smoke.
    const auto made =
        particles.create_emitter(fmt::format("{}_{}", from.type_name, added.size() + 1),
                                 {.position = from.at, .direction = from.direction, .loops = true});
    made->attach(from.type_name, {.rate = from.rate, .duration = 1000ms, .delay = 100ms});
    node.insert(made);
    added.push_back(made);
  }
  return added;
}

}  // namespace zumbelo
