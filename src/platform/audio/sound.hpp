#pragma once

#include <string>

namespace zumbelo {

/// A sound file of the resource directory, loaded by the mixer.
struct sound {
  std::string file;
};

}  // namespace zumbelo
