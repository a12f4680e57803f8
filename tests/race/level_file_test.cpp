/*
 * Checks that decoding keeps the order of a hill's front elements, and that each shipped level is
 * the same after decoding and encoding. The levels are compared as json values, so spacing in the
 * files does not count.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/progress/stats_data.hpp"
#include "race/levels/level_file.hpp"
#include "support/test_game.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

// The test reads the order back from x, so each element needs an x of its own.
json element(std::string_view kind, int x) {
  return {{"n", kind}, {"i", 1}, {"x", x}, {"y", 300}};
}

TEST(level_file, keeps_the_front_elements_in_the_order_they_were_placed) {
  // Twelve, so that the text order of the keys ("f_e_10" before "f_e_2") differs from theirs.
  json hill{{"h_t", "normal"}, {"h_a", 1}, {"h_h", 0}, {"x", 0}, {"y", 0}};
  for (int n = 1; n <= 12; ++n) hill[fmt::format("f_e_{}", n)] = element("grass", n);
  // An element under a key of another form is kept too, and comes after the numbered ones.
  hill["stray"] = element("bonbon", 13);

  const level_file track = decode_level(json::array({hill}));
  std::vector<double> order;
  for (const scenery_record& item : track.at(0).front_elements) order.push_back(item.at.x);
  EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
  EXPECT_EQ(track.at(0).front_elements.back().kind->name, "bonbon");
}

TEST(level_file, every_shipped_level_reads_and_writes_back_unchanged) {
  test_game game;
  for (int island = 1; island <= island_count; ++island) {
    for (int level = 1; level <= levels_per_island; ++level) {
      const std::string name = level_file_name(island, level);
      const json stored = game.game().utils.loadTable("levels/" + name, directory::resource);
      EXPECT_EQ(encode_level(decode_level(stored)), stored) << name;
    }
  }
}

}  // namespace
}  // namespace zumbelo
