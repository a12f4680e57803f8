/*
 * Fills a player's documents once, then spoils chosen documents or shipped resources in each way
 * that `damages` lists, and plays the game after each. The fixture's constructor runs a healthy
 * game against a server that answers and copies the documents to `undamaged`. play_damaged
 * restores that copy, applies one damage, checks what the other files hold, tours the game and
 * hands it to the caller's own checks. A last test, without the fixture, spoils the shipped list
 * for the screen of more games.
 */
#include "car/car.hpp"
#include "core/storage/json_fields.hpp"
#include "core/storage/rate_record.hpp"
#include "lib_ads/documents/lib_ads_settings.hpp"
#include "play/damage.hpp"
#include "play/tour.hpp"
#include "services/downloaded_image.hpp"
#include "support/online_game.hpp"

namespace zumbelo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* store_file = "car_stats.db";
constexpr const char* session_file = "session.dat";
// Car 4 with snapshot 1, the pair that the constructor sets in the stats; the two must agree.
constexpr const char* painting_file = "car_snapshot_4_1.png";
constexpr const char* icon_file = "other-hd.png";
constexpr const char* poster_file = "xpcache/poster-hd.png";
constexpr const char* banner_file = "lib_ads_banner.json";

/// Files that are damaged together, none of which decides whether another is read.
struct victims {
  std::string name;
  // Paths within the folder that is spoiled. Each must exist among the originals, since fs::copy
  // throws when its source is missing.
  std::vector<std::string> files;
  // Given to the damaged runs alone; the constructor starts its game without them.
  std::vector<std::string> options;
};

// Ends the test's name, as in
// files/damaged_documents.cost_nothing_else_and_the_game_saves_again/banner, so googletest needs
// it unique within a suite and made of letters, digits and underscores.
std::string name_of(const testing::TestParamInfo<victims>& each) {
  return each.param.name;
}

/// What the maker's server says of the house banner.
json house_banner() {
  // Both the server's reply and the content expected in banner_file after a damaged run, so a
  // change here moves both sides of that check.
  return {{"name", "other"}, {"url", "store.invalid/other"}};
}

/// Every service answers, so that every cache is filled and then used.
void serve_everything(maker_servers& maker) {
  for (const char* picture : {"/new_icons/other-hd.png", "/poster-hd.png"}) {
    maker.serve(picture, png_reply());
  }
  maker.serve_json("/c/tarvik_rc.php", {{"success", true}, {"mg", 1}});
  maker.serve_json("/get_gdpr_config.php", {{"t", "e"}});
  json ads = default_settings_document(make_settings({}));
  ads["s"]["play"].push_back({{"p", "admob"}, {"pid", "B"}, {"pr", 1}, {"ty", "banner"}});
  maker.serve_json("/ads/get_settings_v3.php", ads);
  maker.serve_json("/velmora_games/banners.php", house_banner());
  maker.serve("/velmora_games/banners/other_landscape-hd.png", png_reply());
  const json other_game{{"app_id", "other"},
                        {"app_name", "Other"},
                        {"url_icon", maker.host() + "/icons/other.png"},
                        {"url_icon_hd", maker.host() + "/icons/other-hd.png"}};
  maker.serve_json("/velmora_games/list.php", {{"version", 1}, {"games", {other_game}}});

  const json poster{{"asset", "poster"}, {"w", 200}, {"h", 200}, {"touch_id", "close"}};
  maker.serve_json("/tarvik_xp.php",
                   {{"success", true},
                    {"request_id", 7},
                    {"template", {{"version", 1}, {"layout", {{"items", {{"poster", poster}}}}}}},
                    {"assets",
                     {{"template", "plain.json"},
                      {"tpl_version", 1},
                      {"assets", {{"poster", maker.host() + "/poster.png"}}},
                      {"url", "https://store.invalid/other"},
                      {"sku", "com.tarvik.other"}}}});
}

// Settles after each second instead of once at the end, so a chain of replies and new requests
// gets `seconds` chances to move on.
void let_the_services_work(test_game& game, int seconds) {
  for (int second = 0; second < seconds; ++second) {
    game.wait(1s);
    game.settle();
  }
}

