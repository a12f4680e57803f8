#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "platform/render/coverage.hpp"
#include "platform/render/draw_list.hpp"

namespace zumbelo {

class workers;
struct gl_texture;

/// A picture that can be drawn. Its pixels are made, and handed to OpenGL, only when first needed.
class texture : public std::enable_shared_from_this<texture> {
 public:
  /// Gives an empty buffer when it fails.
  using pixel_source = std::function<pixel_buffer()>;

  /// Without a source it is a target to draw into, transparent at first.
  explicit texture(pixel_size size, pixel_source source = {}, double pixels_per_unit = 1);
  explicit texture(pixel_buffer pixels);
  /// What the list shows, on black.
  explicit texture(draw_list recording);

  pixel_size size_px() const { return size_; }
  /// The picture's own size in content units.
  extent size() const { return extent{size_.width, size_.height} * (1 / pixels_per_unit_); }

  /// Runs the source on another thread now, so that the first drawing need not wait for it.
  void decode_ahead(workers& decoders);
  /// Whether that has finished and its pixels are still waiting to be taken.
  bool is_decoded_ahead() const;
  /// Whether that is still going on, so that asking for the pixels would wait.
  bool is_decoding() const;
  bool is_uploaded() const { return uploaded_ != nullptr; }
  /// Empty for a target, and when decoding fails.
  const pixel_buffer& pixels();
  /// True once decoding has failed.
  bool is_broken() const { return broken_; }
  /// Null where `pixels` is empty.
  const coverage* covered();
  /// `reach_of` the coverage; null where that is. The last one asked for is remembered.
  const std::vector<bounds>* reached(extent reach);

  /// A copy under a Gaussian blur that many pixels wide; the last one is remembered.
  texture& blurred(double width_px);

  /// Hears that decoding has failed.
  std::function<void()> on_broken;
  /// Keeps the pixels once OpenGL has them too, for a picture that is read again and again.
  bool keeps_pixels = false;

 private:
  friend class gpu;

  struct decoded {
    pixel_buffer pixels;
    coverage covered;
  };

  pixel_size size_;
  double pixels_per_unit_ = 1;
  pixel_source source_;
  std::future<decoded> ahead_;
  pixel_buffer pixels_;
  bool broken_ = false;
  std::optional<coverage> coverage_;
  std::optional<std::pair<extent, std::vector<bounds>>> reached_;
  std::unique_ptr<draw_list> recording_;
  std::shared_ptr<gl_texture> uploaded_;
  std::shared_ptr<texture> blurred_;
  double blur_width_px_ = 0;
};

}  // namespace zumbelo
