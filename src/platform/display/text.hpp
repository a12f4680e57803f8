#pragma once

#include "platform/display/shape.hpp"

namespace zumbelo {

inline constexpr const char* system_font = "system";
inline constexpr const char* system_font_bold = "system-bold";

enum class text_align { left, center, right };

/// UTF-8 text, sharp at any scale. Its bounds are those of its lines.
class text : public shape {
 public:
  text(runtime& platform, std::string content, const std::string& font, double size);

  const std::string& content() const { return content_; }
  void set_content(std::string content);

  /// Breaks the lines to this width, which becomes the object's.
  void set_wrap_width(double width);
  /// How several lines lie against each other; left at first.
  void set_align(text_align align);

  std::optional<bounds> local_bounds() const override;
  void draw(painter& with) const override;

 private:
  std::string content_;
};

}  // namespace zumbelo