// The button must be on the current screen, so a caller that has left the menu goes back there
// first.
void look_at_more_games(test_game& game) {
  let_the_services_work(game, 2);
  game.press("more_tarvik_games.png");
  let_the_services_work(game, 11);
  game.press("close_button.png");
}

struct damaged_files : testing::TestWithParam<victims> {
  /// Leaves a player's documents: coins, a painted car, the music off, and all the caches.
  damaged_files() {
    serve_everything(maker);
    std::ofstream(documents / "adid.json")
        << json{{"adid", "123e4567-e89b-42d3-a456-426614174000"}};
    std::ofstream(documents / session_file) << json{{"adid_removed", true}, {"music", false}};
    // Read only by a build with banners, which finds it due at once and replaces it.
    std::ofstream(documents / banner_file) << json{{"name", "old"}, {"url", "store.invalid/old"}};
    fs::copy(fs::path(maker.home.resources) / "images/cars/car4_tint.png",
             documents / painting_file);

    test_game game = maker.start();
    // Marks that expect_the_rest_kept looks for after each damage; the values must change in both
    // places.
    game.stats().coins = 777;
    game.stats().cars[4].snapshot = 1;
    game.stats().islands[1].levels[1] = level_state::done;
    game.game().stats.save();
    getRateDialog(game.game());
    look_at_more_games(game);
    // Taken while the game still runs, because `game` is destroyed only when the constructor ends.
    // The explicit save above puts the marks on the disk in time.
    fs::copy(documents, undamaged.path(), fs::copy_options::recursive);
  }

  /// Plays once after each kind of damage, and gives the game to `inspect` at the end.
  void play_damaged(const fs::path& folder, const fs::path& originals,
                    const std::function<void(test_game&)>& inspect) {
    for (const damage& kind : damages) {
      SCOPED_TRACE(kind.name);
      // Whatever the previous round wrote to the documents is dropped, so damages do not add up.
      fs::remove_all(documents);
      fs::copy(undamaged.path(), documents, fs::copy_options::recursive);
      for (const std::string& file : GetParam().files) {
        // In the resources the last round's damage is still there, and fs::copy throws on a file
        // that exists, so the old one goes first.
        fs::remove(folder / file);
        fs::copy(originals / file, folder / file);
        kind.apply(folder / file);
      }

      test_game game = maker.start(GetParam().options);
      // Checked before anything is played, as play may change the coins and the levels.
      expect_the_rest_kept(game);
      getRateDialog(game.game());
      look_at_more_games(game);
      tour_the_scenes(game);
      inspect(game);
    }
  }

  static bool is_spared(const char* file) { return !std::ranges::count(GetParam().files, file); }

  void expect_the_rest_kept(test_game& game) const {
    if (is_spared(store_file)) {
      EXPECT_EQ(game.stats().coins, 777);
      EXPECT_EQ(game.stats().cars[4].snapshot, 1);
      EXPECT_EQ(game.stats().islands[1].levels[1], level_state::done);
    }
    // Holds at once when the session file is a victim; otherwise the music must still be off.
    EXPECT_FALSE(is_spared(session_file) && game.game().session.music);
  }

  /// Only the damaged pictures and sounds themselves may be reported as missing.
  static void excuse_missing_victims(test_game& game) {
    for (const json& entry : game.events("missing")) {
      // Compared by stem, so a report of car4_tint.png is excused by the victim
      // images/cars/car4_tint-hd.png, which contains car4_tint.
      const std::string stem = fs::path(entry.at("file").get<std::string>()).stem();
      const auto is_it = [&](const std::string& file) { return file.find(stem) != file.npos; };
      EXPECT_TRUE(std::ranges::any_of(GetParam().files, is_it)) << entry;
    }
  }

  maker_servers maker;
  const fs::path documents = maker.home.documents.path();
  const temporary_directory undamaged;
};

struct damaged_documents : damaged_files {};

