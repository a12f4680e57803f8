#pragma once

#include <functional>

namespace zumbelo {

class display_object;

/// Makes an object a button: it swallows every touch, and acts on one that is released inside it
/// while `enabled`, which must outlive it, is true.
void on_press(display_object& button, const bool& enabled, std::function<void()> action);

}  // namespace zumbelo
