/*
 * Gives an object ownership of named things and carries pausing and destroying over to them.
 * Items, groups and layers are kept in tables, timers and tweens in named slots, and the latest
 * sound in one channel. `pause` and `release` walk through these, so what is in none of them is
 * not reached by name. A nested object of this kind gets a `pause` of its own and passes it on to
 * what it owns.
 */
#include "core/base_object.hpp"

#include "core/context.hpp"
#include "platform/display/sprite.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view object_tag = "OBJECT";

using slot_table = std::map<std::string, slot, std::less<>>;

// A map never moves its entries when others are added, so the reference handed out stays good
// while more names come in. The same name gives the same slot again.
slot& named_slot(slot_table& table, std::string_view name) {
  const auto found = table.find(name);
  return found != table.end() ? found->second : table.try_emplace(std::string(name)).first->second;
}

void pause_own_tasks(display_object& object, bool paused) {
  object.transition.set_paused(paused);
  object.timer.set_paused(paused);
}

// With `ignore_pause` a nested object runs on entirely, while another item only keeps its sprite
// animation: its own timer and transition are paused all the same.
void pause_item(display_object& item, bool paused, bool ignore_pause) {
  if (auto* const nested = dynamic_cast<base_object*>(&item)) {
    if (!ignore_pause) nested->pause(paused);
    return;
  }
  if (auto* const animated = dynamic_cast<sprite*>(&item); animated && !ignore_pause) {
    paused ? animated->pause() : animated->play();
  }
  pause_own_tasks(item, paused);
}

}  // namespace

base_object::base_object(context& owner, std::optional<extent> container)
    : group(owner.platform), game(owner) {
  clip = container;
}

void base_object::destroy_item(std::string_view name) {
  if (const auto item = items.find(name)) item->destroy();
}

ref<group> base_object::add_layer(std::string_view name) {
  if (name.empty()) {
    game.debug_log(object_tag, "ERROR - add_layer: missing parameters");
    return nullptr;
  }
  if (layers.contains(name)) {
    game.debug_log(object_tag, "ERROR - layer already exists: {}", name);
    return nullptr;
  }
  auto layer = add_group();
  layers.put(name, layer);
  return layer;
}

ref<group> base_object::add_group(std::string_view name, std::string_view layer) {
  const bool exists = groups.contains(name);
  auto parent = layers.find<group>(layer);
  // A missing layer is made only for a group that is about to be made. An existing group with an
  // unknown layer stays where it is, and an empty group name leaves no stray layer behind.
  if (!parent && !exists && !name.empty()) {
    game.debug_log(object_tag, "WARNING - creating groups parent layer: {}", layer);
    parent = add_layer(layer);
  }
  auto found = named_group(name, parent.get());
  if (parent && exists)
    game.debug_log(object_tag, "WARNING - group reinserted to new parent: {}", layer);
  return found;
}

slot& base_object::own_timer(std::string_view name) {
  return named_slot(timers_, name);
}

slot& base_object::own_transition(std::string_view name) {
  return named_slot(transitions_, name);
}

channel base_object::play_sound(sound_id id, const sound_options& options,
                                std::function<void()> callback) {
  // Nothing starts here and the callback is dropped; the caller gets the channel of the earlier
  // sound, which may be empty.
  if (!game.session.sound || is_destroyed()) return sound_channel;
  channel started = game.sounds.play_sound(id, options);
  const std::string_view name = sound_name(id);
  if (!started) {
    game.debug_log(object_tag, "COULDNT play sound {} on channel 0 at volume {}", name,
                   options.volume.value_or(1));
    return started;
  }
  game.debug_log(object_tag, "play sound {} on channel {} at volume {}", name, started.number(),
                 started.volume());
  started.on_complete(*this, [this, number = started.number(), callback = std::move(callback)] {
    game.debug_log(object_tag, "playback finished on channel {}", number);
    if (callback) callback();
  });
  return sound_channel = started;
}

void base_object::cancel_sound() {
  if (!sound_channel) return;
  game.debug_log(object_tag, "stop sound on channel {}", sound_channel.number());
  sound_channel.stop();
}

void base_object::fade_sound(milliseconds time) {
  if (!sound_channel) return;
  game.debug_log(object_tag, "fade sound on channel {}", sound_channel.number());
  sound_channel.fade_out(time);
  // Remembered apart from `sound_channel`, so that `sound_fading` still answers for this sound
  // after another has started.
  fading_ = sound_channel;
}

void base_object::pause(bool paused) {
  // The state is a flag, not a count: after two calls with true, a single false resumes
  // everything. It changes only at the end, so `is_paused` still gives the old state inside
  // `on_pause`.
  if (paused == paused_) return;
  on_pause(paused);
  sound_channel.set_paused(paused);
  pause_own_tasks(*this, paused);
  for (const auto& [name, running] : transitions_) running.set_paused(paused);
  for (const auto& [name, running] : timers_) {
    if (paused && !running && !running.is_empty()) {
      game.debug_log(object_tag, "Waring timer expired {}", name);
    }
    running.set_paused(paused);
  }
  for (const auto& item : items.entries()) pause_item(*item.object, paused, item.ignore_pause);
  // Groups and layers have only their own timer and transition paused. An object lying in one is
  // paused through `items`, if it is owned.
  for (const object_table* table : {&groups, &layers}) {
    for (const auto& listed : table->entries()) pause_own_tasks(*listed.object, paused);
  }
  paused_ = paused;
}

void base_object::release() {
  cancel_sound();
  // Cancelled before the owned objects go, so that no timer or tween is left to work on them.
  for (slot_table* table : {&transitions_, &timers_}) {
    for (auto& [name, held] : *table) held.cancel();
  }
  // By the tables first, because what is owned need not lie inside this group.
  for (const object_table* table : {&items, &groups, &layers}) {
    for (const auto& listed : table->entries()) listed.object->destroy();
  }
  group::release();
}

void base_object::own_item(std::string_view name, const ref<display_object>& item) {
  // An owner already destroyed will not release anything later, so the newcomer is destroyed at
  // once.
  if (is_destroyed()) return item->destroy();
  if (!item->parent()) insert(item);
  items.put(name, item);
}

ref<group> base_object::named_group(std::string_view name, group* parent) {
  if (name.empty()) {
    game.debug_log(object_tag, "ERROR - add_group: missing parameters");
    return nullptr;
  }
  auto found = groups.find<group>(name);
  if (found) {
    game.debug_log(object_tag, "WARNING - group already exists: {}", name);
    // Without a parent given, an existing group keeps its place.
    if (parent) parent->insert(found);
  } else {
    found = (parent ? *parent : *this).add_group();
    groups.put(name, found);
  }
  return found;
}

}  // namespace zumbelo
