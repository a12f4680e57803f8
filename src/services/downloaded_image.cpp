#include "services/downloaded_image.hpp"

#include <algorithm>
#include <array>

#include "platform/ascii.hpp"
#include "platform/device/files.hpp"
#include "platform/render/picture_file.hpp"

namespace zumbelo {
namespace {

constexpr std::array<std::string_view, 3> picture_endings{".png", ".jpg", ".jpeg"};
/// Four times the area of the sharpest icon that the more-games screen draws; a larger one would
/// cost a screen of them hundreds of megabytes.
constexpr int largest_icon_px = 520;
/// Painted cars and a developer's screenshots.
constexpr std::array<std::string_view, 2> own_picture_prefixes{"car_snapshot_", "shots_"};

/// Decoders forgive a file that stops early, so the format's closing mark is looked for as well.
bool is_whole(std::string_view bytes, std::string_view opening, std::string_view closing) {
  return bytes.starts_with(opening) && bytes.rfind(closing) != bytes.npos &&
         !decode_picture(bytes).empty();
}

}  // namespace

bool is_safe_image_name(std::string_view name) {
  // Some file systems ignore case.
  const std::string lower = to_lower(name);
  return is_plain_file_name(name) &&
         std::ranges::any_of(picture_endings, [&](auto end) { return lower.ends_with(end); }) &&
         std::ranges::none_of(own_picture_prefixes,
                              [&](auto own) { return lower.starts_with(own); });
}

bool is_acceptable_png(std::string_view bytes) {
  return is_whole(bytes, "\x89PNG", "IEND");
}

bool is_acceptable_image(std::string_view bytes) {
  return is_acceptable_png(bytes) || is_whole(bytes, "\xff\xd8", "\xff\xd9");
}

bool is_acceptable_icon(std::string_view bytes) {
  const auto size = size_of_picture(bytes);
  return size && std::max(size->width, size->height) <= largest_icon_px &&
         is_acceptable_image(bytes);
}

}  // namespace zumbelo
