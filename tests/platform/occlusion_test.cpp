/*
 * Checks how `occlusion` trims draw calls that lie beneath opaque ones. Each test fills a
 * `list_maker` from bottom to top, runs `cut` on its list, and compares the vertices left of a
 * call with those it was given. The helpers `edge`, `inside` and `in_any` work out coverage by
 * themselves, so the pixel test does not lean on the code it is testing. The tests demand that
 * visible pixels survive, that calls nothing hides pass unchanged, and that wholly hidden ones
 * vanish.
 */
#include "platform/render/occlusion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

namespace zumbelo {
namespace {

constexpr pixel_size target{400, 320};
constexpr pixel no_tint{255, 255, 255, 255};

/// The two triangles of a picture's quad as the painter makes them.
std::vector<vertex> quad(const bounds& box, const bounds& part = whole_picture) {
  const auto corner = [&](double x, double y, double u, double v) {
    return vertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(u),
                  static_cast<float>(v), no_tint};
  };
  const vertex top_right = corner(box.right, box.top, part.right, part.top);
  const vertex bottom_left = corner(box.left, box.bottom, part.left, part.bottom);
  // Both triangles share the diagonal from the bottom left to the top right.
  return {corner(box.left, box.top, part.left, part.top),
          top_right,
          bottom_left,
          bottom_left,
          top_right,
          corner(box.right, box.bottom, part.right, part.bottom)};
}

/// A convex shape of corners in order, as a fan of triangles.
std::vector<vertex> shape(std::initializer_list<point> corners) {
  const std::vector<point> around(corners);
  std::vector<vertex> triangles;
  // All triangles start at the first corner: four corners give (0, 1, 2) and (0, 2, 3). Fewer than
  // three corners give nothing.
  for (std::size_t i = 1; i + 1 < around.size(); ++i) {
    for (const point& at : {around[0], around[i], around[i + 1]}) {
      triangles.push_back({static_cast<float>(at.x), static_cast<float>(at.y), 0, 0, no_tint});
    }
  }
  return triangles;
}

/// The ground of a race: slanted strips from a wavy line down past the bottom, each overlapping
/// the next, as two triangles that share an edge the other way round from a quad's.
std::vector<vertex> ground(double top) {
  std::vector<vertex> strips;
  // Strips advance by 32 but are 38 wide at the top, so neighbours share 6 units. They start at
  // -30 and the last, at 386, ends at 424, beyond both sides of the target.
  for (double x = -30; x < target.width; x += 32) {
    const auto at = [](double px, double py) {
      return vertex{static_cast<float>(px), static_cast<float>(py), 0, 0, {40, 160, 40, 255}};
    };
    const double left_top = top + 9 * std::sin(x / 23);
    // Taking the right end from the same wave as the left makes the tops follow it, within 9 units
    // of `top`.
    const double right_top = top + 9 * std::sin((x + 38) / 23);
    const double below = target.height + 10;
    const vertex a = at(x + 44, below), b = at(x + 38, right_top), c = at(x, left_top),
                 d = at(x - 6, below);
    strips.insert(strips.end(), {a, b, c, c, d, a});
  }
  return strips;
}

struct list_maker {
  // Region 0 spans the whole target, so calls that name no region are not clipped.
  draw_list list{.size = target, .regions = {{.box = {0, 0, 400, 320}}}};

  void add(std::vector<vertex> triangles, blending blended, std::size_t region = 0) {
    // The call is recorded before its vertices are appended, because the list's present size is
    // where they will begin. Calls added later are painted above earlier ones.
    list.calls.push_back({.state = {.blended = blended, .region = region},
                          .first_vertex = list.vertices.size(),
                          .vertex_count = triangles.size()});
    list.vertices.insert(list.vertices.end(), triangles.begin(), triangles.end());
  }
};

// Twice the signed area of the triangle `from`, `to`, `at`: the sign tells on which side of the
// line the point lies, and zero means on it.
double edge(const vertex& from, const vertex& to, point at) {
  return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
}

bool inside(std::span<const vertex> triangle, point at) {
  const double turn = edge(triangle[0], triangle[1], {triangle[2].x, triangle[2].y});
  // A triangle without area would make every product below zero and so seem to contain all points.
  if (turn == 0) return false;
  for (int i = 0; i < 3; ++i) {
    // Multiplying by `turn` makes the test work for either winding. Points exactly on an edge
    // count as inside.
    if (turn * edge(triangle[i], triangle[(i + 1) % 3], at) < 0) return false;
  }
  return true;
}

/// With `margin`, only where the points that far away to every side are inside too, in one
/// triangle or another.
bool in_any(std::span<const vertex> triangles, point at, double margin = 0) {
  const auto in_one = [&](point each) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      if (inside(triangles.subspan(i, 3), each)) return true;
    }
    return false;
  };
  // The five points may lie in different triangles, so a seam between two strips is not taken for
  // the cover's rim. With no margin they are all the same point.
  const point around[]{{0, 0}, {margin, 0}, {-margin, 0}, {0, margin}, {0, -margin}};
  return std::ranges::all_of(around, [&](point shift) { return in_one(at + shift); });
}

// `edge` gives twice a triangle's area, hence the halving. Where triangles overlap, the area is
// counted more than once.
double area(std::span<const vertex> triangles) {
  double total = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    total +=
        std::abs(edge(triangles[i], triangles[i + 1], {triangles[i + 2].x, triangles[i + 2].y}));
  }
  return total / 2;
}

// The span points into `cut`, which must outlive it and must not be run again meanwhile.
std::span<const vertex> left_of(const occlusion& cut, std::size_t call) {
  const auto [first, count] = cut.ranges()[call];
  return std::span(cut.vertices()).subspan(first, count);
}

