/*
 * Changes between named scenes, which factories make on the first visit and which are kept until
 * removed. go_to() blocks input, switches the names and runs the first callbacks at once. A tween
 * on a cover in the overlay then spans the transition, and its completion calls finish_change(),
 * which sends the closing callbacks and unblocks input. changing_ stays set throughout, so a
 * second change is refused meanwhile.
 */
#include "platform/scenes/scene_manager.hpp"

#include "platform/device/heap.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"

namespace zumbelo {

scene_manager::scene_manager(runtime& platform)
    : platform_(platform), layer_(platform.stage().add_group()) {}

void scene_manager::define(std::string_view name, factory make) {
  factories_[std::string(name)] = std::move(make);
}

bool scene_manager::go_to(std::string_view name, scene_effect effect, milliseconds time) {
  if (changing_ || !is_defined(name)) return false;
  changing_ = true;
  platform_.input().set_blocked(true);

  // Most scenes take their content down at once, so what fades is a picture of it.
  const bool fades = effect == scene_effect::cross_fade;
  // Without a fade an empty group serves as cover, so both effects end through the same tween. The
  // picture must be taken before the old scene is hidden below.
  const auto cover = fades ? cover_with_picture_of_screen() : platform_.overlay().add_group();
  // Whatever fades now holds its picture.
  if (launch_picture_) std::exchange(launch_picture_, nullptr)->destroy();

  // Looked up before the name is switched. The reference keeps the scene alive even if a callback
  // removes it.
  ref<scene> leaving = current() ? scenes_.at(current_name_) : nullptr;
  previous_name_ = std::exchange(current_name_, std::string(name));
  if (leaving) {
    platform_.guard([&] { leaving->hide(scene_phase::will); });
    leaving->visible = false;
  }
  // A scene cannot overlap with itself, so it leaves completely before it comes again.
  if (leaving && previous_name_ == current_name_) {
    // Sent now, as finish_change() would otherwise hide the scene after it had been shown again;
    // the null makes it skip that call.
    platform_.guard([&] { leaving->hide(scene_phase::did); });
    leaving = nullptr;
  }

  const ref<scene> arriving = find_or_create(current_name_);
  platform_.guard([&] { arriving->show(scene_phase::will); });

  // The callback copies its references, so the cover and both scenes live until it runs. `time`
  // counts only for a fade.
  cover->tween_to({.time = fades ? time : 0ms, .alpha = 0, .on_complete = [=, this] {
                     cover->destroy();
                     finish_change(leaving, arriving);
                   }});
  return true;
}

void scene_manager::show_until_first_scene(ref<display_object> picture) {
  if (!current_name_.empty()) return;
  if (launch_picture_) launch_picture_->destroy();
  launch_picture_ = std::move(picture);
  layer_->insert_at(0, launch_picture_);
}

ref<display_object> scene_manager::cover_with_picture_of_screen() {
  auto cover = std::make_shared<image>(platform_, platform_.renderer().picture_of_screen(),
                                       platform_.screen().actual().size());
  cover->set_position(content_centre);
  // Index 0 keeps the cover beneath whatever else the overlay holds, such as alerts.
  platform_.overlay().insert_at(0, cover);
  return cover;
}

ref<scene> scene_manager::find_or_create(const std::string& name) {
  const bool is_new = !find(name);
  if (is_new) scenes_[name] = factories_.at(name)();
  ref<scene> found = scenes_.at(name);
  layer_->insert(found);
  found->visible = true;
  // Comes last, so that create() already finds the scene in the map and in the layer.
  if (is_new) platform_.guard([&] { found->create(); });
  return found;
}

void scene_manager::finish_change(const ref<scene>& leaving, const ref<scene>& arriving) {
  if (leaving) platform_.guard([&] { leaving->hide(scene_phase::did); });
  return_unused_memory();
  // The change is closed before the last callback, so show(did) may itself call go_to().
  changing_ = false;
  platform_.input().set_blocked(false);
  arriving->show(scene_phase::did);
}

void scene_manager::remove(std::string_view name) {
  const auto found = scenes_.find(name);
  // Taken out of the map before destroy() runs, so find() gives null from within its handlers.
  if (found != scenes_.end()) scenes_.extract(found).mapped()->destroy();
}

scene* scene_manager::find(std::string_view name) const {
  const auto found = scenes_.find(name);
  return found == scenes_.end() ? nullptr : found->second.get();
}

}  // namespace zumbelo
