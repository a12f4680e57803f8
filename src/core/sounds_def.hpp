#pragma once

#include <span>
#include <string_view>

namespace zumbelo {

struct settings;

/// A named sound: the stem of its file in "sfx/", and how loud it plays unless told otherwise.
struct sound_definition {
  std::string_view name;
  std::string_view stem;
  double volume = 1;
};

std::span<const sound_definition> sounds_def();
const sound_definition* find_sound_definition(std::string_view name);

/// The extension of the sound files that ship to the build's store.
std::string_view get_sfx_suffix(const settings& build);

}  // namespace zumbelo
