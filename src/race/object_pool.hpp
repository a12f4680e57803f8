#pragma once

#include <deque>
#include <map>

#include "core/base_object.hpp"
#include "platform/display/image.hpp"

namespace zumbelo {

/// The path of a picture in "images/worlds/".
std::string world_image(std::string_view name);

/// Keeps what has left the screen for its next use, and the race's pictures ready for drawing.
class object_pool {
 public:
  /// Parked objects lie in `layer`, which it hides.
  object_pool(const context& game, ref<group> layer);

  /// Parks the object, without its body. One that is parked already is left alone.
  void recycle(std::string_view key, const ref<display_object>& object);

  /// The object of that key that has waited longest, as it was parked; null when there is none.
  template <class T>
  ref<T> take_recycled(std::string_view key) {
    return std::static_pointer_cast<T>(take(key));
  }

  /// A picture of "images/worlds/", a parked one if there is one, upright at `at` in `parent`.
  ref<image> pooled_image(group& parent, std::string_view name, extent size, point at = {});

  void load_texture(const std::string& path);
  void preload_textures(int island);
  void release_textures();
  /// Destroys everything that is parked.
  void clear();

 private:
  ref<display_object> take(std::string_view key);

  const context& game_;
  ref<group> layer_;
  std::map<std::string, std::deque<ref<display_object>>, std::less<>> parked_;
  std::vector<std::string> texture_cache_;
};

}  // namespace zumbelo
