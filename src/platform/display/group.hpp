#pragma once

#include <string>
#include <vector>

#include "platform/display/display_object.hpp"

namespace zumbelo {

class circle;
class image;
class rectangle;
class text;

/// Holds other objects, back to front, and destroys them with itself.
class group : public display_object {
 public:
  using display_object::display_object;
  ~group() override;

  /// Makes an object on top of the others. A constructor that starts with the runtime gets it.
  template <class T, class... Args>
  ref<T> add(Args&&... args) {
    ref<T> made;
    if constexpr (std::is_constructible_v<T, runtime&, Args...>) {
      made = std::make_shared<T>(platform, std::forward<Args>(args)...);
    } else {
      made = std::make_shared<T>(std::forward<Args>(args)...);
    }
    insert(made);
    return made;
  }

  ref<group> add_group(point at = {});
  ref<image> add_image(const std::string& path, extent size, point at = {});
  ref<text> add_text(std::string content, const std::string& font, double size, point at = {});
  ref<rectangle> add_rectangle(extent size, color fill = white, point at = {});
  ref<circle> add_circle(double radius, color fill = white, point at = {});

  /// Moves an object here, on top. It keeps its local position. A destroyed object stays away.
  void insert(ref<display_object> child) { insert_at(children_.size(), std::move(child)); }
  /// As `insert`, with `index` objects behind it.
  void insert_at(std::size_t index, ref<display_object> child);

  /// Changes as objects come and go: copy it before a loop that moves or destroys them.
  const std::vector<ref<display_object>>& children() const { return children_; }
  void destroy_children();
  /// The frontmost child of that kind that has not been destroyed, else null.
  template <class T>
  T* frontmost() const {
    for (auto each = children_.rbegin(); each != children_.rend(); ++each) {
      auto* found = dynamic_cast<T*>(each->get());
      if (found && !found->is_destroyed()) return found;
    }
    return nullptr;
  }

  /// Applies the anchor to the children's bounds as one block; otherwise a group ignores it.
  bool anchor_children = false;
  /// Makes the group a clipping container: it shows only this rectangle around its origin.
  std::optional<extent> clip;

  std::optional<bounds> local_bounds() const override;
  void draw(painter& with) const override;
  group* as_group() final { return this; }

 protected:
  void release() override { destroy_children(); }
  point pivot() const override;

 private:
  friend class display_object;

  void detach(display_object& child);

  std::vector<ref<display_object>> children_;
};

}  // namespace zumbelo
