#include "app/application.hpp"

#include "app/key_routing.hpp"
#include "app/scene_list.hpp"
#include "core/letterbox.hpp"
#include "core/scene_names.hpp"
#include "core/system_ui.hpp"
#include "platform/device/device.hpp"
#include "platform/device/log.hpp"
#include "platform/display/display_tree.hpp"
#include "platform/display/group.hpp"
#include "platform/display/screen.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "race/shaders/shaders.hpp"

namespace zumbelo {
namespace {

/// The top of the title screen's sky.
constexpr color launch_sky{0x3f / 255.0, 0xb4 / 255.0, 1};
constexpr extent launch_icon_size{64, 64};

device_traits traits_of(runtime& platform) {
  const screen& display = platform.screen();
  return {.simulator = platform.device().is_simulator(),
          .android_api_level = platform.device().api_level(),
          .side_cutout = display.safe_area().width() < display.actual().width()};
}

}  // namespace

application::application(runtime& platform, const build_choice& build)
    : game_(platform, make_settings(build, traits_of(platform))), tasks_(platform) {
  announce();
  game_.utils.handleErrors();
  keep_system_bars_hidden(game_, tasks_);
  define_scenes(game_);
  show_launch_picture();
  tasks_.after(500ms, [this] { finish_starting(); });
}

application::~application() {
  // What is on the screen ends while every part of the game is still there.
  game_.platform.display().clear();
}

// What a phone shows while the game starts: the icon on the title's sky, in the content area, so
// that the first frame is already the game's.
void application::show_launch_picture() {
  runtime& platform = game_.platform;
  auto picture = std::make_shared<group>(platform);
  picture->add_rectangle({content_width, content_height}, launch_sky, content_centre);
  picture->add_image("icon.png", launch_icon_size, content_centre);
  platform.scenes().show_until_first_scene(std::move(picture));
}

// Only a debug build has a console to show it on; a shipped one keeps the log for what goes wrong.
void application::announce() const {
  const settings& build = game_.tarvik_settings;
  if (!build.debug) return;
  log_line(fmt::format("Xxxxxxxxxxxxx {} {}.{} - {} xxxxxxxxxxxxxX", build.appName,
                       build.app_version, to_string(build.targetPlatform).front(),
                       device::build_number()));
}

// The order matters: everything after the session reads it, and the first scene needs the progress
// and the clamped screen edges.
void application::finish_starting() {
  game_.utils.load_session();
  if (!game_.tarvik_settings.disable_remote_config) game_.lib_remote_config.get_config();
  start_analytics();
  game_.lib_ads.load();
  follow_device_language();
  // On purpose, whatever the user chose in the last run.
  game_.session.notifications = game_.tarvik_settings.push_notifications;
  game_.sounds.load();
  game_.sounds.bgMusic(sound_id::bg_music, 0.5);
  game_.suffix = game_.utils.getSuffix().suffix;
  game_.platform.renderer().define_effect(shader_flag());
  game_.platform.renderer().define_effect(shader_water());
  game_.stats.load();
  add_letterbox(game_);
  game_.go_to_scene(scene_id::menu);
  tasks_.listen<key_event>([this](const key_event& key) { return route_key(game_, key); });
}

void application::start_analytics() {
  game_.utils.init_google_analytics();
  game_.utils.init_firebase_analytics();
}

void application::follow_device_language() {
  if (!game_.tarvik_settings.use_device_language) return;
  game_.session.language_index.reset();
  game_.utils.set_language();
}

}  // namespace zumbelo
