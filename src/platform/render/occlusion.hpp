#pragma once

#include <span>
#include <vector>

#include "platform/render/draw_list.hpp"

namespace zumbelo {

/// What is left of a list's calls once the parts that later opaque calls paint over are cut away.
/// llvmpipe shades every pixel of a call, even one that a later call covers, unless a single
/// triangle of that later call covers a whole tile of 64 x 64; this finds the rest, such as the
/// sky behind a ground made of narrow strips.
class occlusion {
 public:
  struct range {
    std::size_t first = 0;
    std::size_t count = 0;
  };

  /// What `vertices` and `ranges` hold until the next cut.
  void cut(const draw_list& list);

  const std::vector<vertex>& vertices() const { return vertices_; }
  /// Where each call's vertices now lie, call by call and each right after the one before; empty
  /// for a call that is wholly hidden.
  const std::vector<range>& ranges() const { return ranges_; }

 private:
  /// Columns from `left` up to `right`, in whole pixels.
  struct span {
    int left;
    int right;
  };

  void cut_call(const draw_list& list, const draw_call& call);
  /// Whether anything covers a part of the box around the corners.
  bool meets_cover(std::span<const vertex> corners) const;
  bool cut_rectangle(const vertex* corners);
  void add_cover(const draw_list& list, const draw_call& call);
  void add_cover(std::span<const point> corners, const bounds& box);

  pixel_size size_;
  /// For each band of rows, the columns that are covered across the whole band, in order.
  std::vector<std::vector<span>> covered_;
  /// From the first covered column of each band to the last.
  std::vector<span> reach_;
  bool is_covered_ = false;
  /// Call by call from the last.
  std::vector<vertex> cut_vertices_;
  std::vector<vertex> vertices_;
  std::vector<range> ranges_;
  /// What is left of a rectangle, band by band.
  std::vector<bounds> pieces_;
};

}  // namespace zumbelo
