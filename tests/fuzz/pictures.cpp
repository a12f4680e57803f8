// Pictures from the documents folder and from servers: a picture decodes at the size that was
// checked beforehand, and never beyond the game's limit.
#include "fuzz_input.hpp"
#include "platform/render/picture_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zumbelo;
  const std::string_view file = as_text(data, size);
  const auto checked = size_of_picture(file);
  if (checked) {
    FUZZ_CHECK(checked->width <= largest_picture_px && checked->height <= largest_picture_px);
  }
  const pixel_buffer picture = decode_picture(file);
  if (picture.empty()) return 0;
  FUZZ_CHECK(checked && picture.size == *checked);
  FUZZ_CHECK(picture.pixels.size() == picture.size.area());
  return 0;
}
