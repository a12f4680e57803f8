#pragma once

#include "lib_ads/units/house_banner.hpp"
#include "lib_ads/units/uncapped_unit.hpp"

namespace zumbelo {

class image;

/// The banner, its border, and the house banner that may fill in until a network's has loaded.
/// With `keep`, a call leaves `keep_banner_hidden` as it is.
class banner_unit : public uncapped_unit {
 public:
  explicit banner_unit(mediation& owner);

  /// Begins with a new list.
  void assign(play_list list);

  /// `next` moves on to another hook. False when banners are off or kept hidden.
  bool show_banner(bool next = false, bool keep = false);
  void hide_banner(bool destroy = false, bool keep = false);
  void show_admob_banner(bool on);
  /// Shows the banner again a moment after a full-screen ad.
  void come_back() { set_preload_timer(1s); }

  /// Takes the house banner down, and with `load` puts it up anew.
  void show_tarvik_banner(bool load);

  bool keep_banner_hidden = false;
  /// A network's banner that has loaded turns the house banner off again.
  bool tarvik_banner_disabled;

 private:
  void on_preload_timer() override { show_banner(false, true); }
  void on_event(const unit_event& event) override;
  void on_pass_failed() override;

  bool is_at_bottom() const { return road_map.hooks.front().yAlign == banner_align::bottom; }
  void show_border();

  ref<image> banner_bg_;
  house_banner tarvik_banner_;
};

}  // namespace zumbelo