// Adding to the list may move its vertices, so take this only once the list is complete.
std::span<const vertex> given(const draw_list& list, std::size_t call) {
  return std::span(list.vertices)
      .subspan(list.calls[call].first_vertex, list.calls[call].vertex_count);
}

// The picture beneath must still be drawn at every pixel that no cover surely hides; a pixel is
// drawn where its centre lies inside.
TEST(occlusion, keeps_every_pixel_of_a_picture_that_a_cover_leaves_and_cuts_the_rest) {
  // Most corners lie off whole pixels, so that edges pass through pixels and rounding the wrong
  // way would lose some.
  const std::pair<const char*, std::vector<vertex>> covers[]{
      {"ground of strips", ground(194.6)},
      {"turned square", shape({{200, -20.5}, {400.3, 150}, {210, 340.2}, {9.6, 170.4}})},
      {"triangle", shape({{-40, 300}, {180.4, 21}, {420, 300}})},
      {"upright quad off the pixels", quad({60.3, 80.6, 340.8, 240.2})},
  };
  for (const auto& [name, cover] : covers) {
    list_maker made;
    // The picture reaches past the target on all sides and shows only part of its image, so a
    // wrong place in the image shows up below.
    made.add(quad({-12.5, -3.25, 405, 323}, {0.1, 0.2, 0.9, 0.7}), blending::normal);
    made.add(cover, blending::replace);
    occlusion cut;
    cut.cut(made.list);

    const auto picture = left_of(cut, 0);
    // Without this, an `occlusion` that cut nothing would pass the pixel check.
    EXPECT_LT(area(picture), 0.95 * area(given(made.list, 0))) << name << ": nothing was cut";
    for (int y = 0; y < target.height; ++y) {
      for (int x = 0; x < target.width; ++x) {
        const point centre{x + 0.5, y + 0.5};
        // The cover counts only if it holds the centre with 1/64 pixel to spare; nearer its rim
        // the picture must still be there. An assertion is used so that the first lost pixel ends
        // the test, not up to 128000 failures.
        ASSERT_TRUE(in_any(picture, centre) || in_any(cover, centre, 1.0 / 64))
            << name << ": the pixel at " << x << ", " << y << " is lost";
      }
    }
    // Each corner keeps the place in the picture that the whole quad gave it.
    for (const vertex& corner : picture) {
      // The quad is 417.5 wide and shows 0.1 to 0.9 of the image, so a corner at x = 196.25, its
      // middle, must have u = 0.5.
      EXPECT_NEAR(corner.u, 0.1 + 0.8 * (corner.x + 12.5) / 417.5, 1e-5) << name;
      EXPECT_NEAR(corner.v, 0.2 + 0.5 * (corner.y + 3.25) / 326.25, 1e-5) << name;
    }
    EXPECT_EQ(left_of(cut, 1).size(), cover.size()) << name << ": the cover itself is kept whole";
  }
}

TEST(occlusion, only_an_opaque_call_above_hides_and_only_inside_its_clip) {
  const auto whole = quad({0, 0, 400, 320});
  const auto cover = quad({0, 0, 400, 200});
  const std::pair<const char*, std::function<void(list_maker&)>> cases[]{
      {"a blended call above",
       [&](list_maker& made) {
         made.add(whole, blending::normal);
         made.add(cover, blending::normal);
       }},
      {"an opaque call beneath",
       [&](list_maker& made) {
         made.add(cover, blending::replace);
         made.add(whole, blending::normal);
       }},
      {"a cover clipped to where the picture is not",
       [&](list_maker& made) {
         made.list.regions.push_back({.box = {0, 240, 400, 320}});
         made.add(quad({0, 0, 400, 200}), blending::normal);
         // The cover spans the target, but region 1 lets it paint only from y = 240 down, and the
         // picture ends at 200.
         made.add(whole, blending::replace, 1);
       }},
      {"a sliver, not worth a cut",
       [&](list_maker& made) {
         made.add(whole, blending::normal);
         // 8 x 16 is 128 of the target's 128000 pixels.
         made.add(quad({30, 16, 38, 32}), blending::replace);
       }},
  };
  for (const auto& [name, make] : cases) {
    list_maker made;
    make(made);
    occlusion cut;
    cut.cut(made.list);
    for (std::size_t call = 0; call < made.list.calls.size(); ++call) {
      const auto kept = left_of(cut, call);
      const auto before = given(made.list, call);
      // An untouched call must come out with the same vertices in the same order, so this compares
      // exactly rather than by area.
      EXPECT_TRUE(std::ranges::equal(kept, before,
                                     [](const vertex& one, const vertex& other) {
                                       return one.x == other.x && one.y == other.y &&
                                              one.u == other.u && one.v == other.v;
                                     }))
          << name << ", call " << call;
    }
  }
}

TEST(occlusion, leaves_nothing_of_a_call_that_is_wholly_covered) {
  list_maker made;
  made.add(quad({20, 20, 60, 60}), blending::normal);
  made.add(quad({100, 20, 140, 60}), blending::normal);
  // The wave stays at or above y = -3, so the strips fill the target. Near the quads a strip is
  // barely 39 wide and a quad is 40, so it takes several strips together to hide one.
  made.add(ground(-12), blending::replace);
  occlusion cut;
  cut.cut(made.list);
  EXPECT_TRUE(left_of(cut, 0).empty());
  EXPECT_TRUE(left_of(cut, 1).empty());
}

}  // namespace
}  // namespace zumbelo
