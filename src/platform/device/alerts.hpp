#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/scope.hpp"

namespace zumbelo {

class display_object;
struct key_event;

struct alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

/// Hears the button that was pressed, from 1, or nothing when the alert was dismissed.
using alert_listener = std::function<void(std::optional<int> button)>;

/// Raised after an alert's own listener has heard the answer.
struct alert_answered_event {};

/// The system's question boxes, one at a time and in order. The game runs on behind them, but
/// hears no key while one is open: the back key dismisses it, as on a phone. In a window they are
/// drawn above everything; without one they only wait for `answer`.
class alerts {
 public:
  explicit alerts(runtime& platform) : platform_(platform) {}

  /// The alert is withdrawn, unanswered, when its owner ends.
  handle show(scope& owner, alert content, alert_listener listener = {});

  /// The alert that waits for an answer, or null.
  const alert* current() const;
  /// Presses a button, from 1; false when there is no such button or no alert.
  bool answer(int button);
  /// Closes the alert as the back key does: its listener hears no button, which is its cancel.
  void dismiss() { close(std::nullopt); }
  /// Takes every key while an alert is open; true when it did.
  bool take_key(const key_event& key);

  /// Takes withdrawn alerts away and brings the next one up; once a frame.
  void update();

 private:
  struct question : task {
    alert content;
    alert_listener listener;
  };

  std::shared_ptr<question> first_open() const;
  void close(std::optional<int> button);

  runtime& platform_;
  std::deque<std::shared_ptr<question>> queue_;
  std::shared_ptr<question> shown_;
  std::weak_ptr<display_object> view_;
  std::weak_ptr<question> back_pressed_on_;
};

}  // namespace zumbelo
