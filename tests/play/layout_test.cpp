/*
 * Runs layout_faults on the screens of each tour part in each screen shape and reports the faults
 * as failures. When ZUMBELO_CONTACT_SHEET names a folder, the same tests save their screens under
 * shots, and contact_sheet joins those files into one picture for each part. The two halves meet
 * only on the disk, so the sheet shows whatever shots lie in the folder when contact_sheet runs.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/render/picture_file.hpp"
#include "platform/render/renderer.hpp"
#include "play/screen_tour.hpp"

namespace zumbelo {
namespace {

namespace fs = std::filesystem;

/// Set, the tour also saves each screen there, and `contact_sheet` lays them out side by side.
const char* sheet_folder() {
  return std::getenv("ZUMBELO_CONTACT_SHEET");
}

std::string file_name(std::string_view view) {
  std::string name(view);
  std::ranges::replace(name, ' ', '_');
  return name;
}

struct layout : testing::TestWithParam<std::tuple<tour_part, screen_shape>> {};

TEST_P(layout, no_button_hides_under_another_or_the_notch_and_no_text_covers_another) {
  const auto [part, shape] = GetParam();
  std::vector<std::string> seen;
  tour(part, shape, [&](test_game& game, const screen_view& view) {
    seen.push_back(view.name);
    for (const std::string& fault : layout_faults(game, view)) {
      // ADD_FAILURE does not end the test, so one run gathers the faults of the whole tour.
      ADD_FAILURE() << view.name << ": " << fault;
    }
    if (const char* folder = sheet_folder()) {
      // One folder for each view and one file for each size, the layout that contact_sheet reads
      // back.
      const fs::path shots = fs::path(folder) / "shots" / name_of(part) / file_name(view.name);
      fs::create_directories(shots);
      EXPECT_TRUE(game.platform().renderer().save_png(shots / (std::string(shape.size) + ".png")));
    }
  });
  // Guards against a tour that passes because it showed almost nothing to check.
  EXPECT_GE(seen.size(), 4U) << "the tour lost its way";
}

INSTANTIATE_TEST_SUITE_P(every_screen, layout,
                         testing::Combine(testing::ValuesIn(tour_parts),
                                          testing::ValuesIn(screen_shapes)),
                         [](const auto& info) {
                           // The inset is part of the name because googletest refuses two equal
                           // names, which shapes of one size would otherwise get.
                           const screen_shape& shape = std::get<1>(info.param);
                           return fmt::format("{}_{}_{}", name_of(std::get<0>(info.param)),
                                              shape.size, shape.safe_inset);
                         });

/// A thumbnail that averages the pixels that each of its own covers.
pixel_buffer shrunk(const pixel_buffer& shot, int height) {
  // A shot of 1920 by 1080 at height 180 becomes 320 wide, and with a step of 6 each pixel
  // averages 36. The shot must be at least `height` tall, or some blocks would hold no pixel to
  // divide by.
  const int width = shot.size.width * height / shot.size.height;
  pixel_buffer small({width, height});
  const double step = static_cast<double>(shot.size.height) / height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::array<double, 4> sum{};
      int count = 0;
      for (int sy = static_cast<int>(y * step); sy < static_cast<int>((y + 1) * step); ++sy) {
        for (int sx = static_cast<int>(x * step); sx < static_cast<int>((x + 1) * step); ++sx) {
          const pixel p = shot.at(std::min(sx, shot.size.width - 1), sy);
          sum = {sum[0] + p.r, sum[1] + p.g, sum[2] + p.b, sum[3] + p.a};
          ++count;
        }
      }
      const auto mean = [&](double total) { return static_cast<std::uint8_t>(total / count); };
      small.at(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
    }
  }
  return small;
}

// One sheet a part of the tour: a row for each screen, a column for each shape.
TEST(contact_sheet, lays_out_every_shot_of_the_tour) {
  const char* folder = sheet_folder();
  if (!folder) GTEST_SKIP() << "only made when ZUMBELO_CONTACT_SHEET names a folder";
  constexpr int row_height = 180;
  constexpr int gap = 8;
  for (const tour_part part : tour_parts) {
    const fs::path shots = fs::path(folder) / "shots" / name_of(part);
    if (!fs::exists(shots)) continue;
    std::vector<fs::path> views;
    for (const auto& entry : fs::directory_iterator(shots)) views.push_back(entry.path());
    // Adding a file updates its folder's time, so the rows follow the order in which the tour last
    // added its screens.
    std::ranges::sort(views, {}, [](const fs::path& view) { return fs::last_write_time(view); });

    int width = gap;
    for (const screen_shape& shape : screen_shapes) {
      int w = 0;
      int h = 0;
      std::sscanf(shape.size, "%dx%d", &w, &h);
      // The same whole-number division as in shrunk, so that a column is as wide as its thumbnail.
      width += w * row_height / h + gap;
    }
    const int rows = static_cast<int>(views.size());
    // Each row takes 188 with its gap, and one more gap closes the sheet: three rows make 572.
    pixel_buffer sheet({width, rows * (row_height + gap) + gap});
    std::ranges::fill(sheet.pixels, pixel{235, 228, 245, 255});
    for (int row = 0; row < rows; ++row) {
      int left = gap;
      for (const screen_shape& shape : screen_shapes) {
        std::ostringstream bytes;
        bytes << std::ifstream(views[row] / (std::string(shape.size) + ".png"), std::ios::binary)
                     .rdbuf();
        const pixel_buffer shot = decode_picture(bytes.str());
        int w = 0;
        int h = 0;
        std::sscanf(shape.size, "%dx%d", &w, &h);
        // A column stays a column where a shot is missing.
        if (shot.empty()) {
          left += w * row_height / h + gap;
          continue;
        }
        const pixel_buffer small = shrunk(shot, row_height);
        for (int y = 0; y < small.size.height; ++y) {
          for (int x = 0; x < small.size.width && left + x < width; ++x) {
            sheet.at(left + x, gap + row * (row_height + gap) + y) = small.at(x, y);
          }
        }
        left += small.size.width + gap;
      }
    }
    std::ofstream(fs::path(folder) / (std::string(name_of(part)) + ".png"), std::ios::binary)
        << encode_picture(sheet, picture_format::png).value();
    // The sheet carries no labels, so this names its rows from top to bottom.
    std::ofstream index(fs::path(folder) / (std::string(name_of(part)) + ".txt"));
    for (const fs::path& view : views) index << view.filename().string() << '\n';
  }
}

}  // namespace
}  // namespace zumbelo
