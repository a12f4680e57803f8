#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scenes/scene.hpp"

namespace zumbelo {

enum class scene_effect { none, cross_fade };

/// Makes scenes by name and changes between them: old `hide` will, new `create`, new `show` will,
/// the transition with touches blocked, old `hide` did, new `show` did.
class scene_manager {
 public:
  using factory = std::function<ref<scene>()>;

  explicit scene_manager(runtime& platform);

  void define(std::string_view name, factory make);
  bool is_defined(std::string_view name) const { return factories_.contains(name); }

  /// False, and nothing happens, for an unknown name or while another change is under way.
  bool go_to(std::string_view name, scene_effect effect = scene_effect::none,
             milliseconds time = 0ms);
  bool is_changing() const { return changing_; }

  /// Stands in for the system's launch screen: lies under the scenes until the first one comes,
  /// and fades out as that one fades in, so the window is never black while the game starts.
  void show_until_first_scene(ref<display_object> picture);

  /// Destroys a scene, so that the next visit makes it anew.
  void remove(std::string_view name);

  /// Null when the scene has not been made or has been removed.
  scene* find(std::string_view name) const;
  scene* current() const { return find(current_name_); }

  /// Empty when there is none. Both change as soon as a change starts.
  const std::string& current_name() const { return current_name_; }
  const std::string& previous_name() const { return previous_name_; }

 private:
  ref<display_object> cover_with_picture_of_screen();
  ref<scene> find_or_create(const std::string& name);
  void finish_change(const ref<scene>& leaving, const ref<scene>& arriving);

  runtime& platform_;
  ref<group> layer_;
  ref<display_object> launch_picture_;
  std::map<std::string, factory, std::less<>> factories_;
  std::map<std::string, ref<scene>, std::less<>> scenes_;
  std::string current_name_;
  std::string previous_name_;
  bool changing_ = false;
};

}  // namespace zumbelo
