/*
 * Lays out the title art, the buttons and the version line, and lets one press lead to one action.
 * The play button, the car and the title all end in press_play, the settings button in
 * press_settings. Both go through button_press, which clears buttons_enabled_, logs the touch,
 * plays a sound and runs the action from the callback of the bounce. The privacy button obeys the
 * same flag but acts at once.
 */
#include "interface/menu/title_screen.hpp"

#include "core/effects/bounce.hpp"
#include "core/scene_names.hpp"
#include "interface/style.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {
namespace {

constexpr extent strip_size{704, 103};
/// Of the settings and privacy buttons, above the bottom edge and the more-games button.
constexpr double side_button_height = 92;
constexpr double play_button_height = 122;

ref<image> add_title_image(group& layer, std::string_view name, extent size, point at) {
  return layer.add_image(fmt::format("images/splash_screen/{}.png", name), size, at);
}

}  // namespace

title_screen::title_screen(game_context& owner) : game_object(owner) {
  add_art(*add_layer("bg"));
  add_buttons(*add_layer("interface"));
  add_crosspromo(*add_layer("crosspromo"));
  add_version();
  // Added last, so that the interface and its popups lie above the title art and the buttons.
  interface = add_item("interface", new_interface(app, {.hide_coin_counter = true}));
}

void title_screen::button_game_bounce() {
  // The lists run in parallel. The first step holds scale 1 for 2000ms as a rest, then width and
  // height change in opposite ways, such as 1.2 by 0.9 and then 0.9 by 1.2. One round takes
  // 2650ms.
  bounce(*button_start_, {.times = {2000ms, 150ms, 150ms, 125ms, 125ms, 100ms},
                          .scales_x = {1, 1.2, 0.9, 1.1, 0.95, 1},
                          .scales_y = {1, 0.9, 1.2, 0.95, 1.1, 1},
                          .loop = true});
}

void title_screen::on_destroy() {
  app.lib_crosspromo_v3.destroy();
}

void title_screen::add_art(group& layer) {
  add_title_image(layer, "bg", {704, 360}, content_centre);
  if (!app.tarvik_settings.hide_privacy_button) add_privacy_button(layer);
  play_on_touch(*add_title_image(layer, "car", {365, 275}, content_centre + point{-95, 5}));
  play_on_touch(*add_title_image(layer, "title", {295, 150}, content_centre + point{92, -82}));
  add_title_image(layer, "crosspromotion", strip_size,
                  {content_centre.x, app.edges().bottom - strip_size.height / 2});
}

void title_screen::add_privacy_button(group& layer) {
  const point at{app.edges().right - app.utils.get_safe_offset() - 50,
                 app.edges().bottom - side_button_height};
  add_title_image(layer, "button_policy", {90, 35}, at)->on_touch([this](const touch_event& touch) {
    // While a press is being handled the touch is refused, so the policy cannot open during a
    // change of scene.
    if (!buttons_enabled_) return false;
    if (touch.phase == touch_phase::began) app.lib_gdpr_notice.offer_privacy_policy();
    return true;
  });
}

void title_screen::add_buttons(group& layer) {
  const bounds& edges = app.edges();
  const point play_at{content_centre.x + 100, edges.bottom - play_button_height};
  const auto glow = add_title_image(layer, "button_play_glow", {110, 110}, play_at);
  glow->alpha = 0.8;
  button_glow_ = swing(*glow, {.time = 1000ms, .scale = 0.95, .alpha = 1});

  button_start_ = layer.add<push_button>(ui_picture("button_play"), button_size * 1.6,
                                         [this] { press_play(); });
  button_start_->set_position(play_at);

  button_settings_ = layer.add<push_button>(ui_picture("button_settings"), button_size,
                                            [this] { press_settings(); });
  button_settings_->set_position(
      {edges.left + app.utils.get_safe_offset() + 30, edges.bottom - side_button_height});
}

void title_screen::add_crosspromo(group& layer) {
  add_title_image(layer, "crosspromotion_bg_2", {107, 37},
                  {content_centre.x, app.edges().bottom - 45});
  const settings& build = app.tarvik_settings;
  // Ads must be switched on and neither setting may forbid the button. The background picture
  // above is added in any case.
  if (app.switched.showAds && !build.hide_crosspromo && !build.full_version) {
    add_item("crosspromo", app.lib_crosspromo_v3.new_crosspromo_button(layer));
  }
}

void title_screen::add_version() {
  const settings& build = app.tarvik_settings;
  const point corner{app.edges().left + app.utils.get_safe_offset() + 2, app.edges().bottom - 1};
  // Joins the version and the first letter of the platform's name, so 1.2 on a platform starting
  // with a reads 1.2.a. The name must not be empty, because front needs a character.
  add_text(fmt::format("{}.{}", build.app_version, to_string(build.targetPlatform).front()),
           system_font, 8, corner)
      ->set_anchor(0, 1);
}

void title_screen::play_on_touch(display_object& picture) {
  picture.on_touch([this, &picture](const touch_event& touch) {
    input& touches = platform.input();
    // Focus ties the finger to the picture it came down on. A release counts only for that
    // picture, so a finger that slides in from elsewhere does not start the game.
    if (touch.phase == touch_phase::began) touches.set_focus(picture, touch.id);
    if (touch.is_release() && touches.has_focus(picture, touch.id)) press_play();
    return true;
  });
}

void title_screen::button_press(push_button& button, std::string_view name,
                                std::function<void()> action) {
  // A finger may have come down before the settings popup did.
  if (!buttons_enabled_ || !interface->is_idle()) return;
  // Cleared before the bounce begins, so a second press during the animation is dropped.
  buttons_enabled_ = false;
  app.utils.logEvent("button_touched", platform.scenes().current_name(), name);
  app.sounds.buttonSound();
  // The steps add up to 450ms, which is how long the button moves before the action runs.
  bounce(button, {.name = "transition",
                  .times = {150ms, 100ms, 100ms, 50ms, 50ms},
                  .scales = {1.1, 0.9, 1.05, 0.95, 1},
                  .callback = [this, action = std::move(action)] {
                    action();
                    // The buttons stay off for another 300ms after the action, which keeps a
                    // second press from starting the same change of scene again.
                    timer = after(300ms, [this] { buttons_enabled_ = true; });
                  }});
}

void title_screen::press_play() {
  button_press(*button_start_, "button_start", [this] {
    // The ad is asked for before the scene starts to leave.
    app.lib_ads.show_interstitial("play_button", false, true);
    interface->leave_for(scene_id::game_map);
  });
}

void title_screen::press_settings() {
  button_press(*button_settings_, "button_settings", [this] {
    interface->new_settings_popup();
    // Opening a popup does not leave the scene, so the flag is set at once and not after the
    // 300ms. While the popup is up, the idle test in button_press holds presses back.
    buttons_enabled_ = true;
  });
}

}  // namespace zumbelo
