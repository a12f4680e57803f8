#pragma once

#include "car/car.hpp"
#include "interface/game_interface.hpp"
#include "platform/random_source.hpp"
#include "race/levels/levels_def.hpp"
#include "race/object_pool.hpp"
#include "race/race_layers.hpp"

namespace zumbelo {

/// The camera keeps the car at this x on the screen.
inline constexpr double car_screen_x = content_width / 5;
inline constexpr double race_car_scale = 0.4;

/// What all parts of a race share: the level, the layers, the car, the HUD and the race's state.
/// The parts keep their timers and tweens in its tables, so that they pause with it.
class race_base : public game_object {
 public:
  const int island;
  const int level;
  const level_def definition = levels_def(island, level);

  const race_layers layer{*this};
  object_pool pool{app, layer.recycle};
  const ref<zumbelo::car> car;
  const ref<game_interface> interface = add_item("interface", new_interface(app));

  /// The gas pedal has been pressed, so fuel burns.
  bool gas_started = false;
  /// The race has failed or is finished, and takes no more presses.
  bool race_stopped = false;
  bool finished = false;
  int picked_coins = 0;

  car_rig& rig() const { return *car->rig; }
  display_object& chassis() const { return *car->everything; }
  /// Of the rear wheel, in degrees a second; never negative.
  double motor_speed() const { return rig().pivotJoint(1).motor_speed(); }
  random_source& random() const { return platform.random(); }

  template <class... Args>
  void debug_log(fmt::format_string<Args...> message, Args&&... args) const {
    app.debug_log("GAME_RACING", message, std::forward<Args>(args)...);
  }
  /// `debug_log` for the parts that know nothing of the race.
  auto debug_lines() const {
    return [this](const std::string& line) { debug_log("{}", line); };
  }

 protected:
  race_base(game_context& owner, int island_id, int level_id);

 private:
  ref<zumbelo::car> add_car();
};

}  // namespace zumbelo
