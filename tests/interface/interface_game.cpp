/*
 * Builds a scene that holds nothing but the race's interface, and turns recorded events into lists
 * and counts that tests can compare. enter_track collects the daily bonus, stores the island and
 * level in the game and enters the scene, whose callbacks count into the fixture.
 */
#include "interface/interface_game.hpp"

#include "interface/daily_check.hpp"

namespace zumbelo {
namespace {

class empty_track : public game_scene {
 public:
  explicit empty_track(interface_game& test) : game_scene(test.game(), "track"), test_(test) {}

  void onBackButtonPressed() override { test_.ui().go_back(button_kind::pause); }

 private:
  void build() override {
    // The pauses restart with each scene, while continues runs on until a test resets it.
    test_.pauses = 0;
    make_root()
        ->add_item("interface", new_interface(test_.game()))
        ->race_ui([this] { ++test_.pauses; }, [this] { ++test_.continues; });
  }

  interface_game& test_;
};

}  // namespace

void interface_game::check_in() {
  check_daily_reward(game());
}

void interface_game::enter_track(int island, int level) {
  check_in();
  game().island_id = island;
  game().level_id = level;
  // The factory and the scene keep a reference to this fixture, which must outlive both.
  platform().scenes().define("track", [this] { return std::make_shared<empty_track>(*this); });
  enter("track");
}

std::vector<std::string> interface_game::analytics() {
  std::vector<std::string> lines;
  for (const auto& event : events("analytics")) {
    // An event with two parameters gives two lines, one for each key.
    for (const auto& [action, label] : event.at("params").items()) {
      lines.push_back(fmt::format("{} {} {}", event.at("name").get<std::string>(), action,
                                  label.is_string() ? label.get<std::string>() : label.dump()));
    }
  }
  return lines;
}

int interface_game::count_sounds(std::string_view stem) {
  return static_cast<int>(std::ranges::count_if(events("sound"), [&](const nlohmann::json& sound) {
    return sound.at("file").get<std::string>().find(stem) != std::string::npos;
  }));
}

}  // namespace zumbelo
