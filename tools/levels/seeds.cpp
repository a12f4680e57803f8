/*
 * Keeps the seed table as plain text, islands as lines and levels as numbers parted by spaces.
 */
#include "levels/seeds.hpp"

#include <fmt/format.h>

#include <fstream>

#include "levels/text_file.hpp"

namespace zumbelo {

std::string recorded_seeds_file() {
  return ZUMBELO_SEEDS_FILE;
}

seed_table read_seeds(const std::string& file) {
  seed_table seeds{};
  std::ifstream numbers(file);
  for (auto& island : seeds) {
    for (std::uint64_t& seed : island) numbers >> seed;
  }
  // A stream that has failed stays failed, so one check after the loops notices a missing file, a
  // short one or a bad number.
  if (!numbers) throw std::runtime_error("cannot read a seed for every level from " + file);
  return seeds;
}

void write_seeds(const seed_table& seeds, const std::string& file) {
  std::string lines;
  for (const auto& island : seeds) lines += fmt::format("{}\n", fmt::join(island, " "));
  write_text_file(file, lines);
}

}  // namespace zumbelo
