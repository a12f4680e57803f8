#pragma once

#include <concepts>
#include <map>

#include "core/object_table.hpp"
#include "core/sound_options.hpp"
#include "core/sounds_def.hpp"
#include "platform/audio/channel.hpp"
#include "platform/display/display.hpp"

namespace zumbelo {

struct context;

/// Makes an object on top of `parent`. A constructor that starts with the context gets it.
template <class T, class Context, class... Args>
ref<T> add_object(Context& game, group& parent, Args&&... args) {
  if constexpr (std::is_constructible_v<T, Context&, Args...>) {
    return parent.add<T>(game, std::forward<Args>(args)...);
  } else {
    return parent.add<T>(std::forward<Args>(args)...);
  }
}

/// What every scene root, popup and component is: a group that pauses and destroys, in one call,
/// the items, timers, tweens and sound that it owns. Owning follows the tables below, not the
/// display tree. A component builds itself in its constructor and may override `on_destroy`.
class base_object : public group {
 public:
  /// With a size it is a clipping container.
  explicit base_object(context& owner, std::optional<extent> container = {});

  context& game;

  /// The named slot of a timer or tween, made when missing. A component keeps it as a member,
  /// `slot& blink_ = car_.own_timer("blink");`, and reaches it only through that. Only what is
  /// kept in these slots, in `timer` or in `transition` is paused with the object.
  slot& own_timer(std::string_view name);
  slot& own_transition(std::string_view name);

  object_table items;
  object_table groups;
  object_table layers;
  /// The sound that pauses and stops with the object.
  channel sound_channel;

  /// Owns an object, under a name or without one. One that has no parent yet goes on top.
  template <class T>
  ref<T> add_item(std::string_view name, ref<T> item) {
    own_item(name, item);
    return item;
  }
  template <class T>
  ref<T> add_item(ref<T> item) {
    return add_item({}, std::move(item));
  }
  /// Makes an object in `parent` and owns it: `add_item<car>("car", *layer, options)`.
  template <class T, class... Args>
  ref<T> add_item(std::string_view name, group& parent, Args&&... args) {
    return add_item(name, add_object<T>(game, parent, std::forward<Args>(args)...));
  }
  void destroy_item(std::string_view name);

  /// A new group on top of everything in the object; null when the name is taken.
  ref<group> add_layer(std::string_view name);

  /// The group of that name, made when missing: in the object itself, in `parent`, or in the layer
  /// `layer`, which is made with it. One that exists is moved to the parent given.
  ref<group> add_group(const std::convertible_to<std::string_view> auto& name) {
    return named_group(name, nullptr);
  }
  ref<group> add_group(std::string_view name, group& parent) { return named_group(name, &parent); }
  ref<group> add_group(std::string_view name, std::string_view layer);
  using group::add_group;

  void cancel_transition() { transition.cancel(); }
  void cancel_timer() { timer.cancel(); }

  /// Plays a sound as `sound_channel`, without stopping an earlier one. The callback runs when the
  /// sound ends or is stopped, unless the object has been destroyed.
  channel play_sound(sound_id id, const sound_options& options = {},
                     std::function<void()> callback = {});
  void cancel_sound();
  void fade_sound(milliseconds time = 1s);
  bool sound_fading() const { return fading_.is_active(); }

  void pause(bool paused);
  bool is_paused() const { return paused_; }

 protected:
  /// The first step of a `pause` that changes the state.
  virtual void on_pause(bool /*paused*/) {}
  void release() override;

 private:
  void own_item(std::string_view name, const ref<display_object>& item);
  ref<group> named_group(std::string_view name, group* parent);

  // By name for the log; the slots stay where they are until the object is gone, since components
  // hold them by reference.
  std::map<std::string, slot, std::less<>> timers_;
  std::map<std::string, slot, std::less<>> transitions_;
  channel fading_;
  bool paused_ = false;
};

}  // namespace zumbelo
