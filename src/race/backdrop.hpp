#pragma once

#include "race/race_base.hpp"

namespace zumbelo {

/// The endless rows of mountains and hills that pass slowly behind the track.
class backdrop {
 public:
  explicit backdrop(race_base& race);

  /// The camera has moved on by `dx`.
  void scroll(double dx);

 private:
  enum class piece_kind { hill_start, hill, hill_end, mountains, jelly, chocolate_bg };

  struct piece {
    piece_kind kind;
    ref<group> view;
    double width;

    double right() const { return view->x + width / 2; }
  };

  struct row {
    ref<group> layer;
    /// The share of the camera's movement that it follows.
    double speed;
    std::deque<piece> pieces;
  };

  static std::string pool_key(piece_kind kind);
  void move(row& moving, double dx);
  bool needs_more(const row& checked) const;
  void extend_hills();
  void extend_mountains();
  void extend_extra_hills();
  piece& create_bg_item(row& into, piece_kind kind);
  void draw(group& view, piece_kind kind);
  void draw_hill(group& view, piece_kind kind);
  void draw_mountains(group& view);
  ref<image> stand(group& view, std::string_view name, extent size);

  race_base& race_;
  const island_palette& palette_;
  row hills_;
  row mountains_;
  row extra_hills_;
};

}  // namespace zumbelo
