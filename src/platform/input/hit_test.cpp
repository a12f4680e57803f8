/*
 * Collects the objects that hear a touch by walking the display tree from the root. Each step
 * turns the point into the object's own coordinates; a group passes it on to its children, and a
 * leaf that contains it adds itself and its parents.
 */
#include "platform/input/hit_test.hpp"

#include <algorithm>

#include "platform/display/group.hpp"

namespace zumbelo {
namespace {

using path = std::vector<ref<display_object>>;

void add_with_parents(display_object& hit, path& found) {
  for (display_object* object = &hit; object; object = object->parent()) {
    // An object without listeners is skipped, but its parents still get their turn.
    if (object->touch_listener_count() == 0) continue;
    auto held = object->shared_from_this();
    if (std::ranges::find(found, held) == found.end()) found.push_back(std::move(held));
  }
}

void search(display_object& object, point in_parent, path& found) {
  if ((!object.visible || object.alpha <= 0) && !object.hit_testable) return;
  const affine to_parent = object.to_parent();
  // An object scaled to nothing has no inverse and cannot be hit.
  if (!to_parent.is_invertible()) return;
  const point local = to_parent.inverse() * in_parent;
  if (object.mask && !object.mask->shows(local)) return;

  if (const group* holder = object.as_group()) {
    if (holder->clip && !holder->contains(local)) return;
    const auto& children = holder->children();
    // Backwards, because the last child lies on top.
    std::for_each(children.rbegin(), children.rend(),
                  [&](const auto& child) { search(*child, local, found); });
  } else if (object.contains(local)) {
    add_with_parents(object, found);
  }
}

}  // namespace

path touch_path(display_object& root, point position) {
  path found;
  search(root, position, found);
  return found;
}

}  // namespace zumbelo
