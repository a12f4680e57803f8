/*
 * Calls back when a touch that began on the button ends on its picture or a little outside it. The
 * button takes the focus as the touch begins and ignores the rest of that touch once the focus is
 * lost.
 */
#include "platform/controls/push_button.hpp"

#include "platform/display/image.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {
namespace {

// Small fingers slide while they press.
constexpr double release_margin = 12;

}  // namespace

push_button::push_button(runtime& owner_platform, const std::string& path, extent size,
                         std::function<void()> on_release)
    : group(owner_platform), face(add_image(path, size)), on_release_(std::move(on_release)) {
  on_touch([this](const touch_event& event) { return follow(event); });
}

bool push_button::follow(const touch_event& event) {
  input& touches = platform.input();
  if (event.phase == touch_phase::began) {
    touches.set_focus(*this, event.id);
    return true;
  }
  if (!touches.has_focus(*this, event.id)) return false;

  if (event.phase == touch_phase::ended) {
    const bounds box = face->content_bounds();
    // The margin counts twice because the box grows about its centre: a 100 by 40 face accepts 124
    // by 64.
    const extent reach{box.width() + 2 * release_margin, box.height() + 2 * release_margin};
    if (bounds::around(box.centre(), reach).contains(event.position)) on_release_();
  }
  return true;
}

}  // namespace zumbelo