TEST_P(damaged_documents, cost_nothing_else_and_the_game_saves_again) {
  play_damaged(documents, undamaged.path(), [&](test_game& game) {
    excuse_missing_victims(game);
    EXPECT_TRUE(maker.has_document(painting_file));
    if (!is_spared(icon_file)) {
      // The tour may have ended elsewhere, and a spoiled icon gets one more visit to the list
      // before its file is judged below.
      game.enter(scene_names::menu);
      look_at_more_games(game);
    }
    if (!is_spared(banner_file)) {
      EXPECT_TRUE(game.shows("other_landscape.png"));
      EXPECT_EQ(
          parse_json(game.platform().files().read(banner_file).value_or("")).value_or(nullptr),
          house_banner());
    }
    for (const char* download : {icon_file, poster_file}) {
      EXPECT_TRUE(is_acceptable_image(game.platform().files().read(download).value_or("")))
          << download;
    }
    // A second store on the same folder reads what is really on the disk, which shows that the
    // game could save over the damage.
    progress_store disk(documents);
    disk.load();
    EXPECT_EQ(disk.data.coins, game.stats().coins);
    EXPECT_TRUE(game.game().stats.is_up_to_date());
  });
}

// A file that may decide whether another is read stands in another case: crosspromo_v3.json is in
// lists, its version stamp in stamps.
INSTANTIATE_TEST_SUITE_P(
    files, damaged_documents,
    testing::Values(
        victims{"progress", {store_file}},
        victims{"journal", {std::string(store_file) + "-journal"}},
        victims{"session", {session_file, "options.data", "gdpr_notice.json", "lab_ref.json"}},
        victims{"pictures", {painting_file, icon_file, poster_file}},
        victims{"lists", {"crosspromo_v3.json", "lib_ads_settings.json", "adid.json"}},
        victims{"stamps",
                {"crosspromo_v3_version_local.json", "lib_ads_data.json", "xpcache/plain.json"}},
        victims{"banner",
                {banner_file},
                {"--set", "banners_disabled=false", "--set", "tarvik_banner_disabled=false"}}),
    name_of);

struct damaged_resources : damaged_files {};

TEST_P(damaged_resources, leave_the_game_playable) {
  const temporary_directory spoiled;
  // The constructor has already played with the shipped resources; from here each start uses the
  // copy, and `shipped` serves as the originals.
  const fs::path shipped = std::exchange(maker.home.resources, spoiled.path());
  fs::copy(shipped, spoiled.path(), fs::copy_options::recursive);
  play_damaged(spoiled.path(), shipped, excuse_missing_victims);
}

TEST(a_damaged_fallback_list, leaves_a_screen_of_more_games_that_can_be_closed) {
  const temporary_directory spoiled;
  fs::copy(resources_beside_program(), spoiled.path(), fs::copy_options::recursive);
  const fs::path list = "cross_v3/crosspromo_v3_play.json";
  for (const damage& kind : damages) {
    SCOPED_TRACE(kind.name);
    fs::copy(resources_beside_program() / list, spoiled.path() / list,
             fs::copy_options::overwrite_existing);
    kind.apply(spoiled.path() / list);

    maker_servers maker;
    maker.home.resources = spoiled.path();
    // No list of games is served here, so the screen has to fall back on the shipped one.
    maker.serve_json("/c/tarvik_rc.php", {{"success", true}, {"mg", 1}});
    test_game game = maker.start();
    look_at_more_games(game);
    // Gone once it was pressed, so the screen did close.
    EXPECT_FALSE(game.shows("close_button.png"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    files, damaged_resources,
    testing::Values(victims{"levels", {"levels/level_1_1", "levels/coins"}, {"--debug"}},
                    victims{"pictures",
                            {"images/cars/car4_mask.png", "images/cars/car4_mask-hd.png",
                             "images/cars/car4_tint-hd.png", "images/ui/coin_sprite-hd.png",
                             "images/worlds/hill_1-hd.png"}},
                    victims{"sounds",
                            {"sfx/bg_music.ogg", "sfx/map_ambient.ogg", "sfx/show_popup.ogg"}}),
    name_of);

}  // namespace
}  // namespace zumbelo
