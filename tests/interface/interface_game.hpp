#pragma once

#include <gmock/gmock.h>

#include "core/game_scene.hpp"
#include "interface/popups/popup_stack.hpp"
#include "platform/time/event_bus.hpp"
#include "support/test_game.hpp"

namespace zumbelo {

/// The whole game, with the steps that the interface's tests share.
class interface_game : public test_game {
 public:
  using test_game::test_game;

  /// The interface of the current scene.
  game_interface& ui() {
    const auto root =
        std::static_pointer_cast<base_object>(platform().scenes().current()->children().back());
    return *root->items.find<game_interface>("interface");
  }

  /// Goes to the map on a day whose bonus has been collected.
  void enter_map() {
    check_in();
    enter(scene_names::game_map);
    wait(2500ms);
  }
  void check_in();

  /// Goes to an empty scene with the race's interface, and counts what that asks of the race.
  void enter_track(int island = 1, int level = 1);
  int pauses = 0;
  int continues = 0;

  void end_video(bool rewarded = true) {
    platform().events().dispatch(
        rewarded_video_event{rewarded_video_action::playback_ended, rewarded});
  }

  int popup_count() { return static_cast<int>(ui().popups().children().size()); }

  /// What a restart would find.
  stats_data saved_stats() {
    progress_store store(platform().options().documents_directory);
    store.load();
    return store.data;
  }

  /// The analytics events since the last call, each as "category action label".
  std::vector<std::string> analytics();
  /// How often sounds whose file holds `stem` have started since the last call.
  int count_sounds(std::string_view stem);
};

}  // namespace zumbelo
