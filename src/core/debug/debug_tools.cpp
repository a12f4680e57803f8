/*
 * Writes values to the log and puts aids on the stage, each call first checking the settings that
 * allow it. Dragging an object through show_coords rebuilds a small readout through show_position,
 * while simulateAds keeps at most one banner in ad_.
 */
#include "core/debug/debug_tools.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "platform/device/log.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {
namespace {

constexpr double banner_height = 50;

std::string plain_text(const nlohmann::json& value) {
  return as_text(value).value_or(json_text(value));
}

// Recurses into objects and arrays, indenting by four more spaces at each level. Array entries are
// numbered from 1, so ["a", "b"] gives [1] => a and [2] => b. An empty nested value still gets its
// opening and closing brace.
void print_entries(const nlohmann::json& table, const std::string& indent) {
  int position = 0;
  for (const auto& entry : table.items()) {
    const std::string key = table.is_array() ? std::to_string(++position) : entry.key();
    const bool nested = entry.value().is_structured();
    log_line(fmt::format("{}[{}] => {}", indent, key, nested ? "{" : plain_text(entry.value())));
    if (!nested) continue;
    print_entries(entry.value(), indent + "    ");
    log_line(indent + "}");
  }
}

}  // namespace

void debug_tools::print_r(const nlohmann::json& value, std::string_view prefix) const {
  if (!game_.tarvik_settings.debug) return;
  // A prefix stands before every line and is followed by four spaces; without one the top level is
  // not indented.
  const std::string indent = prefix.empty() ? "" : fmt::format("{}    ", prefix);
  if (value.is_structured()) {
    print_entries(value, indent);
  } else {
    log_line(indent + plain_text(value));
  }
}

bool debug_tools::show_coords(display_object& object, point offset, const std::string& id) {
  if (!game_.tarvik_settings.debug) return false;
  // The handler keeps its own copies of the offset and the id, and `grip` lasts from one touch
  // event to the next. It refers to this object and to the dragged one, so both must exist
  // whenever it runs.
  object.on_touch([=, this, &object, grip = point{}](const touch_event& touch) mutable {
    input& fingers = game_.platform.input();
    if (touch.phase == touch_phase::began) {
      fingers.set_focus(object);
      // Remembers where the object was gripped, so that it does not jump to the finger: pressed at
      // 110 with the object at 100, a move to 150 puts it at 140.
      grip = touch.position - object.position();
    } else if (!fingers.has_focus(object)) {
      // A touch that did not begin on this object is left unhandled.
      return false;
    } else if (touch.is_release()) {
      fingers.release_focus(object);
      log_line(fmt::format("coords: x = {:g}, y = {:g}", object.x, object.y));
    } else {
      object.set_position(touch.position - grip);
    }
    // The readout includes the offset, whereas the logged coordinates do not.
    show_position(id, object.position() + offset);
    return true;
  });
  return true;
}

void debug_tools::simulateAds(touch_listener listener, bool black_bar) {
  // Comes before the settings are checked, so an earlier banner goes even when no new one is put
  // up.
  removeSimulateAds();
  if (!game_.tarvik_settings.simulateAds || !game_.switched.showAds) return;
  group& stage = game_.platform.stage();
  const point at{content_centre.x, game_.edges().top + banner_height / 2};
  if (black_bar) {
    ad_ = stage.add_rectangle({game_.platform.screen().actual().width(), banner_height}, black, at);
  } else {
    ad_ = stage.add_image("tarvik_banner-vertical.png", {360, banner_height}, at);
  }
  if (listener) ad_->on_touch(std::move(listener));
}

void debug_tools::removeSimulateAds() {
  if (const auto shown = std::exchange(ad_, nullptr)) shown->destroy();
}

void debug_tools::show_position(const std::string& id, point position) {
  // Every event replaces the whole readout, so the texts of two positions never overlap.
  if (coordinates_) coordinates_->destroy();
  coordinates_ = game_.platform.stage().add_group();
  double y = 50;
  for (const std::string& line :
       {"id: " + id, fmt::format("x: {:g}", position.x), fmt::format("y: {:g}", position.y)}) {
    coordinates_->add_text(line, system_font_bold, 8, {300, y})->fill = {1, 0, 0};
    y += 10;
  }
}

}  // namespace zumbelo
