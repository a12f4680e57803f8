/*
 * Gives drawing tests a platform of their own and the means to check what it draws. A test writes
 * pictures made by png_of into the fixture's folder, puts objects on the stage and reads the
 * screen back with shot. It then compares single pixels with the named colours, or through IsColor
 * where rounding may shift a channel. The stage is a reference into the platform and lives no
 * longer than that.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/device/journal.hpp"
#include "platform/display/display.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/render/renderer.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {

inline constexpr pixel red_pixel{255, 0, 0, 255};
inline constexpr pixel blue_pixel{0, 0, 255, 255};
inline constexpr pixel white_pixel{255, 255, 255, 255};
inline constexpr pixel black_pixel{0, 0, 0, 255};

// The plus signs promote the channels to int, so that a failed check prints numbers rather than
// characters.
inline void PrintTo(const pixel& p, std::ostream* out) {
  *out << '(' << +p.r << ", " << +p.g << ", " << +p.b << ", " << +p.a << ')';
}

/// Allows for rounding.
MATCHER_P3(IsColor, r, g, b, "") {
  return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

inline std::string png_of(pixel_size size, const std::function<pixel(int x, int y)>& paint) {
  pixel_buffer picture(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) picture.at(x, y) = paint(x, y);
  }
  return encode_picture(picture, picture_format::png).value();
}

// With an odd width the middle column goes to the right: width 5 gives two columns on the left and
// three on the right.
inline std::string png_of(pixel_size size, pixel left, pixel right) {
  return png_of(size, [&](int x, int) { return x < size.width / 2 ? left : right; });
}

/// A platform whose screen is exactly the content area, and whose one folder is both its documents
/// and its resources, so that a test brings its own pictures.
struct drawing_fixture {
  explicit drawing_fixture(int pixels_per_unit = 1)
      : platform({.resource_directory = folder.path(),
                  .documents_directory = folder.path(),
                  .screen_width_px = 480 * pixels_per_unit,
                  .screen_height_px = 320 * pixels_per_unit}) {}

  void write(std::string_view name, const std::string& file) {
    ASSERT_TRUE(platform.files().write(name, file));
  }
  pixel_buffer shot() { return platform.renderer().read_screen(); }
  ref<rectangle> add_backdrop(color fill) {
    return stage.add_rectangle({480, 320}, fill, content_centre);
  }

  /// The files reported since the last call.
  std::vector<std::string> missing() {
    std::vector<std::string> names;
    // Entries of other kinds are taken out as well and dropped here.
    for (const auto& entry : platform.journal().take()) {
      if (entry.at("kind") == "missing") names.push_back(entry.at("file"));
    }
    return names;
  }

  // Stands before the platform, which needs its path while being built, and is therefore removed
  // only after the platform has gone.
  temporary_directory folder;
  runtime platform;
  group& stage = platform.stage();
};

}  // namespace zumbelo
