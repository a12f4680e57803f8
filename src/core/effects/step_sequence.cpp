/*
 * Plays a list of tweens on one object, one after another. The sequence is moved into shared
 * storage, and each tween's completion handler holds a share of it and starts the next tween, so
 * the data lasts as long as a handler may need it. Whichever tween is running is filed under the
 * effect's name, which is how a later stop or restart finds it.
 */
#include "core/effects/step_sequence.hpp"

#include <fmt/core.h>

#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view own_slot = "transition";

void run_step(display_object& object, const std::shared_ptr<const step_sequence>& sequence,
              std::size_t index) {
  // A copy, since the shared steps are const and a loop plays them again. The sequence needs at
  // least one step.
  tween step = sequence->steps[index];
  step.on_complete = [&object, sequence, index] {
    if (index + 1 < sequence->steps.size()) {
      // The next step starts first, so that a step's callback can stop or replace the sequence.
      run_step(object, sequence, index + 1);
      // With three steps, callbacks 0 and 1 can run here; index 2 takes the loop or end branch
      // instead.
      const auto& callbacks = sequence->step_callbacks;
      if (index < callbacks.size() && callbacks[index]) callbacks[index]();
    } else if (sequence->loop) {
      run_step(object, sequence, 0);
    } else if (sequence->callback) {
      object.after(0ms, sequence->callback);
    }
  };
  keep_effect(object, sequence->name, object.tween_to(std::move(step)));
}

std::optional<std::string> find_fault(std::size_t step_count, std::string_view kind,
                                      std::initializer_list<step_list> lists) {
  if (step_count == 0) return "Times table not provided!";
  for (const step_list& list : lists) {
    if (list.size == 0) return fmt::format("{} not provided!", list.title);
  }
  for (const step_list& list : lists) {
    // Empty lists were reported above by title, so this catches lists that are merely too short or
    // too long, such as 2 values for 3 times.
    if (list.size != step_count) {
      return fmt::format("Lenghts of times and {} tables must match!", kind);
    }
  }
  return std::nullopt;
}

}  // namespace

bool check_lists(display_object& object, std::size_t step_count, std::string_view kind,
                 std::initializer_list<step_list> lists) {
  const auto fault = find_fault(step_count, kind, lists);
  if (fault) object.platform.events().dispatch(effect_warning{*fault});
  return !fault;
}

std::vector<tween> timed_steps(const std::vector<milliseconds>& times,
                               const std::vector<easing>& easings) {
  std::vector<tween> steps;
  steps.reserve(times.size());
  for (std::size_t i = 0; i < times.size(); ++i) {
    // Easings may be fewer than times: with 3 times and 1 easing, the last two steps are linear.
    steps.push_back({.time = times[i], .ease = i < easings.size() ? easings[i] : easing::linear});
  }
  return steps;
}

void run_sequence(display_object& object, step_sequence sequence) {
  run_step(object, std::make_shared<const step_sequence>(std::move(sequence)), 0);
}

void keep_effect(display_object& object, const std::string& name, const handle& running) {
  if (name == own_slot) {
    object.transition = running;
  } else {
    // Cancelling must come before tagging, or the new tween would be cancelled along with the old
    // one.
    object.cancel_tagged(name);
    running.tagged(name);
  }
}

void stop_effect(display_object& object, const std::string& name, std::function<void()> callback) {
  keep_effect(object, name, {});
  if (callback) object.after(0ms, std::move(callback));
}

}  // namespace zumbelo
