#include "platform/device/device.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/ascii.hpp"
#include "platform/device/activity_indicator.hpp"
#include "platform/device/journal.hpp"
#include "platform/device/log.hpp"

namespace zumbelo {
namespace {

constexpr std::array<std::string_view, 9> openable_prefixes{
    "http://",      "https://", "market://", "amzn://",          "appmarket://",
    "itms-apps://", "itms://",  "zune:",     "ms-windows-store:"};

std::string system_locale_name() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

device_locale parse_locale(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  const std::size_t separator = name.find_first_of("_-");
  const std::string language(name.substr(0, separator));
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
  tasks_.listen<system_event>([this](system_event event) {
    if (event.type == system_event_type::suspend) immersive_ = false;
  });
}

std::string_view device::platform_name() const {
  constexpr std::array<std::string_view, 3> names{"android", "ios", "windows"};
  return is_simulator() ? "simulator" : names.at(static_cast<std::size_t>(system()));
}

std::optional<int> device::api_level() const {
  return is_android() ? std::optional(platform_.options().api_level) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> device::facts() const {
  const runtime_options& options = platform_.options();
  const auto level = api_level();
  return {{"appName", options.window_title},
          {"appVersionString", app_version()},
          {"bundleID", bundle_id()},
          {"build", build_number()},
          {"environment", is_simulator() ? "simulator" : "device"},
          {"platformName", std::string(platform_name())},
          {"apiLevel", level ? std::to_string(*level) : "none"},
          {"hostSystem", SDL_GetPlatform()},
          {"processors", std::to_string(SDL_GetCPUCount())},
          {"memory", fmt::format("{} MB", SDL_GetSystemRAM())},
          {"screen", fmt::format("{}x{}", options.screen_width_px, options.screen_height_px)},
          {"locale", locale_.identifier}};
}

bool device::open_url(const std::string& url) {
  if (!is_openable_url(url)) {
    log_line("Refused to open an address that is neither a web page nor a store page");
    return false;
  }
  platform_.journal().record("open_url", {{"url", url}});
  // SDL passes the address to the desktop's opener as one argument, with no shell in between.
  return platform_.options().headless || SDL_OpenURL(url.c_str()) == 0;
}

void device::set_activity_indicator(bool on) {
  if (on == has_activity_indicator()) return;
  if (on) {
    indicator_ = platform_.overlay().add<activity_indicator>();
  } else {
    indicator_.lock()->destroy();
  }
}

bool device::has_activity_indicator() const {
  const auto shown = indicator_.lock();
  return shown && !shown->is_destroyed();
}

}  // namespace zumbelo
