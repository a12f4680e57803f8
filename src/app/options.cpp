/*
 * Turns a command line into launch_options and wraps the start of a program around that. One
 * table, all_options, drives both the parsing and the help text, so a new option needs only a row
 * there. Each row's function writes straight into the options and reports bad input by throwing
 * bad_option, which parse_options prefixes with the option's name and run_program turns into an
 * exit code.
 */
#include "app/options.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <vector>

#include "platform/device/files.hpp"
#include "platform/device/log.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

constexpr int largest_screen_px = 8192;

// The whole text must be the number: "12px" leaves characters over and is refused, and so is a
// leading space or plus sign. The range test is written as a negation so that a NaN, which fails
// every comparison, is refused too.
template <class Number>
Number number_in(std::string_view text, Number least, Number most) {
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc{} || end != text.end() || !(value >= least && value <= most)) {
    throw bad_option(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
  }
  return value;
}

// Splits at the first mark only, so "key=a=b" gives "key" and "a=b". Either half may be empty.
std::pair<std::string, std::string> split_at(const std::string& text, char mark) {
  const std::size_t at = text.find(mark);
  if (at == text.npos) throw bad_option(fmt::format("\"{}\" has no \"{}\" in it", text, mark));
  return {text.substr(0, at), text.substr(at + 1)};
}

// The store also decides the system: itunes means iOS, windows means Windows, and every other
// store Android.
void set_store(launch_options& options, const std::string& name) {
  const auto store = parse_app_store(name);
  if (!store) throw bad_option(fmt::format("there is no store \"{}\"", name));
  options.build.store = *store;
  options.device.system = *store == app_store::itunes    ? operating_system::ios
                          : *store == app_store::windows ? operating_system::windows
                                                         : operating_system::android;
}

void set_size(launch_options& options, const std::string& size) {
  const auto [width, height] = split_at(size, 'x');
  options.device.screen_width_px = number_in(width, 16, largest_screen_px);
  options.device.screen_height_px = number_in(height, 16, largest_screen_px);
}

// Builds the settings once just to see whether they accept the new override along with the earlier
// ones, and drops the result. A bad_setting becomes a bad_option here, so the user sees it as a
// mistake on the command line.
void add_setting(launch_options& options, const std::string& assignment) {
  const auto [key, value] = split_at(assignment, '=');
  options.build.overrides.push_back({key, value});
  try {
    make_settings(options.build);
  } catch (const bad_setting& error) {
    throw bad_option(error.what());
  }
}

// With an error code the check does not throw: a path that cannot be examined counts as no file,
// like a directory.
void set_ca_file(launch_options& options, const std::string& file) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) {
    throw bad_option(fmt::format("there is no file \"{}\"", file));
  }
  options.device.ca_file = file;
}

struct option {
  std::string_view name;
  /// Empty for a switch.
  std::string_view value;
  std::string_view meaning;
  // A plain function pointer, so the lambdas in the table cannot capture; they get all they need
  // as arguments. A switch is passed its own name.
  void (*apply)(launch_options&, const std::string&);
  bool headless_only = false;
};

// Help lists the options in this order.
constexpr option all_options[]{
    {"--data", "DIR", "the documents directory, where progress is kept",
     [](auto& o, auto& v) { o.device.documents_directory = v; }},
    {"--store", "NAME", "play (the default), itunes, amazon, windows or morrigalto", set_store},
    {"--debug", "", "be a debug build", [](auto& o, auto&) { o.build.debug = true; }},
    {"--simulator", "", "report the simulator in place of a device",
     [](auto& o, auto&) { o.device.simulator = true; }},
    {"--size", "WxH", "screen pixels (1136x640)", set_size},
    {"--safe-inset", "N", "content units cut out at each side (0)",
     [](auto& o, auto& v) { o.device.safe_inset = number_in(v, 0.0, 120.0); }},
    {"--locale", "NAME", "such as pt_BR (the system's)",
     [](auto& o, auto& v) { o.device.locale = v; }},
    {"--api-level", "N", "the Android API level (34)",
     [](auto& o, auto& v) { o.device.api_level = number_in(v, 0, 1000); }},
    {"--set", "KEY=VALUE", "a setting, in place of its built value", add_setting},
    {"--ca-file", "FILE", "trusted certificates (the system's)", set_ca_file},
    {"--ad-fill", "", "the stand-in ad plugins fill every request",
     [](auto& o, auto&) { o.device.ad_fill = true; }},
    {"--seed", "N", "of the random numbers (1)",
     [](auto& o, auto& v) { o.device.seed = number_in<std::uint64_t>(v, 0, UINT64_MAX); }, true},
    {"--clock", "EPOCH_SECONDS", "the wall clock at start (now)",
     [](auto& o, auto& v) { o.device.clock = number_in<std::int64_t>(v, 0, wall_clock::latest); },
     true},
    {"--help", "", "show this", [](auto& o, auto&) { o.help = true; }},
};

// The title, bundle id and version come from the settings of a default build, read before any
// option is.
launch_options default_options(bool headless) {
  const settings built = make_settings({});
  return {.device = {.resource_directory = resources_beside_program(),
                     .headless = headless,
                     .write_behind = !headless,
                     .window_title = built.appName,
                     .bundle_id = built.sku,
                     .app_version = built.app_version}};
}

}  // namespace

launch_options parse_options(std::span<const std::string> arguments, bool headless) {
  launch_options options = default_options(headless);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const auto* known = std::ranges::find(all_options, arguments[i], &option::name);
    if (known == std::end(all_options) || (known->headless_only && !headless)) {
      throw bad_option(fmt::format("unknown option \"{}\"; --help lists them", arguments[i]));
    }
    // With "--size 800x600" the index moves on to "800x600", which apply then receives. For a
    // switch it stays on the switch itself, which matched a name and so cannot be empty. The next
    // test must compare the index with the size before it looks at the argument, since an option
    // at the end of the line has moved it past the last one.
    if (!known->value.empty()) ++i;
    if (i == arguments.size() || arguments[i].empty()) {
      throw bad_option(fmt::format("{} needs {}", known->name, known->value));
    }
    try {
      known->apply(options, arguments[i]);
    } catch (const bad_option& error) {
      throw bad_option(fmt::format("{}: {}", known->name, error.what()));
    }
  }
  return options;
}

std::string describe_options(bool headless) {
  std::string lines;
  for (const option& each : all_options) {
    if (each.headless_only && !headless) continue;
    // The name and value are joined first, then padded to 23 characters so that the meanings line
    // up; a longer pair would push its meaning to the right.
    lines += fmt::format("  {:<23}{}\n", fmt::format("{} {}", each.name, each.value), each.meaning);
  }
  return lines;
}

int run_program(int argc, char** argv, bool headless, int (*run)(const launch_options&)) {
  const std::string_view name = headless ? "zumbelo-drive" : "zumbelo";
  try {
    const auto options = parse_options(std::vector<std::string>(argv + 1, argv + argc), headless);
    // The whole line has been parsed by now, so a bad option next to --help still ends with 2.
    if (!options.help) return run(options);
    fmt::print("Usage: {} [OPTIONS]\n{}", name, describe_options(headless));
    return 0;
  } catch (const std::exception& error) {
    log_line(fmt::format("{}: {}", name, error.what()));
    return dynamic_cast<const bad_option*>(&error) ? 2 : 1;
  }
}

}  // namespace zumbelo
