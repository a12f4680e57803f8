#pragma once

#include "core/context.hpp"
#include "lib_ads/lib_ads.hpp"

namespace zumbelo {

/// What is app-wide, as the scenes see it: the core's part, the publisher's services and the ads.
struct game_context : context {
  using context::context;

  zumbelo::lib_ads lib_ads{*this};
};

}  // namespace zumbelo
