#pragma once

#include <deque>
#include <map>
#include <string>

#include "drive/driver.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {

/// Makes up commands for `zumbelo-drive` as a toddler would: quick, with several fingers, and
/// mostly at whatever stands out on the screen.
class monkey {
 public:
  explicit monkey(std::uint64_t seed) : random_(seed) {}

  std::string next_command(driver& game);

  /// Forgets its plans, and answers the commands that lift every finger.
  std::vector<std::string> let_go();

 private:
  void tap(driver& game);
  void drum(driver& game);
  void drag(driver& game);
  void move_one_finger(driver& game);
  void drive(driver& game);
  void pause(driver& game);
  void press_back(driver& game);
  void put_device_away(driver& game);
  void change_clock(driver& game);
  void wander_off(driver& game);

  point pick_spot(driver& game);
  point anywhere(driver& game);
  void plan_touch(std::string_view phase, point at, int finger);
  void plan_wait(int shortest_ms, int longest_ms);

  random_source random_;
  std::deque<std::string> planned_;
  /// Where the fingers rest that stay down between two gestures.
  std::map<int, point> resting_;
};

}  // namespace zumbelo
