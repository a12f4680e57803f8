#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/input/touch_event.hpp"
#include "platform/runtime.hpp"

namespace zumbelo {

struct context;
class display_object;

/// The aids that game code may call in any build, because their settings keep them quiet.
class debug_tools {
 public:
  explicit debug_tools(context& game) : game_(game) {}

  /// In a debug build, writes a value and all it holds to the log.
  void print_r(const nlohmann::json& value, std::string_view prefix = {}) const;

  /// In a debug build, lets the object be dragged and shows where it is; else answers false.
  bool show_coords(display_object& object, point offset = {}, const std::string& id = {});

  /// With the setting `simulateAds`, puts up a picture or a black bar where a banner would be.
  void simulateAds(touch_listener listener = {}, bool black_bar = false);
  void removeSimulateAds();

 private:
  void show_position(const std::string& id, point position);

  context& game_;
  ref<group> coordinates_;
  ref<display_object> ad_;
};

}  // namespace zumbelo
