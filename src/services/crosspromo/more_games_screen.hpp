/*
 * Declares an overlay with a grid of games that the promo_cache fills by calling back. The three
 * overrides are private, so the cache reaches them only through the promo_view interface, which
 * other code cannot convert this screen to.
 */
#pragma once

#include "services/crosspromo/promo_cache.hpp"
#include "services/crosspromo/promo_grid.hpp"
#include "services/modal_overlay.hpp"

namespace zumbelo {

class parental_gate;
class scroll_view;

/// A scrolling grid of the maker's other games, each leading through the gate to its store page.
class more_games_screen final : public modal_overlay, private promo_view {
 public:
  more_games_screen(context& owner, promo_cache& cache, parental_gate& gate);

 private:
  void add_background(group& layer);
  void add_scroll_view(group& layer);
  void add_top_bar(group& layer);
  void add_icon(const promo_game& promoted, directory icons, int index);

  void show_loading_indicator() override;
  void generate() override;
  void create_cross_slider(promo_list list, directory icons) override;

  void touch(group& icon, const promo_game& promoted, const touch_event& event);
  void select(group& icon, const promo_game& promoted);
  void visit_store(const promo_game& promoted);
  void press_close(display_object& button);
  void fade_out();
  void on_back() override { fade_out(); }
  // The check timer of the cache holds a plain pointer to this screen. Left running, it would call
  // generate or create_cross_slider on a screen that has ended.
  void on_destroy() override { cache_.cancel_check_timer(); }

  promo_cache& cache_;
  parental_gate& gate_;
  promo_grid grid_;
  ref<scroll_view> crosspromo_group_;
  bool enabled_ = false;
  bool game_selected_ = false;
};

}  // namespace zumbelo
