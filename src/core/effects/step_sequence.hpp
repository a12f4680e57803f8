#pragma once

#include <string>
#include <vector>

#include "platform/display/display_object.hpp"

namespace zumbelo {

/// An effect was started with lists that do not fit; a debug build logs it.
struct effect_warning {
  std::string message;
};

/// A chain of tweens on one object: what the bounces have in common.
struct step_sequence {
  std::string name;
  std::vector<tween> steps;
  /// Each runs between its step and the next, so never after the last.
  std::vector<std::function<void()>> step_callbacks;
  bool loop = false;
  std::function<void()> callback;
};

/// One list of an effect's values, as `check_lists` names it in a warning.
struct step_list {
  std::string_view title;
  std::size_t size;
};

/// Whether there are steps and each list has a value for every one; warns when not.
bool check_lists(display_object& object, std::size_t step_count, std::string_view kind,
                 std::initializer_list<step_list> lists);

/// Steps of the given times and easings, whose targets are still to be filled in.
std::vector<tween> timed_steps(const std::vector<milliseconds>& times,
                               const std::vector<easing>& easings);

/// Ends a running effect of the same name and starts this one.
void run_sequence(display_object& object, step_sequence sequence);

/// Runs `steps` under the name and with the callbacks of a bounce's parameters.
template <class Params>
void run_sequence(display_object& object, std::vector<tween> steps, Params params) {
  run_sequence(object, {std::move(params.name), std::move(steps), std::move(params.step_callbacks),
                        params.loop, std::move(params.callback)});
}

/// Keeps an effect's tween under its name; "transition" is the object's slot of that name.
void keep_effect(display_object& object, const std::string& name, const handle& running);

/// Ends the effect of that name where it is, then calls back from the next frame.
void stop_effect(display_object& object, const std::string& name,
                 std::function<void()> callback = {});

}  // namespace zumbelo
