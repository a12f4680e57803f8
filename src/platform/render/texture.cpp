/*
 * Makes a picture's pixels on demand, either on the calling thread or through a future that a
 * worker fills, and derives coverage, reach and blurred copies from them. Both routes meet in
 * pixels(), which takes the result, waiting for it if need be, and checks its size. The derived
 * values go through it and are cached.
 */
#include "platform/render/texture.hpp"

#include "platform/render/blur.hpp"
#include "platform/workers.hpp"

namespace zumbelo {

texture::texture(pixel_size size, pixel_source source, double pixels_per_unit)
    : size_(size), pixels_per_unit_(pixels_per_unit), source_(std::move(source)) {}

texture::texture(pixel_buffer pixels) : size_(pixels.size), pixels_(std::move(pixels)) {}

texture::texture(draw_list recording)
    : size_(recording.size), recording_(std::make_unique<draw_list>(std::move(recording))) {}

void texture::decode_ahead(workers& decoders) {
  // The job gets a copy of the source and not `this`, so the worker thread never touches the
  // texture's members.
  ahead_ = decoders.run([source = source_] {
    decoded result{source()};
    result.covered = coverage_of(result.pixels);
    return result;
  });
}

bool texture::is_decoded_ahead() const {
  return ahead_.valid() && ahead_.wait_for(0s) == std::future_status::ready;
}

bool texture::is_decoding() const {
  return ahead_.valid() && ahead_.wait_for(0s) != std::future_status::ready;
}

const pixel_buffer& texture::pixels() {
  if (!pixels_.empty() || !source_ || broken_) return pixels_;
  if (ahead_.valid()) {
    decoded result = ahead_.get();
    pixels_ = std::move(result.pixels);
    coverage_ = std::move(result.covered);
  } else {
    pixels_ = source_();
  }

  // Any size other than the one given at construction counts as broken, and broken_ then stops
  // further attempts.
  broken_ = pixels_.size != size_;
  if (broken_) {
    pixels_ = {};
    coverage_.reset();
    if (on_broken) on_broken();
  }
  return pixels_;
}

const coverage* texture::covered() {
  // Takes a worker's result first, because its coverage comes with it and need not be computed
  // here.
  if (ahead_.valid()) pixels();
  if (!coverage_ && !pixels().empty()) coverage_ = coverage_of(pixels_);
  return coverage_ ? &*coverage_ : nullptr;
}

const std::vector<bounds>* texture::reached(extent reach) {
  const coverage* whole = covered();
  if (!whole) return nullptr;
  if (reached_ && reached_->first == reach) return &reached_->second;
  // Once OpenGL has the pixels, they are not decoded again for this.
  reached_.emplace(reach,
                   pixels_.empty() ? reach_of(*whole, size_, reach) : reach_of(pixels_, reach));
  return &reached_->second;
}

texture& texture::blurred(double width_px) {
  if (blurred_ && blur_width_px_ == width_px) return *blurred_;
  // Written as a negation so that NaN, like a width of 1 or less, gives the picture itself.
  if (!(width_px > 1) || pixels().empty()) return *this;
  blur_width_px_ = width_px;
  blurred_ = std::make_shared<texture>(blur(pixels_, width_px));
  return *blurred_;
}

}  // namespace zumbelo
