#pragma once

#include "race/levels/level_file.hpp"
#include "race/race_base.hpp"

namespace zumbelo {

/// Loads the pictures that a track will show, so that no frame of the drive waits for one.
void preload_track_pictures(race_base& race, const level_file& track);

}  // namespace zumbelo
