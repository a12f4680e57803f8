/*
 * Queues questions and shows the first that is still open. An owner may cancel its question at any
 * time, so cancelled entries can stay in the queue until `update` removes them and swaps the view.
 * A touched button, `answer` and the back key all end in `close`, which retires the question
 * before it tells the listener.
 */
#include "platform/device/alerts.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/alert_view.hpp"
#include "platform/device/device.hpp"
#include "platform/device/journal.hpp"
#include "platform/input/key_event.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {

handle alerts::show(scope& owner, alert content, alert_listener listener) {
  if (content.buttons.empty()) content.buttons = {"OK"};
  platform_.journal().record(
      "alert",
      {{"title", content.title}, {"message", content.message}, {"buttons", content.buttons}});
  platform_.device().set_immersive(false);

  auto asked = std::make_shared<question>();
  asked->content = std::move(content);
  asked->listener = std::move(listener);
  return owner.adopt(queue_.emplace_back(std::move(asked)));
}

std::shared_ptr<alerts::question> alerts::first_open() const {
  const auto found =
      std::ranges::find_if(queue_, [](const auto& held) { return held->is_active(); });
  return found == queue_.end() ? nullptr : *found;
}

const alert* alerts::current() const {
  const auto open = first_open();
  // The pointer leads into a queued question, so it holds only until that question is removed by
  // `update` or `close`.
  return open ? &open->content : nullptr;
}

bool alerts::answer(int button) {
  const alert* open = current();
  if (!open || button < 1 || button > std::ssize(open->buttons)) return false;
  close(button);
  return true;
}

bool alerts::take_key(const key_event& key) {
  const auto open = first_open();
  // From here on `open` is not null, so a forgotten press, which locks to null, cannot match it.
  if (!open) return false;
  if (key.name == "back") {
    // Only a whole press over this very alert answers it: not the release of the press that
    // brought it up, nor that of a press over the one before.
    const bool pressed_here = std::exchange(back_pressed_on_, {}).lock() == open;
    if (key.phase == key_phase::down) {
      back_pressed_on_ = open;
    } else if (pressed_here) {
      dismiss();
    }
  }
  return true;
}

void alerts::close(std::optional<int> button) {
  const auto open = first_open();
  if (!open) return;
  // The question leaves the queue before its listener runs, so a listener that calls `current` or
  // `show` no longer finds it there. The local pointer keeps the question and its listener alive
  // meanwhile.
  open->cancel();
  update();
  if (open->listener) platform_.guard([&] { open->listener(button); });
  platform_.events().dispatch(alert_answered_event{});
}

void alerts::update() {
  std::erase_if(queue_, [](const auto& held) { return !held->is_active(); });
  // Compares identity, not content: two equal alerts in a row still get a view each, and an
  // unchanged one is not rebuilt every frame.
  if (shown_ == first_open()) return;

  if (const auto view = view_.lock()) view->destroy();
  shown_ = first_open();
  if (shown_ && !platform_.options().headless) {
    view_ = platform_.overlay().add<alert_view>(
        shown_->content, [this](std::optional<int> button) { close(button); });
  }
}

}  // namespace zumbelo
