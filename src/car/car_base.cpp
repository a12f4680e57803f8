/*
 * Defines the members that look inside the context, a type the header knows only by declaration.
 */
#include "car/car_base.hpp"

#include "core/context.hpp"

namespace zumbelo {

car_progress& car_base::record() const {
  return game.stats.data.cars[id];
}

bool car_base::debugging() const {
  return game.tarvik_settings.debug;
}

void car_base::write_log(std::string_view line) const {
  game.debug_log(log_tag_, "{}", line);
}

}  // namespace zumbelo
