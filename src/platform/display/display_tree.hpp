#pragma once

#include <vector>

#include "platform/display/group.hpp"

namespace zumbelo {

/// The root of everything on the screen, and the resting place of what was destroyed this frame.
class display_tree {
 public:
  explicit display_tree(runtime& platform)
      : root_(std::make_shared<group>(platform)),
        stage_(root_->add_group()),
        overlay_(root_->add_group()) {}

  group& root() { return *root_; }
  group& stage() { return *stage_; }
  group& overlay() { return *overlay_; }

  /// Keeps a destroyed object's memory, which a callback further up the stack may still be using.
  void keep_until_sweep(ref<display_object> destroyed) { dead_.push_back(std::move(destroyed)); }

  void sweep() {
    while (!dead_.empty()) std::exchange(dead_, {});
  }

  /// Destroys everything on the screen.
  void clear() {
    stage_->destroy_children();
    overlay_->destroy_children();
    sweep();
  }

 private:
  std::vector<ref<display_object>> dead_;
  ref<group> root_;
  ref<group> stage_;
  ref<group> overlay_;
};

}  // namespace zumbelo
