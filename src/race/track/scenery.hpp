#pragma once

#include "race/levels/level_file.hpp"
#include "race/race_base.hpp"

namespace zumbelo {

/// Under which the pool keeps an element.
std::string element_key(const scenery_record& item);

/// Stands a tree or an element in `layer` as its record says, taking it from the pool if it can.
ref<display_object> add_element(race_base& race, group& layer, const scenery_record& item);

}  // namespace zumbelo
