#include "platform/render/coverage.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace zumbelo {
namespace {

// Smaller cells would skip more pixels, but every rectangle has its own cost.
constexpr int cell_px = 16;
/// How far filtering looks beyond a pixel, down to `least_trimmed_scale`.
constexpr int margin_px = 3;
/// Opaque parts are taken as the largest rectangles first, because the rasteriser skips all that
/// lies beneath one of its 64 x 64 tiles where a single opaque piece covers the whole tile. Smaller
/// ones seldom do, and are left as rows.
constexpr int least_cells_in_a_piece = 16;

/// A translucent piece may take in this many clear cells to save drawing another piece, which costs
/// about as much as shading that many.
constexpr int most_clear_cells_to_join = 3;

enum class opacity { clear, opaque, translucent };

opacity opacity_around(const pixel_buffer& picture, int left, int top) {
  const int right = std::min(left + cell_px + margin_px, picture.size.width);
  const int bottom = std::min(top + cell_px + margin_px, picture.size.height);
  const std::uint8_t first = picture.at(left, top).a;
  if (first != 0 && first != 255) return opacity::translucent;
  for (int y = std::max(top - margin_px, 0); y < bottom; ++y) {
    for (int x = std::max(left - margin_px, 0); x < right; ++x) {
      if (picture.at(x, y).a != first) return opacity::translucent;
    }
  }
  return first == 0 ? opacity::clear : opacity::opaque;
}

/// A rectangle of whole cells, from the first to the one after the last.
struct cell_block {
  int left, top, right, bottom;
};

/// Where a cell lies in a grid stored row by row.
std::size_t cell_index(int columns, int column, int row) {
  return static_cast<std::size_t>(row) * columns + column;
}

/// Cells that are still to be covered, taken away a rectangle at a time.
class cell_grid {
 public:
  cell_grid(int columns, int rows)
      : columns_(columns), rows_(rows), free_(static_cast<std::size_t>(columns) * rows) {}

  void mark(int column, int row) { free_[index(column, row)] = true; }

  /// The largest rectangle of marked cells, if it has at least that many; its cells are then
  /// unmarked. Of equals, the first found.
  std::optional<cell_block> take_largest(int least_cells) {
    std::optional<cell_block> best;
    std::vector<int> heights(static_cast<std::size_t>(columns_));
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        int& height = heights[static_cast<std::size_t>(column)];
        height = free_[index(column, row)] ? height + 1 : 0;
      }
      widest_under(heights, row, best);
    }
    if (!best || area(*best) < least_cells) return std::nullopt;
    for (int row = best->top; row < best->bottom; ++row) {
      for (int column = best->left; column < best->right; ++column) {
        free_[index(column, row)] = false;
      }
    }
    return best;
  }

  /// What is left, a row at a time.
  std::vector<cell_block> rest() const {
    std::vector<cell_block> runs;
    for (int row = 0; row < rows_; ++row) {
      for (int left = 0, right = 0; left < columns_; left = right) {
        right = left + 1;
        while (right < columns_ && free_[index(right, row)] == free_[index(left, row)]) ++right;
        if (free_[index(left, row)]) runs.push_back({left, row, right, row + 1});
      }
    }
    return runs;
  }

 private:
  std::size_t index(int column, int row) const { return cell_index(columns_, column, row); }

  static int area(const cell_block& one) { return (one.right - one.left) * (one.bottom - one.top); }

  /// The largest rectangle whose bottom row is `row`, among columns as tall as `heights` say.
  void widest_under(const std::vector<int>& heights, int row,
                    std::optional<cell_block>& best) const {
    std::vector<int> rising;
    for (int column = 0; column <= columns_; ++column) {
      const int height = column < columns_ ? heights[static_cast<std::size_t>(column)] : 0;
      while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
        const int tallest = heights[static_cast<std::size_t>(rising.back())];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const cell_block found{left, row + 1 - tallest, column, row + 1};
        if (tallest > 0 && (!best || area(found) > area(*best))) best = found;
      }
      rising.push_back(column);
    }
  }

  int columns_;
  int rows_;
  std::vector<bool> free_;
};

