#include "platform/render/gl_window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>

#include "platform/render/sdl_surface.hpp"

namespace zumbelo {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

void start_video(bool headless) {
  const auto has = [](const char* variable) { return SDL_getenv(variable) != nullptr; };
  if (headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // SDL asks the session bus for a text input method, which nothing without a window needs. Where
  // there is an X display but no session bus, D-Bus looks for one through the display, and some
  // memory of that search is never freed.
  if (headless || !has("DBUS_SESSION_BUS_ADDRESS")) {
    SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  }
  // Left to itself, SDL would open a window that nobody can see.
  if (!headless && !has("DISPLAY") && !has("WAYLAND_DISPLAY") && !has("SDL_VIDEODRIVER")) {
    throw std::runtime_error("there is no display to open a window on");
  }
  if (!headless && !has("SDL_VIDEODRIVER")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, has("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot reach the display");
}

// Mesa leaks a little whenever it is unloaded, and loading it again is slow.
void keep_drivers_loaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* found) {
        const std::string name = library->dlpi_name;
        if (name.ends_with("_dri.so") || name.find("libEGL") != name.npos ||
            name.find("libgallium") != name.npos) {
          static_cast<std::vector<std::string>*>(found)->push_back(name);
        }
        return 0;
      },
      &drivers);
  for (const std::string& name : drivers) {
    dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace

gl_window::gl_window(const runtime_options& options) {
  start_video(options.headless);
  try {
    open(options);
  } catch (const std::runtime_error&) {
    close();
    throw;
  }
}

void gl_window::open(const runtime_options& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  window_ = SDL_CreateWindow(options.window_title.c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, options.screen_width_px,
                             options.screen_height_px, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) fail("cannot open a window with OpenGL ES");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) fail("cannot start OpenGL ES 2");
  keep_drivers_loaded();
  if (options.headless) return;

  SDL_GL_SetSwapInterval(1);
  const sdl_surface icon(IMG_Load((options.resource_directory + "/icon-hd.png").c_str()));
  if (icon) SDL_SetWindowIcon(window_, icon.get());
}

void gl_window::close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void gl_window::make_current() const {
  SDL_GL_MakeCurrent(window_, context_);
}

void gl_window::swap() const {
  SDL_GL_SwapWindow(window_);
}

pixel_size gl_window::size_px() const {
  pixel_size size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

extent gl_window::size() const {
  pixel_size size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return {size.width, size.height};
}

}  // namespace zumbelo
