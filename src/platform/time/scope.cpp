/*
 * Starts timers, tweens and listeners in the platform's services and ties them to one owner. The
 * service holds the task, while the scope keeps only a weak handle for cancelling it. Every start
 * ends in adopt, so a closed scope is handled in one place.
 */
#include "platform/time/scope.hpp"

#include "platform/time/event_bus.hpp"
#include "platform/time/timer_task.hpp"
#include "platform/time/tween_task.hpp"

namespace zumbelo {

handle scope::after(milliseconds delay, std::function<void()> callback) {
  return every(delay, std::move(callback), 1);
}

handle scope::each_frame(std::function<void()> callback) {
  return listen<frame_event>([callback = std::move(callback)](frame_event) { callback(); });
}

handle scope::tween_value(double from, double to, std::function<void(double)> apply, tween spec) {
  const auto started = std::make_shared<value_tween>(from, to, std::move(apply), std::move(spec));
  platform.tweens().add(started);
  return adopt(started);
}

handle scope::adopt(const std::shared_ptr<task>& started) {
  if (closed_) {
    // The service already holds the task, so without this it would run on after its owner has
    // closed.
    started->cancel();
    return {};
  }
  // Forgetting ended tasks only when the list is full keeps adding cheap and the list short.
  if (tasks_.size() == tasks_.capacity()) {
    // With 8 places full and 5 tasks ended, 3 handles remain and the next pass comes after 5 more
    // adds. If none has ended, the vector grows instead.
    std::erase_if(tasks_, [](const handle& held) { return !held.is_active(); });
  }
  return tasks_.emplace_back(started);
}

void scope::cancel_tagged(std::string_view tag) {
  for (const handle& held : tasks_) {
    if (const auto target = held.lock(); target && target->tag == tag) target->cancel();
  }
}

void scope::cancel_all() {
  for (const handle& held : tasks_) held.cancel();
  tasks_.clear();
}

void scope::close() {
  closed_ = true;
  cancel_all();
}

handle scope::start_timer(milliseconds period, std::function<void(int)> callback, int times) {
  const auto started = std::make_shared<timer_task>(period, std::move(callback), times);
  platform.timers().add(started);
  return adopt(started);
}

handle scope::add_listener(const std::type_info& type, std::function<bool(const void*)> listener) {
  return adopt(platform.events().add(type, std::move(listener)));
}

void set_timer_delay(const handle& timer, milliseconds delay) {
  // The cast gives null for an empty handle, a destroyed task or one that is no timer. Elapsed
  // time is kept: a timer 300 ms into 500 ms that is set to 400 ms fires after 100 ms more.
  if (const auto target = std::dynamic_pointer_cast<timer_task>(timer.lock())) {
    target->period = delay;
  }
}

}  // namespace zumbelo
