/*
 * Plays the game with commands made up from a seed, and stops at the first failure. Each command
 * goes into the transcript and then to the driver; a logged error, a broken rule or a menu out of
 * reach throws, and `run_monkey` turns the exception into the report's fault. When the game exits,
 * a new driver starts on the same data directory, so progress has to survive restarts.
 */
#include "monkey/monkey_run.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "core/scene_names.hpp"
#include "drive/commands.hpp"
#include "monkey/monkey.hpp"
#include "platform/device/alerts.hpp"
#include "platform/device/files.hpp"

namespace zumbelo {
namespace {

constexpr int commands_between_checks = 1500;

// The same seed gives the same options. Seed 21 picks "itunes" (21 % 5 = 1), "568x320" (21 % 3 =
// 0) and "en_US", with both `--ad-fill` and `--debug`.
std::vector<std::string> options_for(std::uint64_t seed) {
  constexpr std::array stores{"play", "itunes", "amazon", "windows", "morrigalto"};
  constexpr std::array sizes{"568x320", "512x384", "800x320"};
  std::vector<std::string> options{"--seed",   std::to_string(seed),
                                   "--clock",  "1800000000",
                                   "--store",  stores[seed % stores.size()],
                                   "--size",   sizes[seed % sizes.size()],
                                   "--locale", seed % 2 == 0 ? "de_DE" : "en_US"};
  if (seed % 4 != 3) options.emplace_back("--ad-fill");
  if (seed % 7 == 0) options.emplace_back("--debug");
  return options;
}

/// One installation, played on across exits and restarts.
class monkey_run {
 public:
  monkey_run(std::uint64_t seed, std::vector<std::string>& transcript)
      : player_(seed), options_(options_for(seed)), transcript_(transcript) {
    transcript_.push_back(fmt::format("options {}", fmt::join(options_, " ")));
    // Added after the transcript line is written, which keeps the temporary path out of it.
    options_.insert(options_.end(), {"--data", documents_.path()});
    start();
    if (seed % 2 == 1) make_rich();
  }

  void play(int commands) {
    for (int i = 1; i <= commands; ++i) {
      send(player_.next_command(*game_));
      // With 4000 commands the checks come after 1500, 3000 and 4000. Commands sent on the way to
      // the menu are not counted.
      if (i % commands_between_checks != 0 && i != commands) continue;
      return_to_menu();
      check_stored_progress();
    }
  }

 private:
  void start() {
    game_.reset();
    game_.emplace(parse_options(options_, true));
    game_->wait_for_scene();
  }

  // Leaves the player five coins short of the maximum, and saves at once so that a restart keeps
  // them.
  void make_rich() {
    transcript_.push_back(fmt::format("coins {}", max_coins - 5));
    game_->game().stats.data.coins = max_coins - 5;
    game_->game().stats.save();
  }

  void send(const std::string& command) {
    // Recorded before it runs, so a command that throws is still the transcript's last line.
    transcript_.push_back(command);
    run_command(*game_, command);
    for (const auto& entry : game_->log()) {
      if (entry["kind"] == "error" || entry["kind"] == "missing") {
        throw std::runtime_error(entry.dump());
      }
    }
    // An exit replaces the driver, so pointers into the old game must not be kept across `send`.
    if (!game_->platform().exit_code()) return;
    transcript_.emplace_back("restart");
    start();
  }

  // The menu is reached, and still listens, when its settings open. There is no back key on iOS.
  void return_to_menu() {
    for (const std::string& command : player_.let_go()) send(command);
    for (int tries = 1; tries <= 60; ++tries) {
      send("wait 1500");
      if (const alert* open = game_->platform().alerts().current()) {
        send(fmt::format("answer {}", open->buttons.size()));
      } else if (game_->scene() == scene_names::menu && shows(game_->game().texts().settings)) {
        return;
      } else if (tries % 10 == 0) {
        send("key back down");
      } else {
        const point way_out = find_way_out(tries);
        send(fmt::format("tap {:.1f} {:.1f}", way_out.x, way_out.y));
      }
    }
    throw std::runtime_error("cannot get from " + game_->scene() + " to the menu");
  }

  bool shows(std::string_view text) {
    return std::ranges::count(game_->tree(), text, &screen_node::text) > 0;
  }

  /// The topmost button that leads towards the menu; now and then the middle of the screen, which
  /// ends the celebration of a cup.
  point find_way_out(int tries) {
    constexpr std::array ways{"close", "button_map", "button_home", "button_pause",
                              "button_settings"};
    // Later matches replace earlier ones, so the last matching node in the tree wins. In the menu
    // this can be the settings button, whose tap lets the next try succeed.
    point topmost = content_centre;
    for (const screen_node& node : game_->tree()) {
      const auto names = [&](const char* way) { return node.image.find(way) != node.image.npos; };
      if (!names("images/cars/") && std::ranges::any_of(ways, names)) topmost = node.centre();
    }
    // Tries 7, 14, 21 and so on tap the centre even if a button was found.
    return tries % 7 == 0 ? content_centre : topmost;
  }

  // Reads the files through a second store and compares them with the running game's memory.
  // Nothing is saved here first, so a change the game has not yet stored counts as a fault.
  void check_stored_progress() {
    progress_store stored(documents_.path());
    stored.load();
    const stats_data& shown = game_->game().stats.data;
    require(stored.data.cars == shown.cars && stored.data.prices == shown.prices &&
                stored.data.coins == shown.coins,
            "the stored progress is not what the game shows");

    for (int id = 1; id <= car_count; ++id) {
      const car_progress& car = shown.cars[id];
      std::set<int> worn;
      for (const placement& entry : car.decorations) {
        require(worn.insert(entry.id).second, "a car wears a decoration twice");
      }
      // A car without a snapshot passes; car 3 with snapshot 12 needs `car_snapshot_3_12.png`.
      require(!car.snapshot || game_->platform().files().exists(
                                   fmt::format("car_snapshot_{}_{}.png", id, *car.snapshot)),
              "a painting is lost");
    }
  }

  static void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
  }

  monkey player_;
  std::vector<std::string> options_;
  std::vector<std::string>& transcript_;
  // Declared before `game_`, so it outlives the driver that uses its path.
  temporary_directory documents_;
  std::optional<driver> game_;
};

}  // namespace

monkey_report run_monkey(std::uint64_t seed, int commands) {
  monkey_report report;
  try {
    // The transcript belongs to the report, so it keeps its lines when the run is unwound.
    monkey_run(seed, report.transcript).play(commands);
  } catch (const std::exception& error) {
    report.fault = error.what();
  }
  return report;
}

}  // namespace zumbelo
