#pragma once

#include "core/settings/make_settings.hpp"
#include "interface/game_context.hpp"
#include "lib_ads/plugin_stand_in.hpp"

namespace zumbelo {

/// The game on a platform, which must outlive it. It starts in two phases: at once, and half a
/// second later, when it loads what is stored and shows the menu.
class application {
 public:
  /// Throws `bad_setting`.
  application(runtime& platform, const build_choice& build);
  ~application();

  game_context& game() { return game_; }

 private:
  void announce() const;
  void show_launch_picture();
  void finish_starting();
  void start_analytics();
  void follow_device_language();

  game_context game_;
  plugin_stand_in ad_plugins_{game_};
  scope tasks_;
};

}  // namespace zumbelo
