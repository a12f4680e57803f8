#pragma once

#include "platform/display/shape.hpp"

namespace zumbelo {

class typeface;

inline constexpr const char* system_font = "system";
inline constexpr const char* system_font_bold = "system-bold";

enum class text_align { left, center, right };

/// UTF-8 text, sharp at any scale. Its bounds are those of its lines.
class text : public shape {
 public:
  text(runtime& platform, std::string content, const std::string& font_name, double size);

  const std::string& content() const { return content_; }
  void set_content(std::string content);

  /// Breaks the lines to this width, which becomes the object's.
  void set_wrap_width(double width);
  /// How several lines lie against each other; left at first.
  void set_align(text_align align) { align_ = align; }

  std::optional<bounds> local_bounds() const override;
  void draw(painter& with) const override;

 protected:
  /// Pixels an em of the letters' pictures, when they do not follow the size on the screen.
  std::optional<double> fixed_em_px;

 private:
  struct text_line {
    std::string words;
    double width = 0;
    /// Made when the line is first drawn, and again when it is drawn much larger.
    mutable std::shared_ptr<texture> picture;
    mutable double pixels_per_unit = 0;
  };

  void lay_out();
  void draw_line(painter& with, const text_line& line, const bounds& box) const;

  std::string content_;
  typeface* font_;
  double size_;
  std::optional<double> wrap_width_;
  text_align align_ = text_align::left;
  std::vector<text_line> lines_;
  extent box_;
};

}  // namespace zumbelo
