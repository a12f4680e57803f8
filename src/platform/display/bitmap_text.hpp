#pragma once

#include "platform/display/text.hpp"

namespace zumbelo {

/// Text in a bitmap font, such as "open_sans_regular_64", whose letters are made at run time from
/// the installed font that stands for it.
class bitmap_text : public text {
 public:
  bitmap_text(runtime& owner_platform, std::string content, const std::string& font_name,
              double size)
      : text(owner_platform, std::move(content), font_name, size) {
    fixed_em_px = 64;
  }
};

}  // namespace zumbelo
