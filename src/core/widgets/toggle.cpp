#include "core/widgets/toggle.hpp"

#include "platform/display/display.hpp"

namespace zumbelo {

toggle::toggle(runtime& owner_platform, toggle_params params)
    : group(owner_platform), callback_(std::move(params.callback)) {
  on_ = add_view(params.on, params);
  off_ = add_view(params.off, params);
  setState(params.state);

  const bool of_texts = dynamic_cast<text*>(on_.get()) != nullptr;
  display_object& touch_area = of_texts ? *add_text_touch_area() : static_cast<group&>(*this);
  touch_area.on_touch([this](const touch_event& touch) {
    if (touch.phase == touch_phase::began) setState(!state(), /*notify=*/true);
    return true;
  });
}

void toggle::setState(bool on, bool notify) {
  on_->visible = on;
  off_->visible = !on;
  if (notify && callback_) callback_(*this);
}

ref<display_object> toggle::add_view(const toggle_view& view, const toggle_params& params) {
  ref<shape> made;
  if (view.size) {
    made = add_image(view.image, *view.size);
  } else if (view.text) {
    made = add_text(*view.text, params.font, params.textSize);
    made->fill = view.text_color.value_or(params.on.text_color.value_or(white));
  } else {
    made = add<image>(view.image);
  }
  made->set_anchor(params.referencePoint.x, params.referencePoint.y);
  return made;
}

/// Wider and lower than the texts, whose boxes are mostly the space between lines.
ref<group> toggle::add_text_touch_area() {
  auto area = add_group();
  for (const auto& view : {on_, off_}) {
    const auto patch = area->add_rectangle({view->width() * 1.25, view->height() * 0.6});
    patch->set_anchor(view->anchor_x, view->anchor_y);
    patch->visible = false;
    patch->hit_testable = true;
  }
  area->y = area->height() / 5;
  return area;
}

}  // namespace zumbelo
