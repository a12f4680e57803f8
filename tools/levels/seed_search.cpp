#include "levels/seed_search.hpp"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "levels/features.hpp"
#include "levels/generation.hpp"
#include "levels/text_file.hpp"
#include "levels/trial.hpp"
#include "levels/workers.hpp"

namespace zumbelo {
namespace {

namespace fs = std::filesystem;

/// Sloppy rounds below this one are never driven here, and so can judge the search's work.
constexpr std::uint64_t first_search_round = 1000;
constexpr int most_candidates = 2000;
/// A track that a careful driver only just gets through is no good to a child.
constexpr double fuel_reserve = 0.05;

/// The game's resources, with one candidate in place of the shipped levels.
class proving_ground {
 public:
  proving_ground(int island, int level) : island_(island), level_(level) {
    for (const auto& entry : fs::directory_iterator(resources_beside_program())) {
      const std::string name = entry.path().filename();
      if (name != "levels") fs::create_symlink(entry.path(), resources_ / name);
    }
    fs::create_directory(resources_ / "levels");
  }

  bool is_fair(const std::string& track) const {
    write_text_file(resources_ / ("levels/" + level_file_name(island_, level_)), track);
    using enum driving_style;
    const bool is_first_island = island_ == 1;
    const demand demands[]{
        {careful, 0, 1, 0, fuel_reserve},
        {gas_alone, 0, is_first_island ? 2 : 0},
        {sloppy, first_search_round, 3, is_first_island ? 0 : 2},
        {careful, first_search_round, has_luck_in_it() ? 6 : 0},
    };
    return std::ranges::all_of(demands, [this](const demand& each) { return meets(each); });
  }

 private:
  struct demand {
    driving_style style;
    std::uint64_t first_round;
    int rounds;
    int failures = 0;
    double least_fuel = 0;
  };

  /// Water levels and clusters are drawn anew on every play.
  bool has_luck_in_it() const {
    const level_def definition = levels_def(island_, level_);
    return definition.water || std::ranges::any_of(definition.obstacles, [](const auto* kind) {
             return !is_ground_obstacle(kind->name);
           });
  }

  bool meets(demand asked) const {
    for (int round = 0; round < asked.rounds; ++round) {
      for (const trial& run : trials_of(island_, level_, asked.style, asked.first_round + round)) {
        const race_result result = run_trial(run, resources_.path());
        const bool is_good = result.finished && result.lowest_fuel >= asked.least_fuel;
        if (!is_good && --asked.failures < 0) return false;
      }
    }
    return true;
  }

  int island_;
  int level_;
  temporary_directory resources_;
};

std::uint64_t search_seed(int island, int level, std::uint64_t from) {
  const std::string name = level_file_name(island, level);
  const level_def definition = levels_def(island, level);
  const proving_ground ground(island, level);
  for (std::uint64_t seed = from; seed < from + most_candidates; ++seed) {
    const std::string track = track_generator().generate(island, level, seed);
    const level_file hills = decode_level(nlohmann::json::parse(track));
    if (shows_its_features(hills, definition) && ground.is_fair(track)) {
      fmt::print("{}: seed {}\n", name, seed);
      std::fflush(stdout);
      return seed;
    }
  }
  throw std::runtime_error(fmt::format("{}: no fair track among {}", name, most_candidates));
}

}  // namespace

seed_table search_seeds(const seed_table& from) {
  const auto island_of = [](int job) { return job / levels_per_island + 1; };
  const auto level_of = [](int job) { return job % levels_per_island + 1; };
  const auto found = run_on_all_cores(island_count * levels_per_island, [&](int job) {
    return search_seed(island_of(job), level_of(job), from[island_of(job)][level_of(job)]);
  });

  seed_table seeds{};
  for (int job = 0; job < std::ssize(found); ++job)
    seeds[island_of(job)][level_of(job)] = found[job];
  return seeds;
}

}  // namespace zumbelo
