#pragma once

#include "core/game_scene.hpp"
#include "core/scene_names.hpp"
#include "garage/factory/factory_hall.hpp"
#include "garage/garage.hpp"
#include "interface/game_interface.hpp"

namespace zumbelo {

/// A scene that is all in its root object; the back key presses the top-bar button `WayBack`.
template <class Root, scene_id Name, button_kind WayBack>
class workshop_scene : public game_scene {
 public:
  explicit workshop_scene(game_context& owner) : game_scene(owner, Name), game_(owner) {}

  void onBackButtonPressed() override { content_->interface->go_back(WayBack); }

 private:
  void build() override { content_ = make_root<Root>(game_); }

  game_context& game_;
  ref<Root> content_;
};

using factory_scene = workshop_scene<factory_hall, scene_id::game_factory, button_kind::map>;
using garage_scene = workshop_scene<garage, scene_id::game_customization, button_kind::factory>;

}  // namespace zumbelo
