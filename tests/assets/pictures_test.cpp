/*
 * Compares the pixel size of picture files with the size at which the game draws them, so that a
 * changed picture or table that would distort the result is caught. The drawn sizes come from two
 * sources: constant tables and catalogues, and the live display tree after a scene is entered.
 * Both end in the same check of proportions, which remembers what it has already compared.
 */
#include <filesystem>
#include <set>

#include "car/constants.hpp"
#include "car/decoration.hpp"
#include "core/languages/def_languages.hpp"
#include "core/scene_names.hpp"
#include "garage/pictures.hpp"
#include "platform/display/sprite.hpp"
#include "platform/render/picture_file.hpp"
#include "race/catalogue.hpp"
#include "services/crosspromo/promo_grid.hpp"
#include "services/crosspromo/promo_list.hpp"
#include "support/test_game.hpp"

namespace zumbelo {
namespace {

namespace fs = std::filesystem;

/// Strips and soft blurs, which are drawn at any proportions.
constexpr std::string_view stretchable[]{"shadow", "coin_counter_middle", "worlds/path_",
                                         "worlds/frill_", "worlds/water_"};

// The suffix goes in at the last dot, so "worlds/tree.png" becomes "worlds/tree-hd.png". The path
// needs an extension: without a dot, insert throws.
std::string hd_variant(std::string path) {
  return path.insert(path.rfind('.'), "-hd");
}

struct pictures : testing::Test {
  std::optional<pixel_size> size_of(const std::string& path) {
    return size_of_picture(game.platform().files().read(path, directory::resource).value_or(""));
  }

  void expect_both_variants(const std::string& path) {
    const auto plain = size_of(path);
    const auto hd = size_of(hd_variant(path));
    // A failed assertion leaves only this helper, so the walk over the directory goes on to the
    // next picture.
    ASSERT_TRUE(plain && hd) << path;
    EXPECT_EQ(hd->width, 2 * plain->width) << path;
    EXPECT_EQ(hd->height, 2 * plain->height) << path;
  }

  void expect_undistorted(const std::string& path, extent drawn) {
    // A path already compared at this size is not read again, while a new size for the same path
    // is.
    if (!checked.emplace(path, drawn.width, drawn.height).second) return;
    const auto file = size_of(path);
    ASSERT_TRUE(file) << path;
    // Only proportions count, not scale: a 200x100 file drawn at 102x50 gives 2.04 / 2 = 1.02 and
    // passes, but at 110x50 it gives 1.1 and fails.
    const double stretch = (drawn.width / drawn.height) / (1.0 * file->width / file->height);
    EXPECT_NEAR(stretch, 1, 0.04) << fmt::format("{} is {}x{} and drawn at {}x{}", path,
                                                 file->width, file->height, drawn.width,
                                                 drawn.height);
  }

  /// Hidden pictures too, such as eyelids and mouths.
  void expect_undistorted(display_object& object) {
    if (group* parts = object.as_group()) {
      for (const auto& part : parts->children()) expect_undistorted(*part);
    }
    const auto* picture = dynamic_cast<const image*>(&object);
    // Sprites are images too, so they need a cast of their own to be left out.
    if (!picture || picture->path().empty() || dynamic_cast<const sprite*>(picture)) return;
    const auto is_named = [&](std::string_view part) {
      return picture->path().find(part) != std::string::npos;
    };
    if (std::ranges::any_of(stretchable, is_named)) return;
    // A tiled picture repeats over its area, so the proportions that matter are those of one tile.
    expect_undistorted(picture->path(), picture->tile.value_or(picture->size));
  }

  void expect_undistorted_in(std::string_view scene) {
    game.enter(scene);
    expect_undistorted(game.platform().stage());
  }

  test_game game;
  std::set<std::tuple<std::string, double, double>> checked;
};

TEST_F(pictures, each_has_a_variant_of_twice_the_size) {
  const fs::path resources = resources_beside_program();
  int found = 0;
  for (const auto& file : fs::recursive_directory_iterator(resources)) {
    const std::string path = file.path().lexically_relative(resources);
    // The larger variants are skipped because they are measured along with their plain pictures.
    if (!path.ends_with(".png") || path.ends_with("hd.png")) continue;
    expect_both_variants(path);
    ++found;
  }
  // Guards against an empty directory, for which the loop would pass without checking a thing.
  EXPECT_GT(found, 0);
}

TEST_F(pictures, fit_the_tables_of_what_goes_on_a_car) {
  for (int id = 1; id <= shelf_item_count; ++id) {
    // A size of 1 by 1 asks only that the wheel picture be square, within the 4 percent.
    expect_undistorted(constants::wheel_image(id), {1, 1});
    expect_undistorted(constants::sticker_image(id), constants::stickers[id]);
    expect_undistorted(*new_decoration(game.game(), game.platform().stage(), id));
  }
  for (int id = 1; id <= upgrade_count; ++id) {
    expect_undistorted(garage_picture("engine_shop/engine_{}", id), constants::engines[id].size);
    expect_undistorted(garage_picture("tank_shop/tank_{}", id), constants::tanks[id].size);
  }
}

TEST_F(pictures, fit_the_catalogue_of_the_race) {
  const auto world = [](std::string_view name) {
    return fmt::format("images/worlds/{}.png", name);
  };
  for (const element_kind& kind : element_catalogue()) {
    for (const element_variant& each : kind.variants) {
      expect_undistorted(world(each.image), each.size);
    }
  }
  for (const board_kind kind : {board_kind::green, board_kind::orange, board_kind::pink}) {
    expect_undistorted(world(bridge_boards(kind).image), bridge_boards(kind).size);
  }
}

TEST_F(pictures, fit_the_languages_and_the_shipped_lists_of_games) {
  for (const language_definition& language : def_languages) {
    const language_icon flag = language.icon();
    expect_undistorted(flag.image, {flag.width, flag.height});
  }
  for (const char* store : {"play", "itunes", "amazon", "windows"}) {
    const auto games = decode_games(game.game().utils.loadTable(
        fmt::format("cross_v3/crosspromo_v3_{}.json", store), directory::resource));
    ASSERT_TRUE(games && !games->empty()) << store;
    for (const promo_game& each : *games) {
      for (const char* suffix : {"", "-hd"}) {
        expect_undistorted("cross_v3/" + each.icon_file(suffix), promo_icon_size);
      }
    }
  }
}

TEST_F(pictures, fit_the_menu_the_map_the_four_cars_and_the_garage) {
  for (const auto scene : {scene_names::menu, scene_names::game_map, scene_names::game_factory,
                           scene_names::game_customization}) {
    expect_undistorted_in(scene);
  }
}

TEST_F(pictures, fit_the_races_of_every_island) {
  for (int island = 1; island <= island_count; ++island) {
    game.game().island_id = island;
    game.game().level_id = levels_per_island;
    // Keeps the car within 1 to car_count while it changes with the island: island 1 gets car 2,
    // and island car_count gets car 1.
    game.stats().selected_car = 1 + island % car_count;
    expect_undistorted_in(scene_names::game_racing);
    // Leaves the race, so that the next one is entered from another scene, after the new island
    // has been set.
    game.enter(scene_names::menu);
  }
}

}  // namespace
}  // namespace zumbelo
