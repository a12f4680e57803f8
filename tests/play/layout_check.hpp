#pragma once

#include <string>
#include <vector>

#include "drive/driver.hpp"

namespace zumbelo {

/// What one screen asks of its layout beyond the rules that hold everywhere.
struct screen_view {
  std::string name;
  /// Pictures, by the end of their path, whose drawn part must show whole on the screen.
  std::vector<std::string> whole = {};
};

/// The faults of what the game shows now, one line each: a button under another button, off the
/// screen or in the notch; two texts over each other or a text off the screen; one of the HUD's
/// pills or bars over another or over a button; a button over a sign painted on the garage's
/// wall; and a picture of `whole` that is cut by an edge of the screen. Whatever lies behind a
/// backdrop that covers the whole screen is left out, as no finger can reach it.
std::vector<std::string> layout_faults(driver& game, const screen_view& view);

}  // namespace zumbelo
