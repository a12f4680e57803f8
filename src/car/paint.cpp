#include "car/paint.hpp"

#include <atomic>
#include <cmath>

#include "core/context.hpp"
#include "core/set_mask.hpp"
#include "platform/device/file_writer.hpp"
#include "platform/device/files.hpp"
#include "platform/device/log.hpp"
#include "platform/display/canvas.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

/// From the eye's centre to a spot where the paint shows through, unshaded.
constexpr point beside_eye{-10, 15};
/// Of the sharpest screens, on which a painting is saved at its largest.
constexpr double most_pixels_per_unit = 2;

enum class picture_write { pending, written, failed };

}  // namespace

car_paint::car_paint(car_base& owner) : car_(owner) {
  set_mask(*car_.tint, car_.art("_mask"));
  coat_ = draw_tint(*car_.tint);
}

ref<image> car_paint::draw_tint(group& parent) const {
  const car_progress& record = car_.record();
  if (record.snapshot && !record.disable_snapshot && is_own_painting(*record.snapshot)) {
    auto painting =
        parent.add<image>(picture_name(*record.snapshot), car_.parts().size, directory::documents);
    if (painting->is_loaded()) return painting;
    painting->destroy();
  }
  auto plain = parent.add_image(car_.art("_tint.png"), car_.parts().size);
  plain->fill = constants::colors[record.tint].fill();
  return plain;
}

// A picture larger than the game saves is none of its paintings, and could cost the game far more
// memory than any car.
bool car_paint::is_own_painting(int number) const {
  const auto file = car_.platform.files().read(picture_name(number));
  const auto size = file ? size_of_picture(*file) : std::nullopt;
  const extent most = car_.parts().size * most_pixels_per_unit;
  return size && size->width <= std::ceil(most.width) && size->height <= std::ceil(most.height);
}

// The stored paint is drawn in at once, so there is never a blank canvas that could be saved.
void car_paint::reset_snapshot() {
  if (!snapshot) {
    coat_->destroy();
    snapshot = car_.tint->add<canvas>(car_.parts().size);
  }
  snapshot->pending().destroy_children();
  snapshot->clear();
  draw_tint(snapshot->pending());
  snapshot->invalidate();
}

// The new picture, then the record, then the old picture goes: wherever this is cut short, the
// stored record names a picture that is whole. The writer does the three in that order.
bool car_paint::save_snapshot() {
  if (!snapshot) return false;
  car_progress& record = car_.record();
  const int number = next_picture_number();
  snapshot->invalidate();
  const auto written = std::make_shared<std::atomic<picture_write>>(picture_write::pending);
  snapshot->save_png(picture_name(number), [&writer = car_.platform.writer(), written,
                                            undo = take_back(number)](bool done) {
    written->store(done ? picture_write::written : picture_write::failed);
    if (!done) writer.report(undo);
  });
  if (written->load() == picture_write::failed) return false;

  const std::optional<int> previous = std::exchange(record.snapshot, number);
  record.disable_snapshot = false;
  sample_eye_tint();
  on_eye_tint();
  // A store that is busy catches up later; until then it still names the old picture.
  if (previous) {
    car_.game.stats.save([&disk = car_.platform.files(), written, old = picture_name(*previous)] {
      if (written->load() == picture_write::written) disk.remove(old);
    });
  } else {
    car_.game.stats.save();
  }
  return true;
}

// Runs in a later frame, when the car may be gone: the record goes back to the picture before,
// which is still there, and the room hears that its paint is unsaved again.
std::function<void()> car_paint::take_back(int number) const {
  const car_progress& now = car_.record();
  return [&game = car_.game, id = car_.id, number, previous = now.snapshot,
          was_disabled = now.disable_snapshot, eye_tint = now.eye_tint] {
    log_line(fmt::format("The painting of car {} was not written", id));
    car_progress& record = game.stats.data.cars[id];
    if (record.snapshot != number) return;
    record.snapshot = previous;
    record.disable_snapshot = was_disabled;
    record.eye_tint = eye_tint;
    game.stats.save();
    game.platform.events().dispatch(paint_lost_event{id});
  };
}

int car_paint::next_picture_number() const {
  int number = car_.record().snapshot.value_or(0) % max_snapshot + 1;
  // A store that is out of reach may name any of the pictures, so none is written over.
  if (!car_.game.stats.is_up_to_date()) {
    while (number < max_snapshot && car_.platform.files().exists(picture_name(number))) ++number;
  }
  return number;
}

void car_paint::set_eyes_tint() {
  if (!snapshot) return;
  sample_eye_tint();
  car_.game.stats.save();
  on_eye_tint();
}

// From the canvas and not from the screen, where a popup or a blink may be in the way.
void car_paint::sample_eye_tint() {
  const color paint = snapshot->color_at(car_.parts().eye.at + beside_eye);
  const auto component = [](double value) { return static_cast<float>(value * 255); };
  car_.record().eye_tint = {component(paint.r), component(paint.g), component(paint.b)};
}

std::string car_paint::picture_name(int number) const {
  return fmt::format("car_snapshot_{}_{}.png", car_.id, number);
}

}  // namespace zumbelo
