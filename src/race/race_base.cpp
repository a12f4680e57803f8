#include "race/race_base.hpp"

namespace zumbelo {

race_base::race_base(game_context& owner, int island_id, int level_id)
    : game_object(owner), island(island_id), level(level_id), car(add_car()) {
  pool.preload_textures(island);
}

ref<car> race_base::add_car() {
  const int id = app.stats.data.car_in_use();
  app.utils.logEvent("driving", "car", id);
  // A group of its own keeps the smoke in front of the hills, which are put in behind it.
  return add_item("car", new_car(app, *layer.car,
                                 {.id = id,
                                  .smoke_parent = layer.hills->add_group(),
                                  .scale = race_car_scale,
                                  .body = true,
                                  .blink_duration = 1s,
                                  .random_animations = true}));
}

}  // namespace zumbelo
