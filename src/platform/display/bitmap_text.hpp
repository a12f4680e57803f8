#pragma once

#include "platform/display/text.hpp"

namespace zumbelo {

/// Text in a bitmap font, such as "open_sans_regular_64": its letters are pictures of one fixed
/// size, scaled to the size asked for.
class bitmap_text : public text {
 public:
  using text::text;
};

}  // namespace zumbelo
