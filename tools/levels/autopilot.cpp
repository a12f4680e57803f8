#include "levels/autopilot.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/input/input.hpp"
#include "race/race.hpp"
#include "race/race_scene.hpp"

namespace zumbelo {
namespace {

constexpr int gas_finger = 1;
constexpr int jump_finger = 2;
constexpr point gas_pedal{400, 200};

constexpr milliseconds patience = 180s;
constexpr milliseconds worst_timing = 150ms;

/// How a sloppy driver works the gas: how late it starts, how long it holds the pedal and how long
/// it lets go.
struct slip_timing {
  milliseconds starts_late_most;
  milliseconds holds_least, holds_most;
  milliseconds lets_go_least, lets_go_most;
};
/// A child is on the gas from the start, but its finger slips off for longer.
constexpr slip_timing grown_up_slips{2s, 2s, 8s, 100ms, 500ms};
constexpr slip_timing child_slips{0ms, 2s, 8s, 100ms, 1s};

/// How long before the edge of a gap, and before a high can, a jump is best.
constexpr milliseconds gap_lead = 200ms;
constexpr milliseconds can_lead = 300ms;
/// A can that floats higher than this over the road is missed by a low car.
constexpr double reach_without_jump = 55;
/// The car is stuck when it has not made this headway in this time.
constexpr double least_headway = 25;
constexpr milliseconds stuck_time = 1s;

/// Something on the track that asks for a jump, some time before the car gets there.
struct jump_cue {
  double x;
  milliseconds lead;
  bool is_gap;
};

const race& race_on_screen(driver& game) {
  game.wait_for_scene();
  const auto* scene = dynamic_cast<const race_scene*>(game.platform().scenes().current());
  if (!scene || !scene->current_race()) throw std::runtime_error("no race is on the screen");
  return *scene->current_race();
}

point jump_button(driver& game) {
  const auto nodes = game.tree();
  const auto button = std::ranges::find(nodes, "images/ui/controls_jump.png", &screen_node::image);
  if (button == nodes.end()) throw std::runtime_error("the race shows no jump button");
  return button->centre();
}

/// In the order in which the car meets them.
std::vector<jump_cue> read_track(const race& played, bool jumps_for_cans) {
  std::vector<jump_cue> cues;
  int index = 0;
  for (const hill_record& hill : played.track().records()) {
    const hill_shape shape(hill, hill.x);
    ++index;
    if (hill.type == hill_type::jump) {
      cues.push_back({shape.segment(shape.gap().first).start.x, gap_lead, true});
      continue;
    }
    for (const auto& spot : lay_out_pickups(hill, shape, index, played.island, played.definition)) {
      const double height = shape.segment(spot.segment).mid_y() - spot.at.y;
      if (jumps_for_cans && !spot.is_coin && height > reach_without_jump)
        cues.push_back({spot.at.x, can_lead, false});
    }
  }
  return cues;
}

class autopilot {
 public:
  autopilot(driver& game, driving_style style, std::uint64_t seed)
      : game_(game), style_(style), random_(seed) {
    if (is_sloppy()) {
      gas_changes_at_ = now() + some_time(0ms, slips().starts_late_most);
      for (jump_cue& cue : cues_) cue.lead += some_time(-worst_timing, worst_timing);
    }
  }

  race_result run() {
    const milliseconds start = now();
    double lowest_fuel = 1;
    while (!race_.race_stopped && now() - start < patience) {
      work_gas();
      work_jump();
      game_.step();
      lowest_fuel = std::min(lowest_fuel, race_.fuel());
    }
    const race_result result{.finished = race_.finished,
                             .coins = race_.picked_coins,
                             .time = now() - start,
                             .x = x(),
                             .fuel = race_.fuel(),
                             .lowest_fuel = lowest_fuel};
    hold(gas_finger, gas_pedal, holds_gas_, false);
    hold(jump_finger, jump_button_, holds_jump_, false);
    game_.step();
    return result;
  }

 private:
  bool is_sloppy() const {
    return style_ == driving_style::sloppy || style_ == driving_style::sloppy_child;
  }
  bool is_child() const {
    return style_ == driving_style::child || style_ == driving_style::sloppy_child;
  }
  const slip_timing& slips() const { return is_child() ? child_slips : grown_up_slips; }
  milliseconds now() const { return game_.platform().time(); }
  double x() const { return race_.chassis().x; }
  milliseconds some_time(milliseconds least, milliseconds most) {
    return least + (most - least) * random_.fraction();
  }

  void hold(int finger, point at, bool& is_down, bool down) {
    if (std::exchange(is_down, down) == down) return;
    game_.platform().input().post_touch(down ? touch_phase::began : touch_phase::ended, at, finger);
  }

  void work_gas() {
    if (now() < gas_changes_at_) return;
    hold(gas_finger, gas_pedal, holds_gas_, !holds_gas_);
    if (!is_sloppy()) {
      gas_changes_at_ = milliseconds::max();
    } else {
      const slip_timing& slip = slips();
      gas_changes_at_ = now() + (holds_gas_ ? some_time(slip.holds_least, slip.holds_most)
                                            : some_time(slip.lets_go_least, slip.lets_go_most));
    }
  }

  void work_jump() {
    if (style_ == driving_style::gas_alone) return;
    // A child does not know that a jump frees a stuck car.
    const bool is_wanted = (!is_child() && is_stuck()) || is_at_cue();
    hold(jump_finger, jump_button_, holds_jump_, is_wanted && !holds_jump_);
  }

  bool is_stuck() {
    if (!race_.gas_started || x() > headway_x_ + least_headway) {
      headway_x_ = x();
      headway_at_ = now();
    }
    return now() - headway_at_ > stuck_time;
  }

  // A jump that is cooling down does nothing, so the finger goes on tapping while the cue lasts.
  bool is_at_cue() const {
    const double speed = race_.rig().chassis.linear_velocity().x;
    const auto time_to = [&](const jump_cue& cue) { return 1000ms * (cue.x - x()) / speed; };
    const auto next = std::ranges::find_if(
        cues_, [&](const jump_cue& cue) { return x() < cue.x + (cue.is_gap ? 60 : 0); });
    return next != cues_.end() && speed > 0 && time_to(*next) <= next->lead;
  }

  driver& game_;
  driving_style style_;
  random_source random_;
  const race& race_ = race_on_screen(game_);
  point jump_button_ = jump_button(game_);
  std::vector<jump_cue> cues_ = read_track(race_, !is_child());

  bool holds_gas_ = false;
  bool holds_jump_ = false;
  milliseconds gas_changes_at_{};
  double headway_x_ = 0;
  milliseconds headway_at_{};
};

}  // namespace

race_result run_autopilot(driver& game, driving_style style, std::uint64_t seed) {
  return autopilot(game, style, seed).run();
}

}  // namespace zumbelo
