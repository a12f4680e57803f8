/*
 * Answers what the game asks about its device and carries out its few requests. The locale is
 * worked out once, at construction, from the options or else the environment. Other answers are
 * read from the options or the host when asked for. Opening an address passes a filter and the
 * journal before it reaches the desktop, and the spinner lives in the overlay, with only a weak
 * pointer kept here.
 */
#include "platform/device/device.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/ascii.hpp"
#include "platform/device/activity_indicator.hpp"
#include "platform/device/journal.hpp"
#include "platform/device/log.hpp"
#include "platform/display/screen.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/render/texture_store.hpp"

namespace zumbelo {
namespace {

// Matched against a lowercased address, so every entry must be in lower case.
constexpr std::array<std::string_view, 9> openable_prefixes{
    "http://",      "https://", "market://", "amzn://",          "appmarket://",
    "itms-apps://", "itms://",  "zune:",     "ms-windows-store:"};

// The first variable that is set and not empty wins, in the order in which POSIX ranks them. With
// none, the empty name gives an empty locale.
std::string system_locale_name() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

device_locale parse_locale(std::string_view name) {
  // The encoding and modifier go first, so that "C.UTF-8" is also recognised as "C" below and
  // names no language.
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  const std::size_t separator = name.find_first_of("_-");
  const std::string language(name.substr(0, separator));
  // A language alone is its own identifier, with no underscore left hanging: "de" gives "de",
  // while "de-AT" gives "de_AT".
  if (separator == std::string_view::npos) return {language, "", language};
  const std::string country(name.substr(separator + 1));
  return {language, country, language + "_" + country};
}

bool is_openable_url(std::string_view url) {
  const std::string lower = to_lower(url);
  return std::ranges::none_of(url, [](unsigned char c) { return c < ' ' || c == 0x7f; }) &&
         std::ranges::any_of(openable_prefixes, [&](std::string_view prefix) {
           return lower.starts_with(prefix) && lower.size() > prefix.size();
         });
}

device::device(runtime& platform)
    : platform_(platform),
      locale_(parse_locale(platform.options().locale.value_or(system_locale_name()))) {
  // Nothing here turns immersive mode on again after a suspend; the game has to ask anew.
  tasks_.listen<system_event>([this](system_event event) {
    if (event.type == system_event_type::suspend) immersive_ = false;
  });
}

std::string_view device::platform_name() const {
  // Indexed by the value of `operating_system`, so the order must follow that enumeration. A value
  // past the end throws.
  constexpr std::array<std::string_view, 3> names{"android", "ios", "windows"};
  return is_simulator() ? "simulator" : names.at(static_cast<std::size_t>(system()));
}

std::optional<int> device::api_level() const {
  return is_android() ? std::optional(platform_.options().api_level) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> device::facts() const {
  const runtime_options& options = platform_.options();
  // A desktop has no such identifiers, and does not tell the true size of its screen.
  const std::string unknown = "unknown";
  // Decides "platform version" below: the API level on an Android device, the host's kernel
  // release elsewhere.
  const auto level = api_level();
  // Zeroed, so that its texts are empty if `uname` fails.
  utsname host{};
  uname(&host);
  SDL_version sdl{};
  SDL_GetVersion(&sdl);
  return {{"app version code", build_number()},
          {"package name", bundle_id()},
          {"display density", fmt::format("{:.2f}", platform_.screen().scale())},
          {"display width in inches", unknown},
          {"display height in inches", unknown},
          {"dots per inch across", unknown},
          {"dots per inch down", unknown},
          {"app name", options.window_title},
          {"app version", app_version()},
          {"architecture", host.machine},
          {"build", build_number()},
          {"device id", unknown},
          {"environment", is_simulator() ? "simulator" : "device"},
          {"advertising identifier", unknown},
          {"vendor identifier", unknown},
          {"tracking enabled", "false"},
          {"model", host.sysname},
          {"device name", host.nodename},
          {"platform name", std::string(platform_name())},
          {"platform version", level ? std::to_string(*level) : host.release},
          {"largest texture", std::to_string(largest_picture_px)},
          {"texture units", "8 or more"},
          {"texture memory in use", std::to_string(platform_.textures().memory_bytes())},
          {"game platform version", fmt::format("SDL {}.{}.{}", sdl.major, sdl.minor, sdl.patch)},
          {"locale", locale_.identifier}};
}

bool device::open_url(const std::string& url) {
  if (!is_openable_url(url)) {
    log_line("Refused to open an address that is neither a web page nor a store page");
    return false;
  }
  // Recorded before the attempt, so a headless run, which opens nothing and reports success, still
  // leaves a trace.
  platform_.journal().record("open_url", {{"url", url}});
  // SDL passes the address to the desktop's opener as one argument, with no shell in between.
  return platform_.options().headless || SDL_OpenURL(url.c_str()) == 0;
}

void device::set_activity_indicator(bool on) {
  // Besides preventing a second spinner, this guarantees that the branch that turns it off has a
  // live object to destroy.
  if (on == has_activity_indicator()) return;
  if (on) {
    indicator_ = platform_.overlay().add<activity_indicator>();
  } else {
    indicator_.lock()->destroy();
  }
}

bool device::has_activity_indicator() const {
  const auto shown = indicator_.lock();
  // A destroyed object may still be held elsewhere for a while, so a pointer that locks is not
  // proof enough.
  return shown && !shown->is_destroyed();
}

}  // namespace zumbelo
