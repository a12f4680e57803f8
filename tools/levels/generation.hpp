#pragma once

#include <map>

#include "drive/driver.hpp"
#include "levels/seeds.hpp"
#include "race/track/pickup_layout.hpp"

namespace zumbelo {

/// The game in generation mode, in a scratch documents directory.
class track_generator {
 public:
  track_generator();

  /// The text of one level's file.
  std::string generate(int island, int level, std::uint64_t seed);
  /// Runs the whole batch. Answers the text of all that is shipped, "coins" included, by file name.
  std::map<std::string, std::string> generate_all(const seed_table& seeds);

 private:
  void start_at(int island, int level);
  std::string saved(const std::string& name);

  driver game_;
};

/// The coins that lie on a track.
int count_coins(const level_file& track, int island, int level);

}  // namespace zumbelo
