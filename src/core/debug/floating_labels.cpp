/*
 * Shows labels in two timed stages. show() schedules one add_label per copy, and each label then
 * waits out its own delay, hidden, before pop_up_and_fade runs its tweens and destroys it. The
 * list of weak pointers lets destroy() reach labels that still exist without keeping finished ones
 * alive.
 */
#include "core/debug/floating_labels.hpp"

#include "platform/display/display.hpp"

namespace zumbelo {
namespace {

ref<shape> add_content(group& parent, const label_options& options) {
  const point at{options.x, options.y};
  if (options.image) return parent.add_image(*options.image, {options.width, options.height}, at);
  auto label =
      parent.add_text(options.text, options.font.value_or(system_font_bold), options.size, at);
  label->fill = options.color;
  return label;
}

void pop_up_and_fade(display_object& label, const label_options& options) {
  label.visible = true;
  // With the default times the fade starts at 250 + 100 = 350 ms and ends at 600 ms. The rise is
  // given the same 600 ms, so the label is still moving while it fades.
  const milliseconds fades_after = options.scalein_time + options.fadeout_delay;
  if (!options.fixed) {
    label.tween_to({.time = fades_after + options.fadeout_time, .y = label.y - options.distance});
  }
  label.tween_to({.time = options.scalein_time, .scale = 1});
  label.tween_to(
      {.time = options.fadeout_time, .delay = fades_after, .alpha = 0, .on_complete = [&label] {
         label.destroy();
       }});
}

}  // namespace

void floating_labels::show(const label_options& options) {
  for (int i = 0; i < options.cnt; ++i) {
    // Three copies with a cnt_delay of 100 ms come at 0, 100 and 200 ms. Each task holds its own
    // options, so the caller's may go; a cnt of zero or less shows nothing.
    pending_.after(options.cnt_delay * i, [this, options] { add_label(options); });
  }
}

void floating_labels::destroy() {
  // Covers the copies not yet made; the loop below covers those already on the stage, including
  // any still hidden.
  pending_.cancel_all();
  for (const auto& label : std::exchange(labels_, {})) {
    if (const auto shown = label.lock()) shown->destroy();
  }
}

void floating_labels::add_label(label_options options) {
  // The label's timer must not keep the label's own parent alive.
  const ref<group> parent = std::exchange(options.group, nullptr);
  const auto label = add_content(parent ? *parent : pending_.platform.stage(), options);
  label->set_scale(0.01);
  label->visible = false;
  label->after(options.delay, [&shown = *label, options] { pop_up_and_fade(shown, options); });

  // Forgets labels that are gone, so the list does not grow with every label ever shown.
  std::erase_if(labels_, [](const auto& listed) { return listed.expired(); });
  labels_.push_back(label);
}

}  // namespace zumbelo
