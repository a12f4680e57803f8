#pragma once

namespace zumbelo {

/// What a physics body of the race is; collision handlers ask with `body::is`.
enum class object_type { car, floor, bridge, obstacle, balloon, bubble, water, fog, coin, gas };

}  // namespace zumbelo
