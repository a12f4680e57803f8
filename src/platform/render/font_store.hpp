#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/pixel_buffer.hpp"
#include "platform/runtime.hpp"

namespace zumbelo {

/// One installed font. Measures are in ems, so they hold at any size.
class typeface {
 public:
  explicit typeface(const std::string& file);
  ~typeface();

  bool is_loaded() const;
  double line_height() const;
  double width_of(const std::string& line) const;

  /// One line in white, `line_height` high and about `width_of` wide.
  pixel_buffer render(const std::string& line, int em_px);

 private:
  struct face;

  std::unique_ptr<face> measuring_;
  std::unique_ptr<face> rendering_;
};

/// Knows which installed font stands for each name that the game asks for.
class font_store {
 public:
  explicit font_store(runtime& platform);
  ~font_store();

  /// Null when neither that font nor the system's, which stands in for it, can be loaded.
  typeface* find(const std::string& name);

 private:
  runtime& platform_;
  std::map<std::string, typeface, std::less<>> by_file_;
};

}  // namespace zumbelo
