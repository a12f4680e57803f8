#pragma once

#include "lib_ads/units/uncapped_unit.hpp"

namespace zumbelo {

/// A network's panel of recommendations. With `keep`, a call leaves `keep_panel_hidden` as it is.
class panel_unit : public uncapped_unit {
 public:
  explicit panel_unit(mediation& owner) : uncapped_unit(owner, ad_unit::panel) {}

  void preload_panel(bool next = false) { load(next); }
  /// With `hide` it only keeps later panels away. True when a panel was shown.
  bool show_panel(bool hide = false, bool keep = false);
  void hide_panel(bool keep = false);

  bool keep_panel_hidden = true;
  bool panel_disabled_on_next_show = false;

 private:
  void on_preload_timer() override { preload_panel(); }
  void on_event(const unit_event& event) override;
};

}  // namespace zumbelo
