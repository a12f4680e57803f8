#pragma once

#include "platform/display/text.hpp"

namespace zumbelo {

/// Text in a bitmap font, such as "open_sans_regular_64", whose letters are made at run time from
/// the installed font that stands for it.
class bitmap_text : public text {
 public:
  using text::text;
};

}  // namespace zumbelo
