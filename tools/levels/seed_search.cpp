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
/// Stands for a level that has none; every searched seed is larger.
constexpr std::uint64_t no_seed = 0;
/// A track that a careful driver only just gets through is no good to a child.
constexpr double fuel_reserve = 0.05;
/// A sloppy child drives the four cars in each; one of those forty runs may fail.
constexpr int sloppy_child_rounds = 10;

/// The game's resources, with other level files in place of the shipped ones: those of a folder,
/// or none.
class other_levels {
 public:
  explicit other_levels(const std::optional<fs::path>& levels = {}) {
    for (const auto& entry : fs::directory_iterator(resources_beside_program())) {
      const std::string name = entry.path().filename();
      if (name != "levels") fs::create_symlink(entry.path(), folder_ / name);
    }
    if (levels) {
      fs::create_directory_symlink(fs::absolute(*levels), folder_ / "levels");
    } else {
      fs::create_directory(folder_ / "levels");
    }
  }

  const std::string& path() const { return folder_.path(); }
  std::string operator/(const std::string& name) const { return folder_ / name; }

 private:
  temporary_directory folder_;
};

/// The game's resources, with one candidate in place of the shipped levels.
class proving_ground {
 public:
  proving_ground(int island, int level) : island_(island), level_(level) {}

  bool is_fair(const std::string& track) const {
    write_text_file(resources_ / ("levels/" + level_file_name(island_, level_)), track);
    using enum driving_style;
    const bool is_first_island = island_ == 1;
    // The child's first: they are the quickest to fail. A track that lets a sloppy child through
    // in most of a few rounds still fails one in ten on others, so it has to do so in nearly
    // every one of many.
    const demand demands[]{
        {child, 0, 1},
        {child, first_search_round, has_luck_in_it() ? 2 : 0},
        {sloppy_child, first_search_round, sloppy_child_rounds, 1},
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
  other_levels resources_;
};

bool is_fair_seed(int island, int level, std::uint64_t seed, const proving_ground& ground) {
  const std::string track = track_generator().generate(island, level, seed);
  const level_file hills = decode_level(nlohmann::json::parse(track));
  return shows_its_features(hills, levels_def(island, level)) && ground.is_fair(track);
}

std::uint64_t search_seed(int island, int level, std::uint64_t from) {
  const std::string name = level_file_name(island, level);
  const proving_ground ground(island, level);
  for (std::uint64_t seed = from; seed < from + most_candidates; ++seed) {
    if (is_fair_seed(island, level, seed, ground)) {
      fmt::print("{}: seed {}\n", name, seed);
      std::fflush(stdout);
      return seed;
    }
  }
  fmt::print("{}: no fair track among {}\n", name, most_candidates);
  std::fflush(stdout);
  return no_seed;
}

}  // namespace

by_id<int, island_count> count_child_finishes(const std::filesystem::path& levels) {
  const other_levels resources(levels);
  const auto finishes = run_on_all_cores(island_count * levels_per_island, [&](int job) {
    const auto runs = trials_of(job / levels_per_island + 1, job % levels_per_island + 1,
                                driving_style::child, 0);
    return std::ranges::count_if(
        runs, [&](const trial& run) { return run_trial(run, resources.path()).finished; });
  });
  by_id<int, island_count> per_island{};
  for (int job = 0; job < std::ssize(finishes); ++job) {
    per_island[job / levels_per_island + 1] += static_cast<int>(finishes[job]);
  }
  return per_island;
}

std::optional<std::uint64_t> search_level_seed(int island, int level, std::uint64_t from) {
  // Most candidates fail at their first child's run, a few go through every trial: a batch of
  // several for each core keeps them all busy.
  const int batch = 4 * allowed_cores();
  for (std::uint64_t first = from; first < from + most_candidates; first += batch) {
    const auto fair = run_on_all_cores(batch, [&](int i) {
      return std::uint64_t{is_fair_seed(island, level, first + i, proving_ground(island, level))};
    });
    const auto found = std::ranges::find(fair, 1);
    if (found != fair.end()) return first + (found - fair.begin());
    fmt::print("{}: none up to {}\n", level_file_name(island, level), first + batch - 1);
    std::fflush(stdout);
  }
  return std::nullopt;
}

seed_search_result search_seeds(const seed_table& from) {
  const auto island_of = [](int job) { return job / levels_per_island + 1; };
  const auto level_of = [](int job) { return job % levels_per_island + 1; };
  const auto found = run_on_all_cores(island_count * levels_per_island, [&](int job) {
    return search_seed(island_of(job), level_of(job), from[island_of(job)][level_of(job)]);
  });

  seed_search_result result{.seeds = from};
  for (int job = 0; job < std::ssize(found); ++job) {
    if (found[job] == no_seed) {
      result.unfair.push_back(level_file_name(island_of(job), level_of(job)));
    } else {
      result.seeds[island_of(job)][level_of(job)] = found[job];
    }
  }
  return result;
}

}  // namespace zumbelo
