/*
 * Parks used display objects in a hidden layer, sorted by key, and hands them out again oldest
 * first; it also remembers which textures it loaded, so that it can release them. pooled_image()
 * joins the two: it reuses a picture parked under its name, or else loads the texture and makes a
 * new one.
 */
#include "race/object_pool.hpp"

#include <algorithm>

#include "core/context.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/texture_store.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view log_tag = "GAME_RACING";

}  // namespace

std::string world_image(std::string_view name) {
  return fmt::format("images/worlds/{}.png", name);
}

object_pool::object_pool(const context& game, ref<group> layer)
    : game_(game), layer_(std::move(layer)) {
  layer_->visible = false;
}

void object_pool::recycle(std::string_view key, const ref<display_object>& object) {
  // Queued twice, one object could be handed to two users at once. Whoever takes an object must
  // therefore move it out of this layer, or its next recycling is ignored.
  if (object->parent() == layer_.get()) return;
  layer_->platform.physics().body_of(*object).remove();
  layer_->insert(object);
  parked_[std::string(key)].push_back(object);
}

ref<display_object> object_pool::take(std::string_view key) {
  const auto found = parked_.find(key);
  // A queue that has run empty stays in the map, so finding the key is not enough.
  if (found == parked_.end() || found->second.empty()) return nullptr;
  auto oldest = std::move(found->second.front());
  found->second.pop_front();
  return oldest;
}

ref<image> object_pool::pooled_image(group& parent, std::string_view name, extent size, point at) {
  auto picture = take_recycled<image>(name);
  if (!picture) {
    const std::string path = world_image(name);
    load_texture(path);
    return parent.add_image(path, size, at);
  }
  // Only size, position, scale and rotation are set anew; any other change made before parking is
  // the caller's to undo.
  parent.insert(picture);
  picture->size = size;
  picture->set_position(at);
  picture->set_scale();
  picture->rotation = 0;
  return picture;
}

void object_pool::load_texture(const std::string& path) {
  if (std::ranges::count(texture_cache_, path) > 0) return;
  const bool is_loaded = layer_->platform.textures().preload(path) != nullptr;
  game_.debug_log(log_tag, "{} texture {}", is_loaded ? "Loaded" : "Failed loading", path);
  // A failed path is not remembered, so the next call tries it again.
  if (is_loaded) texture_cache_.push_back(path);
}

void object_pool::preload_textures(int island) {
  for (const char* name : {"hill_1", "hill_2", "hill_3", "hillend_1", "hillend_2", "hillend_3",
                           "mountain_1", "mountain_2"}) {
    load_texture(world_image(name));
  }
  load_texture(world_image(fmt::format("path_{}", island)));
  load_texture("images/ui/fuel_can.png");
}

void object_pool::release_textures() {
  for (const std::string& path : std::exchange(texture_cache_, {})) {
    game_.debug_log(log_tag, "Releasing texture {}", path);
    layer_->platform.textures().release(path);
  }
}

void object_pool::clear() {
  for (const auto& [key, objects] : std::exchange(parked_, {})) {
    game_.debug_log(log_tag, "Removing recycled: {}", key);
    for (const auto& object : objects) object->destroy();
  }
}

}  // namespace zumbelo