/// Runs of translucent cells, each row's joined to a piece that ends right above it where the
/// cells that this adds are clear and few.
class translucent_pieces {
 public:
  translucent_pieces(int columns, int rows)
      : columns_(columns), kinds_(static_cast<std::size_t>(columns) * rows) {}

  void set(int column, int row, opacity kind) { kinds_[index(column, row)] = kind; }

  void add_run(int left, int row, int right) {
    for (cell_block& piece : pieces_) {
      if (piece.bottom == row && joins(piece, left, right)) {
        piece = {std::min(piece.left, left), piece.top, std::max(piece.right, right), row + 1};
        return;
      }
    }
    pieces_.push_back({left, row, right, row + 1});
  }

  template <class Make>
  void put_into(std::vector<bounds>& pieces, const Make& piece_of) const {
    for (const auto& [left, top, right, bottom] : pieces_) {
      pieces.push_back(piece_of(left, top, right, bottom));
    }
  }

 private:
  std::size_t index(int column, int row) const { return cell_index(columns_, column, row); }

  bool joins(const cell_block& piece, int left, int right) const {
    const int from = std::min(piece.left, left);
    const int to = std::max(piece.right, right);
    if (to - from > (piece.right - piece.left) + (right - left)) return false;
    int added = 0;
    const auto take = [&](int row, int first, int end) {
      for (int column = first; column < end; ++column) {
        if (kinds_[index(column, row)] != opacity::clear || ++added > most_clear_cells_to_join) {
          return false;
        }
      }
      return true;
    };
    for (int row = piece.top; row < piece.bottom; ++row) {
      if (!take(row, from, piece.left) || !take(row, piece.right, to)) return false;
    }
    return take(piece.bottom, from, left) && take(piece.bottom, right, to);
  }

  int columns_;
  std::vector<opacity> kinds_;
  std::vector<cell_block> pieces_;
};

/// Lengthens the rectangle right above it where there is one.
void add_run(std::vector<bounds>& runs, const bounds& run) {
  const auto above = std::ranges::find_if(runs, [&](const bounds& other) {
    return other.left == run.left && other.right == run.right && other.bottom == run.top;
  });
  if (above == runs.end()) {
    runs.push_back(run);
  } else {
    above->bottom = run.bottom;
  }
}

double share(int at, int length) {
  return std::min(1.0, 1.0 * at / length);
}

/// Reach, and the margin that filtering needs, in pixels.
int pixels_away(double reach, int length_px) {
  return margin_px + static_cast<int>(std::ceil(std::min(reach, 1.0) * length_px));
}

/// The first cell that a piece from `from` to `to` lies on, and the one after its last.
std::pair<int, int> cells_under(double from, double to, int length_px) {
  return {static_cast<int>(std::floor(from * length_px / cell_px + 1e-6)),
          static_cast<int>(std::ceil(to * length_px / cell_px - 1e-6))};
}

}  // namespace

coverage coverage_of(const pixel_buffer& picture) {
  const auto [width, height] = picture.size;
  const int columns = (width + cell_px - 1) / cell_px;
  const int rows = (height + cell_px - 1) / cell_px;
  cell_grid solid(columns, rows);
  coverage found;
  std::optional<bounds> visible;
  const auto piece_of = [&](int left, int top, int right, int bottom) {
    return bounds{share(left * cell_px, width), share(top * cell_px, height),
                  share(right * cell_px, width), share(bottom * cell_px, height)};
  };

  translucent_pieces soft(columns, rows);
  std::vector<opacity> row_kinds(static_cast<std::size_t>(columns));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      row_kinds[static_cast<std::size_t>(column)] =
          opacity_around(picture, column * cell_px, row * cell_px);
      soft.set(column, row, row_kinds[static_cast<std::size_t>(column)]);
    }
    for (int left = 0, right = 0; left < columns; left = right) {
      const opacity kind = row_kinds[static_cast<std::size_t>(left)];
      right = left + 1;
      while (right < columns && row_kinds[static_cast<std::size_t>(right)] == kind) ++right;
      if (kind == opacity::clear) continue;

      const bounds run = piece_of(left, row, right, row + 1);
      visible = visible ? visible->joined(run) : run;
      if (kind == opacity::translucent) {
        soft.add_run(left, row, right);
      } else {
        for (int column = left; column < right; ++column) solid.mark(column, row);
      }
    }
  }
  soft.put_into(found.translucent, piece_of);
  while (const auto largest = solid.take_largest(least_cells_in_a_piece)) {
    found.opaque.push_back(piece_of(largest->left, largest->top, largest->right, largest->bottom));
  }
  for (const auto& [left, top, right, bottom] : solid.rest()) {
    add_run(found.opaque, piece_of(left, top, right, bottom));
  }
  found.visible = visible.value_or(bounds{});
  return found;
}

