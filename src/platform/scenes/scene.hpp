#pragma once

#include "platform/display/group.hpp"

namespace zumbelo {

/// Before and after the transition.
enum class scene_phase { will, did };

/// One screen of the game, and the view that holds it. Its destroy phase is `on_destroy`.
class scene : public group {
 public:
  using group::group;

  virtual void create() {}
  virtual void show(scene_phase /*phase*/) {}
  virtual void hide(scene_phase /*phase*/) {}
};

}  // namespace zumbelo
