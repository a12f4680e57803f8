#pragma once

#include "core/base_object.hpp"
#include "core/scene_names.hpp"
#include "platform/scenes/scene.hpp"

namespace zumbelo {

/// Where a scene differs from most.
struct scene_habits {
  /// Restarts the particles when it is created and clears them all when it starts to hide.
  bool particles = true;
  /// Reports its screen view as soon as it has been built.
  bool logs_screen = true;
  /// The phase of `hide` in which the root object is destroyed.
  scene_phase root_ends = scene_phase::will;
};

/// A scene of the game: one root object, built from nothing at every visit.
class game_scene : public scene {
 public:
  game_scene(context& owner, scene_id id, scene_habits habits = {});
  /// For a scene outside the game's own set, such as a test's stand-in.
  game_scene(context& owner, std::string_view name, scene_habits habits = {});

  void create() final;
  /// Ends the root and, at `did`, removes the scene. An override calls this last.
  void hide(scene_phase phase) override;
  virtual void onBackButtonPressed() {}

  const std::string& name() const { return name_; }

  context& game;

 protected:
  /// Makes the scene's content, usually with one call of `make_root`.
  virtual void build() = 0;

  /// Makes the root object on top of the view; its constructor gets the context if it asks for it.
  template <class Root = base_object, class... Args>
  ref<Root> make_root(Args&&... args) {
    destroy_root();
    auto made = add_object<Root>(game, *this, std::forward<Args>(args)...);
    root_ = made;
    return made;
  }

 private:
  void destroy_root();

  std::string name_;
  scene_habits habits_;
  ref<base_object> root_;
};

}  // namespace zumbelo
