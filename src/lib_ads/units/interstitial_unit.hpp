#pragma once

#include "lib_ads/units/unit_player.hpp"

namespace zumbelo {

/// Keeps one interstitial loaded. A house ad has its turn when as many network ads have been shown
/// as stand before it in the list, which is its "xp position"; only when nothing at all will load
/// may it fill in out of turn.
class interstitial_unit : public unit_player {
 public:
  explicit interstitial_unit(mediation& owner);

  void preload_interstitial() { run_pass(); }
  /// True when an ad was handed to its adapter. `force` skips the time gate.
  bool show_interstitial(std::string_view hook_name, bool force = false,
                         bool disable_panel_next_show = false);
  bool is_interstitial_available();
  /// Counts a change of scene, and asks for an ad at every few; true when it did.
  bool change_scene(std::string_view hook_name);

  /// Begins with a new list, for these placements.
  void assign(play_list list, std::vector<std::string> hook_names);

  void set_xp_counted_mode(bool on) { xp_counted_mode_ = on; }
  bool get_xp_counted_mode() const { return xp_counted_mode_; }

  int change_scene_max_counter;

 private:
  void on_event(const unit_event& event) override;
  bool step() override;

  bool is_hook_name(std::string_view name) const;
  bool keeps_turns() const { return xp_counted_mode_ && !xp_backfill_mode_; }
  /// The xp position, when it is a house ad's.
  std::optional<std::size_t> house_turn();
  void give_up_house_turn();
  bool end_pass();
  void end_backfill();

  void on_preload(const unit_event& event);
  void on_displayed(const unit_event& event);
  void on_closed();

  std::vector<std::string> hook_names_;
  bool xp_counted_mode_ = true;
  bool xp_backfill_mode_ = false;
  std::size_t xp_position_counter_ = 0;
  /// The last step passed over the house ad whose turn it still is.
  bool house_turn_missed_ = false;
  int change_scene_counter_ = 0;
};

}  // namespace zumbelo
