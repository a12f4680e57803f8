#pragma once

#include "core/base_object.hpp"
#include "core/by_id.hpp"
#include "core/progress/stats_data.hpp"

namespace zumbelo {

/// A fuel nozzle on its hose, which comes in from the left. Its position is that of the nozzle.
class gas_pump : public base_object {
 public:
  gas_pump(context& owner, int number, point filler);

  /// Fills the car up for a while and leaves again. A pump that is in goes out first.
  void go_in();
  /// Answers how long it takes; 0 when the pump is not in.
  milliseconds go_out();

 private:
  void slide_in();

  point filler_;
  double rest_x_;
  bool pumping_ = false;
  /// When the last slide out ends.
  milliseconds finished_time_{};
};

/// One pump for each kind of tank.
class gas_pumps {
 public:
  /// `filler` is the car's filler cap on the screen.
  gas_pumps(context& game, group& parent, point filler);

  /// Brings this tank's pump in, and sends the others out.
  void serve(int tank_id);
  /// Answers how long the slowest takes.
  milliseconds go_out();

 private:
  by_id<ref<gas_pump>, upgrade_count> pumps_;
};

}  // namespace zumbelo
