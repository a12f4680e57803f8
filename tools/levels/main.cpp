/*
 * Command line for building the shipped level files. It checks the arguments, then either makes
 * every level from the recorded seeds, or first searches for better ones and records them. Both
 * ways end in `generate_all`, whose texts are written to the output folder under their names. The
 * exit code is 0 on success, 1 when a level has no fair track or something threw, and 2 for wrong
 * usage.
 */
#include <fmt/format.h>

#include <cstdio>
#include <optional>

#include "levels/generation.hpp"
#include "levels/seed_search.hpp"
#include "levels/text_file.hpp"
#include "levels/trial.hpp"
#include "platform/device/log.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view usage =
    R"(Usage: zumbelo-levels OUT_DIR [--search | --recheck | --level ISLAND-LEVEL [FROM]]
Generates the level files from the seeds in tools/levels/seeds.txt.
  --search   first finds and records, for every level, the first seed that gives a fair track
  --recheck  the same, but starts at the recorded seeds, so that fair tracks stay as they are
  --level    the same for one level only, from its recorded seed or FROM, with every core on it
The first two then tell for each island how many of a child's runs, in each of the four cars,
finish.)";

/// Far enough apart for no two levels to share a seed.
seed_table first_seeds() {
  seed_table seeds{};
  for (int island = 1; island <= island_count; ++island) {
    for (int level = 1; level <= levels_per_island; ++level) {
      // Level 3-12 starts at 312 * 10,000 = 3,120,000 and the next entry lies at least 10,000
      // further on, while `search_seed` tries 2,000 at most.
      seeds[island][level] = (island * 100 + level) * std::uint64_t{10'000};
    }
  }
  return seeds;
}

/// False when a level has no fair track; the others are made all the same.
bool make_levels(const std::filesystem::path& folder, std::string_view option) {
  keep_scratch_in_memory();
  std::filesystem::create_directories(folder);
  const std::string seeds_file = recorded_seeds_file();
  // Without an option and with --recheck the recorded seeds are read; --search does not look at
  // them, so it also works without a seeds file.
  seed_table seeds = option == "--search" ? first_seeds() : read_seeds(seeds_file);
  std::vector<std::string> unfair;
  if (!option.empty()) {
    auto found = search_seeds(seeds);
    seeds = found.seeds;
    unfair = std::move(found.unfair);
    // Recorded before the files are made, so that the result of a long search outlasts a failure
    // in generation.
    write_seeds(seeds, seeds_file);
  }
  for (const auto& [name, text] : track_generator().generate_all(seeds)) {
    write_text_file(folder / name, text);
  }
  if (option.empty()) return true;
  // The child's runs play the files in the folder, so this has to come after they are written.
  const auto finishes = count_child_finishes(folder);
  for (int island = 1; island <= island_count; ++island) {
    fmt::print("island {}: {} of {} child runs finish\n", island, finishes[island],
               levels_per_island * car_count);
  }
  if (!unfair.empty()) {
    log_line(fmt::format("zumbelo-levels: no fair track for {}; they keep their seeds",
                         fmt::join(unfair, ", ")));
  }
  return unfair.empty();
}

/// False when the level has no fair track; it keeps its seed, and all files are made.
bool make_level(const std::filesystem::path& folder, std::string_view name,
                std::optional<std::uint64_t> from) {
  int island = 0;
  int level = 0;
  // `sscanf` counts the numbers it has converted, so "3" alone gives 1 and is refused. The range
  // check must stay ahead of `seeds[island][level]`, which is indexed with these values. The copy
  // into a string supplies the terminating null that a `string_view` does not promise.
  if (std::sscanf(std::string(name).c_str(), "%d-%d", &island, &level) != 2 || island < 1 ||
      island > island_count || level < 1 || level > levels_per_island) {
    throw std::runtime_error(fmt::format("there is no level \"{}\"", name));
  }
  keep_scratch_in_memory();
  std::filesystem::create_directories(folder);
  const std::string seeds_file = recorded_seeds_file();
  seed_table seeds = read_seeds(seeds_file);
  // Without FROM the recorded seed is itself the first candidate, so a level that is still fair
  // keeps it.
  const auto found = search_level_seed(island, level, from.value_or(seeds[island][level]));
  if (found) {
    fmt::print("{}: seed {}\n", level_file_name(island, level), *found);
    seeds[island][level] = *found;
    write_seeds(seeds, seeds_file);
  } else {
    log_line(fmt::format("zumbelo-levels: no fair track for {}; it keeps its seed",
                         level_file_name(island, level)));
  }
  // The whole batch is made even for one level, since "coins" holds the counts of all levels.
  for (const auto& [file, text] : track_generator().generate_all(seeds)) {
    write_text_file(folder / file, text);
  }
  return found.has_value();
}

}  // namespace
}  // namespace zumbelo

int main(int argc, char** argv) {
  using namespace zumbelo;
  const std::string_view option = argc >= 3 ? argv[2] : "";
  // An `argc` of 4 or 5 makes sure that `argv[3]` exists, and 5 that `argv[4]` does.
  const bool is_one_level = option == "--level" && (argc == 4 || argc == 5);
  // With no arguments the first half is already true, so `argv[1]` is not read. The test for a
  // dash catches an option given where the folder belongs.
  if ((argc != 2 && !is_one_level &&
       (argc != 3 || (option != "--search" && option != "--recheck"))) ||
      argv[1][0] == '-') {
    log_line(usage);
    return 2;
  }
  try {
    if (is_one_level) {
      // `stoull` throws when FROM does not start with a number, which ends in the handler below
      // with exit code 1.
      const auto from = argc == 5 ? std::optional{std::stoull(argv[4])} : std::nullopt;
      return make_level(argv[1], argv[3], from) ? 0 : 1;
    }
    return make_levels(argv[1], option) ? 0 : 1;
  } catch (const std::exception& error) {
    log_line(fmt::format("zumbelo-levels: {}", error.what()));
    return 1;
  }
}
