/*
 * Builds a switch for music and, where push notifications are configured, one for those. Each
 * switch shows its new state first and then hands it to its callback, which puts it into effect.
 */
#include "interface/popups/settings_popup.hpp"

#include "platform/device/log.hpp"

namespace zumbelo {

settings_popup::settings_popup(game_interface& owner) : framed_popup(owner) {
  new_popup_frame({.title = app.texts().settings});
  add_caption(app.texts().music, -45);
  add_switch(-11, app.session.music, [this](bool on) { app.sounds.toggleMusic(on); });

  // Without push notifications the box ends with the music switch.
  if (!app.tarvik_settings.push_notifications) return;
  if (!app.curr_lang) log_line("ERROR: no lang");
  add_caption(app.texts().notifications_title, 31);
  add_switch(66, app.session.notifications, [this](bool on) { switch_notifications(on); });
}

void settings_popup::add_caption(const char* caption, double caption_y) {
  add_label(*this, caption, {.at = {0, caption_y}, .max_width = 160});
}

void settings_popup::add_switch(double switch_y, bool on,
                                const std::function<void(bool)>& on_change) {
  constexpr extent size{70, 38};
  const auto control = add_group({0, switch_y});
  const auto on_image = add_ui_image(*control, "button_on_off_2", size);
  const auto off_image = add_ui_image(*control, "button_on_off_1", size);
  on_image->visible = on;
  off_image->visible = !on;

  // The handler outlives this call, so it captures by copy. That matters for on_change, which is a
  // reference to the caller's temporary.
  control->on_touch([=, this](const touch_event& touch) {
    if (touch.phase != touch_phase::began) return true;
    app.sounds.buttonSound();
    // Just one of the two pictures is visible, so swapping flips the switch, and the visibility of
    // on_image is its state. From on, the swap hides on_image and the callback gets false.
    std::swap(on_image->visible, off_image->visible);
    on_change(on_image->visible);
    return true;
  });
}

void settings_popup::switch_notifications(bool on) {
  app.session.notifications = on;
  // The choice is saved before the notification library is called, whichever way the switch went.
  app.utils.saveSession();
  if (on) {
    app.lib_notification.register_notifications();
  } else {
    app.lib_notification.cancel_notifications();
  }
}

}  // namespace zumbelo
