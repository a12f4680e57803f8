#pragma once

#include "core/context.hpp"
#include "lib_ads/lib_ads.hpp"
#include "services/publisher_services.hpp"

namespace zumbelo {

/// What is app-wide, as the scenes see it: the core's part, the publisher's services and the ads.
struct game_context : context, publisher_services {
  game_context(runtime& owner_platform, settings build_settings)
      : context(owner_platform, std::move(build_settings)),
        publisher_services(static_cast<context&>(*this)) {}

  zumbelo::lib_ads lib_ads{*this};
};

}  // namespace zumbelo
