/*
 * Checks that the shipped levels can be finished, show what their definitions ask for and match
 * the recorded seeds. The driving tests go through drive_island, which turns an island, a style
 * and a number of rounds into trials, runs them and gathers the failures; a test then asks for no
 * failures or for a least percentage. The remaining tests read the shipped tracks, make them again
 * from the seeds, or let the game merge its levels.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/scene_names.hpp"
#include "levels/features.hpp"
#include "levels/generation.hpp"
#include "levels/trial.hpp"
#include "support/test_game.hpp"

namespace zumbelo {
namespace {

#ifdef ZUMBELO_SANITIZE
// Code runs much slower under the sanitizers, so each drive is cut down to one trial and the tests
// of percentages are skipped.
constexpr bool is_sample = true;
#else
constexpr bool is_sample = false;
#endif

// Asks for the resource, so a level of the same name in the documents is not what gets tested.
level_file shipped_track(test_game& game, int island, int level) {
  const std::string file = "levels/" + level_file_name(island, level);
  return decode_level(game.game().utils.loadTable(file, directory::resource));
}

struct island_report {
  int runs = 0;
  int coins = 0;
  std::vector<std::string> failures;

  // Needs at least one run. Two failures in 40 runs give 95.
  double percent_finished() const { return 100 - 100.0 * std::ssize(failures) / runs; }
};

/// Every level with every car and both engines (a child's with the first). The level maker never
/// sees these sloppy runs, nor a round after the first.
island_report drive_island(int island, driving_style style, int rounds = 1, int first_round = 0) {
  std::vector<trial> trials;
  // The end is left out: a first round of 1 and two rounds drive rounds 1 and 2, not round 0.
  for (int round = first_round; round < first_round + rounds; ++round) {
    for (int level = 1; level <= levels_per_island; ++level) {
      std::ranges::copy(trials_of(island, level, style, round), std::back_inserter(trials));
    }
  }
  // Counts from the back, so that each island samples another place in its list: island 1 takes
  // the second to last trial, island 10 the eleventh from the end. The list must be longer than
  // the island's number. The trial is copied before the old contents go.
  if (is_sample) trials = {trials.end()[-1 - island]};

  keep_scratch_in_memory();
  island_report report;
  for (const trial& run : trials) {
    const race_result result = run_trial(run);
    ++report.runs;
    report.coins += result.coins;
    if (!result.finished) report.failures.push_back(describe(run, result));
  }
  fmt::print("island {}: {:.1f} % of {} runs finished, {:.1f} coins a run\n", island,
             report.percent_finished(), report.runs, 1.0 * report.coins / report.runs);
  return report;
}

class shipped_island : public testing::TestWithParam<int> {};
// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(levels, shipped_island, testing::Range(1, island_count + 1),
                         testing::PrintToStringParamName());

TEST_P(shipped_island, is_finished_by_every_car_with_the_weakest_and_the_strongest_engine) {
  EXPECT_THAT(drive_island(GetParam(), driving_style::careful).failures, testing::IsEmpty());
}

TEST_P(shipped_island, forgives_a_sloppy_driver) {
  // A single run could give only 0 or 100 percent.
  if (is_sample) GTEST_SKIP() << "a sample gives no percentage";
  const island_report report = drive_island(GetParam(), driving_style::sloppy, 2);
  EXPECT_GE(report.percent_finished(), GetParam() == 1 ? 98 : 85)
      << testing::PrintToString(report.failures);
}

/// Islands whose levels have not yet all been made again for a child. Their figures are printed,
/// and the test says that it was skipped; the list is to shrink to nothing.
constexpr std::array<int, 0> child_pending{};
// An island listed here is skipped when it falls below 95 percent. While the list is empty, the
// mark holds for every island.
constexpr std::array<int, 0> sloppy_child_pending{};

// The gas held down all the way, and a tap before each gap: no jump for a fuel can.
TEST_P(shipped_island, is_finished_by_a_child_in_every_car) {
  const island_report report = drive_island(GetParam(), driving_style::child);
  // Being listed excuses an island only while it has failures; without any it goes on to the check
  // and passes.
  if (std::ranges::count(child_pending, GetParam()) > 0 && !report.failures.empty()) {
    GTEST_SKIP() << "not yet made for a child: " << testing::PrintToString(report.failures);
  }
  EXPECT_THAT(report.failures, testing::IsEmpty());
}

TEST_P(shipped_island, forgives_a_sloppy_child) {
  if (is_sample) GTEST_SKIP() << "a sample gives no percentage";
  const island_report report = drive_island(GetParam(), driving_style::sloppy_child, 2, 1);
  if (std::ranges::count(sloppy_child_pending, GetParam()) > 0 && report.percent_finished() < 95) {
    GTEST_SKIP() << "not yet made for a sloppy child: " << report.percent_finished() << " %, "
                 << testing::PrintToString(report.failures);
  }
  EXPECT_GE(report.percent_finished(), 95) << testing::PrintToString(report.failures);
}

TEST(levels, the_first_island_needs_nothing_but_the_gas) {
  EXPECT_THAT(drive_island(1, driving_style::gas_alone).failures, testing::IsEmpty());
}

TEST(levels, a_gap_needs_the_jump_button) {
  // The careful runs above must finish this same level with every car, so what is lacking here is
  // the jump and not a passable track.
  EXPECT_FALSE(
      run_trial({.island = 3, .level = 4, .car = 2, .style = driving_style::gas_alone}).finished);
}

TEST(levels, each_shows_its_features_and_together_they_show_the_whole_catalogue) {
  test_game game;
  // The views outlive the track of each turn of the loop, so the names they point at must not
  // belong to the track.
  std::multiset<std::string_view> shown;
  for (int island = 1; island <= island_count; ++island) {
    for (int level = 1; level <= levels_per_island; ++level) {
      const level_def definition = levels_def(island, level);
      const level_file track = shipped_track(game, island, level);
      EXPECT_TRUE(shows_its_features(track, definition)) << level_file_name(island, level);
      shown.merge(contents_of(track));
      shown.insert(definition.sky_item->name);
      // Fog is drawn while a track is made, and never kept in its file.
      if (!definition.fog.empty()) shown.insert("fog");
    }
  }
  // The reverse of the check above: a kind that no level uses fails here by its name.
  for (const element_kind& kind : element_catalogue()) {
    EXPECT_TRUE(shown.contains(kind.name)) << kind.name;
  }
}

// A cluster close behind the last balloons would not be drawn, and the level would lack it.
TEST(levels, every_recorded_cluster_is_drawn_and_no_fog_stands_behind_the_road) {
  test_game game;
  for (int island = 1; island <= island_count; ++island) {
    for (int level = 1; level <= levels_per_island; ++level) {
      SCOPED_TRACE(level_file_name(island, level));
      // Begins at 0 in each level and moves only with balloons, so both distances count from the
      // last balloons: with those at 3000, bubbles must lie beyond 3500 and the next balloons
      // beyond 4000. Bubbles are checked before balloons on the same hill move the mark.
      double last_balloons_x = 0;
      for (const hill_record& hill : shipped_track(game, island, level)) {
        if (hill.bubbles) {
          EXPECT_GT(hill.bubbles->x - last_balloons_x, 500);
        }
        if (hill.balloons) {
          EXPECT_GT(hill.balloons->x - last_balloons_x, 1000);
          last_balloons_x = hill.balloons->x;
        }
        if (hill.back_element) {
          EXPECT_NE(hill.back_element->kind->name, "fog");
        }
      }
    }
  }
}

TEST(levels, the_recorded_seeds_give_the_shipped_files) {
  const auto made = track_generator().generate_all(read_seeds(recorded_seeds_file()));
  // Ten islands of twelve levels make 120 files, and the generator gives one more.
  EXPECT_EQ(made.size(), island_count * levels_per_island + 1);

  test_game game;
  for (const auto& [name, text] : made) {
    // Compared inside EXPECT_TRUE, so that a failure prints the name and not two whole files.
    EXPECT_TRUE(game.platform().files().read("levels/" + name, directory::resource) == text)
        << name << " is out of date; see ./run levels";
  }
}

TEST(levels, the_merge_names_a_missing_file_and_writes_nothing) {
  test_game game;
  const files& documents = game.platform().files();
  // With only the first level in place, the merge gets past level_1_1 and stops at level_1_2.
  documents.write("level_1_1", *documents.read("levels/level_1_1", directory::resource));
  // With generation on and the last level of the last island chosen, level_10_12 is the one level
  // to be made before the merge begins.
  game.game().generation_mode = [](int, int) { return 1; };
  game.game().island_id = island_count;
  game.game().level_id = levels_per_island;

  // The capture has to begin before the scene is entered, and lasts until GetCapturedStderr ends
  // it.
  testing::internal::CaptureStderr();
  game.enter(scene_names::game_racing);
  game.wait(1s);

  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot merge level_1_2"));
  EXPECT_EQ(game.scene(), scene_names::level_generator);
  // The level just made stays in the documents; only the merged file must be absent.
  EXPECT_TRUE(documents.exists("level_10_12"));
  EXPECT_FALSE(documents.exists("levels_test"));
}

}  // namespace
}  // namespace zumbelo