// A row of cells at a time, with pixels across.
std::vector<bounds> reach_of(const pixel_buffer& picture, extent reach) {
  const auto [width, height] = picture.size;
  const int across = pixels_away(reach.width, width);
  const int down = pixels_away(reach.height, height);
  std::vector<bounds> pieces;
  std::vector<int> starts(static_cast<std::size_t>(width) + 1);

  for (int top = 0; top < height; top += cell_px) {
    // Each pixel that is not clear starts a stretch as wide as the reach, counted in `starts`.
    std::ranges::fill(starts, 0);
    for (int y = std::max(top - down, 0); y < std::min(top + cell_px + down, height); ++y) {
      for (int x = 0; x < width; ++x) {
        if (picture.at(x, y).a == 0) continue;
        ++starts[static_cast<std::size_t>(std::max(x - across, 0))];
        --starts[static_cast<std::size_t>(std::min(x + across + 1, width))];
      }
    }
    int open = 0;
    std::optional<int> left;
    for (int x = 0; x <= width; ++x) {
      const bool is_reached = x < width && (open += starts[static_cast<std::size_t>(x)]) > 0;
      if (is_reached && !left) left = x;
      if (is_reached || !left) continue;
      add_run(pieces, {share(*left, width), share(top, height), share(x, width),
                       share(top + cell_px, height)});
      left.reset();
    }
  }
  return pieces;
}

// Whole cells are marked, so a piece lies up to a cell beyond the reach; filtering keeps the
// margins of `coverage_of`.
std::vector<bounds> reach_of(const coverage& covered, pixel_size size, extent reach) {
  const auto [width, height] = size;
  const int columns = (width + cell_px - 1) / cell_px;
  const int rows = (height + cell_px - 1) / cell_px;
  const auto cells_away = [](double part, int length) {
    return static_cast<int>(std::ceil(std::min(part, 1.0) * length / cell_px));
  };
  const int columns_away = cells_away(reach.width, width);
  const int rows_away = cells_away(reach.height, height);

  std::vector<bool> reached(static_cast<std::size_t>(columns * rows));
  const auto spread = [&](const bounds& piece) {
    const auto [left, right] = cells_under(piece.left, piece.right, width);
    const auto [top, bottom] = cells_under(piece.top, piece.bottom, height);
    for (int row = std::max(top - rows_away, 0); row < std::min(bottom + rows_away, rows); ++row) {
      const auto first = reached.begin() + std::ptrdiff_t{row} * columns;
      std::fill(first + std::max(left - columns_away, 0),
                first + std::min(right + columns_away, columns), true);
    }
  };
  std::ranges::for_each(covered.opaque, spread);
  std::ranges::for_each(covered.translucent, spread);

  std::vector<bounds> pieces;
  for (int row = 0; row < rows; ++row) {
    const auto is_reached = [&](int column) { return reached[row * columns + column]; };
    for (int left = 0, right = 0; left < columns; left = right) {
      right = left + 1;
      while (right < columns && is_reached(right) == is_reached(left)) ++right;
      if (!is_reached(left)) continue;
      add_run(pieces, {share(left * cell_px, width), share(row * cell_px, height),
                       share(right * cell_px, width), share((row + 1) * cell_px, height)});
    }
  }
  return pieces;
}

}  // namespace zumbelo
