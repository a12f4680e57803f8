#include "platform/display/group.hpp"

#include <algorithm>

namespace zumbelo {

group::~group() {
  for (const auto& child : children_) child->parent_ = nullptr;
}

ref<group> group::add_group(point at) {
  auto made = add<group>();
  made->set_position(at);
  return made;
}

void group::insert_at(std::size_t index, ref<display_object> child) {
  if (child->is_destroyed()) return;
  if (is_destroyed()) return child->destroy();
  if (child->parent_) child->parent_->detach(*child);
  child->parent_ = this;
  const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
  children_.insert(children_.begin() + place, std::move(child));
}

void group::detach(display_object& child) {
  child.parent_ = nullptr;
  // From the front, where the short-lived objects are.
  const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                  [&](const auto& held) { return held.get() == &child; });
  children_.erase(std::next(found).base());
}

void group::destroy_children() {
  while (!children_.empty()) {
    const ref<display_object> child = children_.back();
    child->destroy();
    // A child that was already in the middle of its own `destroy` has not left yet.
    if (child->parent_ == this) detach(*child);
  }
}

std::optional<bounds> group::local_bounds() const {
  if (clip) return bounds::around({}, *clip);
  std::optional<bounds> all;
  for (const auto& child : children_) {
    const auto own = child->local_bounds();
    if (!own) continue;
    const bounds box = child->to_parent() * *own;
    all = !all ? box
               : bounds{std::min(all->left, box.left), std::min(all->top, box.top),
                        std::max(all->right, box.right), std::max(all->bottom, box.bottom)};
  }
  return all;
}

point group::pivot() const {
  if (!anchor_children) return {};
  const bounds box = local_bounds().value_or(bounds{});
  return {box.left + anchor_x * box.width(), box.top + anchor_y * box.height()};
}

void group::draw(painter& /*with*/) const {}

}  // namespace zumbelo
