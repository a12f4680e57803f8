#include "services/downloaded_image.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/ascii.hpp"
#include "platform/device/files.hpp"

namespace zumbelo {
namespace {

constexpr std::array<std::string_view, 3> picture_endings{".png", ".jpg", ".jpeg"};
/// Painted cars and a developer's screenshots.
constexpr std::array<std::string_view, 2> own_picture_prefixes{"car_snapshot_", "shots_"};

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";
constexpr std::uint32_t longest_side_px = 4096;
/// A chunk's length, type and checksum.
constexpr std::size_t chunk_frame = 12;
constexpr std::size_t header_size = 13;

std::uint32_t big_endian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes.substr(0, 4)) value = value << 8 | byte;
  return value;
}

struct png_chunk {
  std::string_view type;
  std::string_view data;
};

/// Takes the next chunk off the front; nothing when it is cut short.
std::optional<png_chunk> take_chunk(std::string_view& bytes) {
  if (bytes.size() < chunk_frame) return std::nullopt;
  const std::size_t length = big_endian(bytes);
  if (length > bytes.size() - chunk_frame) return std::nullopt;
  const png_chunk chunk{bytes.substr(4, 4), bytes.substr(8, length)};
  bytes.remove_prefix(chunk_frame + length);
  return chunk;
}

bool is_modest_header(const png_chunk& chunk) {
  const auto is_modest = [](std::uint32_t side) { return side > 0 && side <= longest_side_px; };
  return chunk.type == "IHDR" && chunk.data.size() == header_size &&
         is_modest(big_endian(chunk.data)) && is_modest(big_endian(chunk.data.substr(4)));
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
  if (!bytes.starts_with(png_signature)) return false;
  bytes.remove_prefix(png_signature.size());
  const auto header = take_chunk(bytes);
  if (!header || !is_modest_header(*header)) return false;

  bool has_pixels = false;
  while (const auto chunk = take_chunk(bytes)) {
    if (chunk->type == "IEND") return has_pixels;
    has_pixels = has_pixels || chunk->type == "IDAT";
  }
  return false;
}

bool is_acceptable_image(std::string_view bytes) {
  return is_acceptable_png(bytes) ||
         (bytes.starts_with("\xff\xd8\xff") && bytes.ends_with("\xff\xd9"));
}

}  // namespace zumbelo
