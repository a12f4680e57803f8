#pragma once

// The display objects that nearly every screen uses.

#include "platform/display/figures.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/screen.hpp"
#include "platform/display/text.hpp"
