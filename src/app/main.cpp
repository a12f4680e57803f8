/*
 * Starts the game in a window. run_program reads the command line and hands the result to play,
 * which completes the device options, builds the platform and the game on it, and stays in the
 * window loop until that ends.
 */
#include <cstdlib>
#include <random>

#include "app/application.hpp"
#include "app/options.hpp"
#include "platform/device/stop_signals.hpp"
#include "platform/window/window_loop.hpp"

namespace zumbelo {
namespace {

std::string default_documents_directory() {
  const auto variable = [](const char* name) -> std::string {
    const char* value = std::getenv(name);
    return value ? value : "";
  };
  if (const auto data = variable("XDG_DATA_HOME"); !data.empty()) return data + "/zumbelo";
  if (const auto home = variable("HOME"); !home.empty()) return home + "/.local/share/zumbelo";
  throw std::runtime_error("there is no home directory; name a place for saves with --data");
}

int play(const launch_options& options) {
  // Before any thread starts.
  stop_signals stops;
  runtime_options device = options.device;
  // Only without --data, so that a machine with no home directory can still play when given one.
  if (device.documents_directory.empty())
    device.documents_directory = default_documents_directory();
  device.seed = std::random_device{}();

  runtime platform(device);
  platform.exit_on(stops);
  // Declared after the platform, so it is destroyed first, as it must be.
  const application game(platform, options.build);
  return run_in_window(platform);
}

}  // namespace
}  // namespace zumbelo

int main(int argc, char** argv) {
  return zumbelo::run_program(argc, argv, false, zumbelo::play);
}
