#include <fmt/format.h>

#include "bench/cases.hpp"
#include "bench/timing.hpp"
#include "core/scene_names.hpp"
#include "drive/driver.hpp"
#include "platform/render/renderer.hpp"

namespace zumbelo {
namespace {

/// What is left for the noise of the measurement.
constexpr double allowed_ratio = 1.1;
constexpr int stamps_per_pencil_dot = 2;

/// The painting room, after the child has dotted the car with the pencil.
class painted_car {
 public:
  explicit painted_car(int stamps) {
    game_.wait_for_scene();
    game_.go_to(scene_names::game_customization);
    game_.wait(4s);
    for (int dot = 0; dot < stamps / stamps_per_pencil_dot; ++dot) {
      // Above the sprays, whose padlocks would open a popup.
      game_.tap({140 + dot * 37 % 200, 110 + dot * 13 % 67});
    }
    game_.wait(4s);
    const bool has_painted = game_.game().stats.data.cars[car_count].snapshot.has_value();
    if (game_.scene() != scene_names::game_customization || !has_painted) {
      throw std::runtime_error("the taps did not paint the car");
    }
  }

  void run_frame() {
    game_.step();
    game_.platform().renderer().draw_frame();
    game_.platform().renderer().present();
  }

 private:
  driver game_{parse_options({}, true)};
};

}  // namespace

void painting_case(report& rows) {
  painted_car many(10'000);
  painted_car few(10);
  const comparison times = compare([&] { many.run_frame(); }, [&] { few.run_frame(); }, 600);
  rows.push_back({"a frame after 10,000 stamps", fmt::format("{:.2f} ms", times.measured.count()),
                  fmt::format("as after 10 ({:.2f} ms)", times.reference.count()),
                  times.ratio() <= allowed_ratio});
}

}  // namespace zumbelo
