/*
 * Runs the game frame by frame at the caller's request. Input is posted to the platform's queue
 * and followed by a frame, and all frames go through `step`, which is where an exit is noticed.
 * From then on `step` runs no more frames, and the exit event is delivered once, whether by `step`
 * or by the destructor. The readings walk the display tree or ask the platform's parts for their
 * counts, without advancing the game.
 */
#include "drive/driver.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/device/journal.hpp"
#include "platform/display/display.hpp"
#include "platform/display/display_tree.hpp"
#include "platform/input/input.hpp"
#include "platform/net/http_client.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture_store.hpp"
#include "platform/time/event_bus.hpp"
#include "platform/time/scheduler.hpp"

namespace zumbelo {
namespace {

void collect_nodes(display_object& object, double parent_alpha, std::vector<screen_node>& nodes) {
  if (!object.visible || object.alpha <= 0) return;
  const double alpha = parent_alpha * std::min(object.alpha, 1.0);
  if (const group* holder = object.as_group()) {
    for (const auto& child : holder->children()) collect_nodes(*child, alpha, nodes);
  } else if (const auto* label = dynamic_cast<text*>(&object)) {
    nodes.push_back({.text = label->content(), .box = object.content_bounds(), .alpha = alpha});
  } else if (const auto* picture = dynamic_cast<image*>(&object);
             picture && !picture->path().empty()) {
    nodes.push_back({.image = picture->path(), .box = object.content_bounds(), .alpha = alpha});
  }
}

// Hidden objects and the groups themselves count too, including the root.
void count_objects(display_object& object, live_counts& counts) {
  ++counts.objects;
  counts.listeners += object.touch_listener_count();
  if (const group* holder = object.as_group()) {
    for (const auto& child : holder->children()) count_objects(*child, counts);
  }
}

}  // namespace

// `with_documents` fills `scratch_` while `platform_` is being built, so `scratch_` must stay
// declared before it. The start event is only queued; no frame runs here.
driver::driver(const launch_options& options)
    : platform_(with_documents(options.device)), application_(platform_, options.build) {
  platform_.input().post(system_event{system_event_type::start});
}

// Runs before the members are destroyed, so the application is still there to receive the exit
// event.
driver::~driver() {
  announce_exit();
}

runtime_options driver::with_documents(runtime_options options) {
  if (options.documents_directory.empty()) options.documents_directory = scratch_.emplace().path();
  return options;
}

void driver::announce_exit() {
  // The flag is set before anything is posted, so a repeated or nested call does nothing.
  if (std::exchange(has_exited_, true)) return;
  platform_.input().post(system_event{system_event_type::exit});
  // Delivered directly, since no later frame will do it.
  platform_.input().deliver();
}

void driver::step() {
  if (!platform_.exit_code()) {
    around_frame ? around_frame([this] { platform_.step(); }) : platform_.step();
  }
  // Asked again because the frame just run may have been the one that requested the exit.
  if (platform_.exit_code()) announce_exit();
}

void driver::wait(milliseconds time) {
  // Rounds up to whole frames: half a frame costs one, zero costs none. The microsecond taken off
  // keeps a rounding error in an exact multiple from costing another frame.
  for (auto frames = std::llround(std::ceil((time - 1us) / frame_time)); frames > 0; --frames) {
    step();
  }
}

void driver::settle() {
  http_client& http = platform_.http();
  while (http.pending() > 0 && !has_exited_) {
    // No game time passes while the network works, so a slow server changes nothing in the run.
    while (http.pending() > 0) {
      http.wait(50ms);
      http.deliver();
    }
    // Lets the game act on the answers; requests it starts in this frame send the outer loop round
    // again.
    step();
  }
}

void driver::touch(touch_phase phase, point at, int id) {
  platform_.input().post_touch(phase, at, id);
  step();
}

void driver::key(const std::string& name, key_phase phase) {
  platform_.input().post(key_event{name, phase});
  step();
}

void driver::system(system_event_type type) {
  platform_.input().post(system_event{type});
  step();
}

// Takes two frames, so the game sees the finger down in one and up in the next.
void driver::tap(point at) {
  touch(touch_phase::began, at);
  touch(touch_phase::ended, at);
}

// Gives up silently after five seconds of game time, so a return does not prove that a scene is
// ready.
void driver::wait_for_scene() {
  constexpr int patience_frames = 5 * frames_per_second;
  for (int i = 0; i < patience_frames; ++i) {
    if (!scene().empty() && !platform_.scenes().is_changing()) return;
    step();
  }
}

bool driver::go_to(std::string_view scene_name) {
  wait_for_scene();
  // Tests may have scenes of their own, so this goes by name, with the game's effect.
  return platform_.scenes().go_to(scene_name, game().effect_next, game().effect_time);
}

const std::string& driver::scene() {
  return platform_.scenes().current_name();
}

bool driver::shot(const std::string& path) {
  return platform_.renderer().save_png(path);
}

std::vector<screen_node> driver::tree() {
  std::vector<screen_node> nodes;
  collect_nodes(platform_.display().root(), 1, nodes);
  return nodes;
}

live_counts driver::counts() {
  live_counts live{.timers = platform_.timers().count(),
                   .tweens = platform_.tweens().count(),
                   .listeners = platform_.events().count(),
                   .bodies = platform_.physics().body_count(),
                   .emitters = platform_.particles().emitter_count(),
                   .textures = platform_.textures().count()};
  // Adds the touch listeners to those of the event bus already in `listeners`.
  count_objects(platform_.display().root(), live);
  return live;
}

nlohmann::json driver::log() {
  return platform_.journal().take();
}

}  // namespace zumbelo
