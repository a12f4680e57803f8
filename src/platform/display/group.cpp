#include "platform/display/group.hpp"

#include <algorithm>

#include "platform/display/display.hpp"
#include "platform/render/painter.hpp"

namespace zumbelo {
namespace {

template <class Object>
ref<Object> placed(ref<Object> object, point at) {
  object->set_position(at);
  return object;
}

template <class Shape>
ref<Shape> filled(ref<Shape> object, color fill) {
  object->fill = fill;
  return object;
}

/// Drawing a frame pushes the display tree out of the cache, so that the walk through it would
/// wait on the first read of every object in turn. Asking early for the objects a few children
/// ahead lets those reads overlap. The bytes are those that drawing an image reads.
constexpr std::size_t fetched_ahead = 2;
constexpr std::size_t fetched_bytes = 576;
constexpr std::size_t cache_line = 64;

void fetch_early(const display_object& object) {
  const auto* start = reinterpret_cast<const char*>(&object);
  for (std::size_t at = 0; at < fetched_bytes; at += cache_line) __builtin_prefetch(start + at);
}

}  // namespace

group::~group() {
  for (const auto& child : children_) child->parent_ = nullptr;
}

ref<group> group::add_group(point at) {
  return placed(add<group>(), at);
}

ref<image> group::add_image(const std::string& path, extent size, point at) {
  return placed(add<image>(path, size), at);
}

ref<text> group::add_text(std::string content, const std::string& font, double size, point at) {
  return placed(add<text>(std::move(content), font, size), at);
}

ref<rectangle> group::add_rectangle(extent size, color fill, point at) {
  return filled(placed(add<rectangle>(size), at), fill);
}

ref<circle> group::add_circle(double radius, color fill, point at) {
  return filled(placed(add<circle>(radius), at), fill);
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
    all = all ? all->joined(box) : box;
  }
  return all;
}

point group::pivot() const {
  if (!anchor_children) return {};
  const bounds box = local_bounds().value_or(bounds{});
  return {box.left + anchor_x * box.width(), box.top + anchor_y * box.height()};
}

void group::draw(painter& with) const {
  if (clip) with.clip_to(bounds::around({}, *clip));
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (i + fetched_ahead < children_.size()) fetch_early(*children_[i + fetched_ahead]);
    with.draw(*children_[i]);
  }
}

}  // namespace zumbelo
