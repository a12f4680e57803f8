/*
 * Turns one finger's touches into paint on the car. An invisible sheet behind everything else
 * takes the touches that no swatch or tool wants, and comes to the front for the length of a
 * stroke. Each touch goes through `stroke_`, whose stamps are printed into the car's snapshot; the
 * keeper is then told of unsaved paint and the tool's sound is kept going. The autosave is held
 * when a finger comes down and restarted when the stroke ends.
 */
#include "garage/painting/painting_room.hpp"

#include "garage/paint_keeper.hpp"
#include "garage/painting/tool_rack.hpp"
#include "garage/touches.hpp"
#include "platform/display/canvas.hpp"
#include "platform/input/input.hpp"
#include "platform/render/texture_store.hpp"

namespace zumbelo {
namespace {

constexpr double swatch_size = 24;
constexpr milliseconds sound_fade_time = 100ms;

}  // namespace

painting_room::painting_room(const workshop& shared) : room(shared), keeper_(shared.paint) {
  touch_area_ = add_touch_sheet();
  touch_area_->to_back();
  touch_area_->on_touch([this](const touch_event& touch) {
    paint(touch);
    return true;
  });

  add_color_pallete();
  tools_ = desk->add<tool_rack>(ui);
  for (const paint_tool& tool : paint_tools) {
    stamp_pictures_.push_back(platform.textures().load(stamp_picture(tool)));
  }

  // Added last, so it lies above the palette and the rack and sees a touch before they do.
  // Returning false lets the touch go on to them.
  add_touch_sheet()->on_touch([this](const touch_event& touch) {
    watch_for_idleness(touch);
    return false;
  });
}

ref<rectangle> painting_room::add_touch_sheet() {
  auto sheet = add_full_screen_rectangle(*this, white);
  sheet->visible = false;
  sheet->hit_testable = true;
  return sheet;
}

void painting_room::add_color_pallete() {
  const bounds& edges = app.edges();
  const auto palette = add_group(point{edges.left + 15 + app.utils.get_safe_offset(),
                                       edges.top + 51 + (edges.height() - content_height) / 4});
  for (int id = 1; id <= color_count; ++id) {
    // Two columns, filled row by row: id 4 gives (1, 1), so its swatch sits at (24, 24).
    const point at = point{(id - 1) % 2, (id - 1) / 2} * swatch_size;
    const auto swatch =
        palette->add_image(garage_picture("painting_room/{}", id), {swatch_size, swatch_size}, at);
    on_finger_down(*swatch, [=, this] {
      app.sounds.buttonSound();
      tools_->set_color(id);
    });
  }
}

void painting_room::paint(const touch_event& touch) {
  if (touch.phase == touch_phase::began) {
    platform.input().set_focus(*touch_area_);
    touch_area_->to_front();
    keeper_.hold_autosave();
    stroke_.emplace(tools_->tool(), constants::colors[tools_->color_id()], car.parts().size,
                    platform.random());
  }
  // Moves and releases count only after a touch that began on the sheet.
  if (!stroke_) return;
  if (touch.is_release()) {
    touch_area_->to_back();
    stroke_.reset();
    keeper_.restart_autosave();
    return;
  }

  canvas& coat = *car.paint.snapshot;
  if (const auto stamps = stroke_->extend(coat.content_to_local(touch.position))) {
    print_stamps(coat, tools_->tool(), *stamps);
    keeper_.note_paint();
    play_drawing_loop();
  }
}

// A save waits while any finger is down in the room, so that none lands in the middle of a stroke.
// The keeper hears the finger lift wherever it goes.
void painting_room::watch_for_idleness(const touch_event& touch) {
  if (touch.phase == touch_phase::began) keeper_.hold_autosave();
}

void painting_room::play_drawing_loop() {
  const sound_id wanted = tools_->tool().sound;
  if (std::exchange(sound_playing_, wanted) != wanted) cancel_sound();

  // Must be read before the loop is started below, or a new loop would count as audible and skip
  // its fade in. The volume is noted only at the start, because later it may be anywhere down to
  // 0.
  const bool is_audible = sound_channel && fade_out_;
  if (!sound_channel) original_volume_ = play_sound(wanted, {.loops = forever}).volume();
  if (!is_audible) {
    sound_channel.set_volume(0);
    sound_channel.fade_to(original_volume_, sound_fade_time);
  }
  // Every drawn move sets this timer anew, so the fade comes 200 ms after the last one.
  fade_out_ = after(200ms, [this] { sound_channel.fade_to(0, sound_fade_time); });
}

}  // namespace zumbelo
