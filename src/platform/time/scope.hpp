#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/runtime.hpp"
#include "platform/time/handle.hpp"
#include "platform/time/tween.hpp"

namespace zumbelo {

/// The owner of timers, tweens, listeners and requests. They all end with it, so their callbacks
/// may capture `this` and never ask whether it is alive. Every display object is a scope; any other
/// component derives from it or has one.
class scope {
 public:
  explicit scope(runtime& owner_platform) : platform(owner_platform) {}
  scope(const scope&) = delete;
  scope& operator=(const scope&) = delete;
  virtual ~scope() { close(); }

  /// Calls back once. A delay of 0 means the next frame.
  handle after(milliseconds delay, std::function<void()> callback);

  /// Calls back `times` times, at most once a frame; the callback may take the count, from 1.
  template <class Callback>
  handle every(milliseconds period, Callback callback, int times = forever) {
    if constexpr (std::is_invocable_v<Callback, int>) {
      return start_timer(period, std::move(callback), times);
    } else {
      return start_timer(
          period, [callback = std::move(callback)](int) mutable { callback(); }, times);
    }
  }

  /// Hears `Event` on the event bus. A listener that returns true consumes the event.
  template <class Event, class Listener>
  handle listen(Listener listener) {
    return add_listener(typeid(Event), [listener = std::move(listener)](const void* data) mutable {
      const auto& event = *static_cast<const Event*>(data);
      if constexpr (std::is_void_v<decltype(listener(event))>) {
        listener(event);
        return false;
      } else {
        return listener(event);
      }
    });
  }

  /// Calls back once a frame, after timers and tweens and before physics.
  handle each_frame(std::function<void()> callback);

  /// Tweens any number, with the timing, easing and callbacks of `spec`.
  handle tween_value(double from, double to, std::function<void(double)> apply, tween spec);

  /// Ties a task to this scope; for services. A scope that has ended cancels it at once.
  handle adopt(const std::shared_ptr<task>& started);

  void cancel_tagged(std::string_view tag);
  void cancel_all();

  runtime& platform;

 protected:
  /// Cancels everything, now and from now on.
  void close();

 private:
  handle start_timer(milliseconds period, std::function<void(int)> callback, int times);
  handle add_listener(const std::type_info& type, std::function<bool(const void*)> listener);

  std::vector<handle> tasks_;
  bool closed_ = false;
};

/// Gives a running timer a new period, counted from its start or its last tick.
void set_timer_delay(const handle& timer, milliseconds delay);

}  // namespace zumbelo
