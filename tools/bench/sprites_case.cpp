/*
 * Measures what the scene graph adds to drawing many moving sprites. Two jobs put the same picture
 * at the same poses, one through stage images and a full platform frame, the other by building one
 * list of triangles for a single bare draw. Each job keeps its own frame counter, so both go
 * through the same series of poses. The row passes when the first takes at most `most_ratio` times
 * as long as the second.
 */
#include <fmt/format.h>

#include <cmath>

#include "bench/bare_gl.hpp"
#include "bench/cases.hpp"
#include "bench/timing.hpp"
#include "platform/device/temporary_directory.hpp"
#include "platform/display/display.hpp"
#include "platform/geometry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"
#include "platform/render/texture_store.hpp"

namespace zumbelo {
namespace {

constexpr int sprite_count = 2000;
constexpr double most_ratio = 1.1;
constexpr const char* picture_path = "images/ui/coin.png";

struct pose {
  point at;
  double degrees;
};

pose pose_of(int sprite, int frame) {
  return {{(sprite * 37 + frame) % 480 + 0.3, (sprite * 53 + frame / 2) % 320 + 0.3},
          sprite * 7 + frame * 3 + 0.5};
}

job in_scene_graph(runtime& platform, extent size) {
  std::vector<ref<image>> sprites(sprite_count);
  for (auto& sprite : sprites) sprite = platform.stage().add_image(picture_path, size);
  return [&platform, sprites, frame = 0]() mutable {
    for (int i = 0; i < sprite_count; ++i) {
      const pose now = pose_of(i, frame);
      sprites[i]->set_position(now.at);
      sprites[i]->rotation = now.degrees;
    }
    ++frame;
    platform.step();
    platform.renderer().draw_frame();
    platform.renderer().present();
  };
}

job in_one_call(bare_gl& gl, extent size, extent view) {
  return [&gl, size, view, triangles = std::vector<bare_vertex>(), frame = 0]() mutable {
    // Scales without shifting, so it serves both for offsets from the centre and for the axes of a
    // quad. In a view of 480 by 320, (240, 160) becomes (1, -1).
    const auto to_gl = [&](point p) { return point{2 * p.x / view.width, -2 * p.y / view.height}; };
    triangles.clear();
    for (int i = 0; i < sprite_count; ++i) {
      const pose now = pose_of(i, frame);
      const point axis = rotated({0.5, 0}, now.degrees);
      add_quad(triangles, to_gl(now.at - content_centre), to_gl(axis * size.width),
               to_gl(point{-axis.y, axis.x} * size.height));
    }
    ++frame;
    gl.draw_frame(triangles);
  };
}

}  // namespace

void sprites_case(report& rows) {
  // Declared before the platform so that it is destroyed after it.
  const temporary_directory documents;
  runtime platform(
      {.resource_directory = resources_beside_program(), .documents_directory = documents.path()});
  const auto picture = platform.textures().load(picture_path);
  if (!picture) throw std::runtime_error("the sprites have no picture");
  bare_gl gl;
  gl.set_picture(picture->pixels());

  const comparison times =
      compare(in_scene_graph(platform, picture->size()),
              in_one_call(gl, picture->size(), platform.screen().actual().size()));
  rows.push_back(
      {fmt::format("{} moving, rotating sprites", sprite_count),
       fmt::format("{:.2f} times ({:.2f} ms)", times.ratio(), times.measured.count()),
       fmt::format("{} times one bare call ({:.2f} ms)", most_ratio, times.reference.count()),
       times.ratio() <= most_ratio});
}

}  // namespace zumbelo
