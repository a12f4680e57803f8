/*
 * Builds all services in one struct, steps them once a frame and takes them down again. They reach
 * each other through the accessors of the runtime, which read services_, also while being made and
 * unmade. step() fixes the order within a frame: deliveries first, then timers, tweens, the frame
 * event, physics and particles, and at the end the flushing and sweeping. Exceptions caught by
 * guard() arrive in report_error(), which asks for the exit unless a listener handles them.
 */
#include "platform/runtime.hpp"

#include <nlohmann/json.hpp>

#include "platform/audio/mixer.hpp"
#include "platform/device/alerts.hpp"
#include "platform/device/device.hpp"
#include "platform/device/file_writer.hpp"
#include "platform/device/files.hpp"
#include "platform/device/heap.hpp"
#include "platform/device/journal.hpp"
#include "platform/device/log.hpp"
#include "platform/device/plugins.hpp"
#include "platform/device/stop_signals.hpp"
#include "platform/display/display_tree.hpp"
#include "platform/display/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/net/http_client.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/random_source.hpp"
#include "platform/render/font_store.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture_store.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/time/event_bus.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {

/// In order of dependence: a service may use those above it while it is made and unmade.
struct runtime::services {
  // Makes the services reachable before the first of them is constructed.
  struct registration {
    registration(runtime& platform, services* all) { platform.services_ = all; }
  };

  explicit services(runtime& owner) : platform(owner) {}

  runtime& platform;
  // Must stay ahead of the services, because members are initialised in the order of their
  // declaration.
  registration registered{platform, this};

  zumbelo::journal journal{platform};
  // The address of writer is already valid, but the object is constructed only after this one, so
  // the constructor of files must not use it yet.
  zumbelo::files files{platform.options(), &writer};
  // After the files, so that what it still holds at the end is written while they are there.
  file_writer writer{platform.options().write_behind};
  random_source random{platform.options().seed};
  wall_clock clock{platform};
  zumbelo::screen screen{platform.options()};
  event_bus events{platform};
  scheduler timers{platform};
  scheduler tweens{platform};
  zumbelo::input input{platform};
  zumbelo::renderer renderer{platform};
  texture_store textures{platform};
  font_store fonts{platform};
  zumbelo::device device{platform};
  zumbelo::plugins plugins{platform};
  http_client http{platform};
  mixer audio{platform};
  physics_world physics{platform};
  display_tree display{platform};
  // Its constructor calls platform.stage(), which goes through display, so display has to be
  // declared above it.
  scene_manager scenes{platform};
  particle_system particles{platform};
  zumbelo::alerts alerts{platform};
};

runtime::runtime(runtime_options options) : options_(std::move(options)) {
  keep_heap_small();
  // By the time this assignment happens, registration has already stored the same pointer.
  services_ = new services(*this);
}

runtime::~runtime() {
  // Display objects and pending callbacks may hold on to any service, so they go first.
  display().clear();
  timers().clear();
  tweens().clear();
  events().clear();
  // Destroys the services in reverse order of declaration, from alerts up to the journal.
  // services_ keeps its value meanwhile, so those not yet destroyed can still be reached.
  delete services_;
}

void runtime::step() {
  heed_stop_signals();
  // Counted before anything runs, so callbacks see the new frame's time: during the first step
  // time() is one frame_time and not zero.
  ++frame_;
  input().deliver();
  http().deliver();
  plugins().deliver();
  writer().deliver();
  audio().advance();
  timers().advance();
  tweens().advance();
  events().dispatch(frame_event{});
  physics().step();
  particles().advance();
  alerts().update();
  audio().flush();
  renderer().end_frame();
  events().sweep();
  display().sweep();
}

void runtime::request_exit(int code) {
  // The first request wins and is recorded once: request_exit(1) after request_exit(0) leaves the
  // code at 0.
  if (exit_code_) return;
  exit_code_ = code;
  journal().record("exit", nlohmann::json::object());
}

void runtime::heed_stop_signals() {
  // This is asked again every frame, also after a signal has come; request_exit() ignores the
  // repeats.
  if (stop_signals_ && stop_signals_->arrived()) request_exit();
}

void runtime::report_error(const std::exception& error) {
  journal().record("error", {{"message", error.what()}});
  log_line(std::string("Unhandled error: ") + error.what());
  // A handler that fails itself must not be asked about its own failure.
  if (reporting_error_) return;
  // Set for the length of the dispatch. An error that a listener causes under guard() comes back
  // into this function, is recorded and logged, and returns early; whether to exit is then left to
  // the outer dispatch.
  reporting_error_ = true;
  // The stack_trace field carries the name of the exception's dynamic type.
  const bool handled = events().dispatch(unhandled_error_event{error.what(), typeid(error).name()});
  reporting_error_ = false;
  if (!handled) request_exit(1);
}

// clang-format off
group& runtime::stage() { return display().stage(); }
// These accessors dereference services_ without a check. During construction the pointer is set,
// but a service declared further down does not exist yet, so constructors may use just the ones
// above their own.
group& runtime::overlay() { return display().overlay(); }
alerts& runtime::alerts() { return services_->alerts; }
mixer& runtime::audio() { return services_->audio; }
wall_clock& runtime::clock() { return services_->clock; }
device& runtime::device() { return services_->device; }
display_tree& runtime::display() { return services_->display; }
event_bus& runtime::events() { return services_->events; }
files& runtime::files() { return services_->files; }
file_writer& runtime::writer() { return services_->writer; }
http_client& runtime::http() { return services_->http; }
input& runtime::input() { return services_->input; }
journal& runtime::journal() { return services_->journal; }
particle_system& runtime::particles() { return services_->particles; }
physics_world& runtime::physics() { return services_->physics; }
plugins& runtime::plugins() { return services_->plugins; }
random_source& runtime::random() { return services_->random; }
font_store& runtime::fonts() { return services_->fonts; }
renderer& runtime::renderer() { return services_->renderer; }
texture_store& runtime::textures() { return services_->textures; }
scene_manager& runtime::scenes() { return services_->scenes; }
screen& runtime::screen() { return services_->screen; }
scheduler& runtime::timers() { return services_->timers; }
scheduler& runtime::tweens() { return services_->tweens; }
// clang-format on

}  // namespace zumbelo
