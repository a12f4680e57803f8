#pragma once

namespace zumbelo {

/// The shop is gone; coins and prices may have changed.
struct shop_close {};

}  // namespace zumbelo
