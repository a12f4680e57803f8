/*
 * Keeps a texture that pending objects are drawn into, and shows, samples or saves that texture.
 * Objects wait in the pending group until `invalidate` renders them; drawing the canvas,
 * `color_at` and `save_png` see only what has been rendered by then.
 */
#include "platform/display/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/device/file_writer.hpp"
#include "platform/device/files.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"

namespace zumbelo {
namespace {

// That of the "-hd" pictures, on every screen: a saved picture comes back pixel for pixel.
constexpr double pixels_per_unit = 2;

}  // namespace

canvas::canvas(runtime& owner_platform, extent size)
    : shape(owner_platform), box_(bounds::around({}, size)) {
  clear();
}

void canvas::invalidate() {
  if (pending_->children().empty()) return;
  platform.renderer().draw_into(*picture_, *pending_, box_);
  // Once drawn the objects live on as pixels; left in the group, they would be drawn again at the
  // next call.
  pending_->destroy_children();
}

void canvas::clear() {
  const auto pixels = [](double units) {
    return static_cast<int>(std::lround(units * pixels_per_unit));
  };
  // The texture is replaced rather than wiped, and pending objects stay for the next `invalidate`.
  picture_ = std::make_shared<texture>(pixel_size{pixels(box_.width()), pixels(box_.height())});
}

// The pixels are read as the job is built, so later drawing does not alter the saved picture. The
// job holds no reference to the canvas, but it does hold one to the platform's files, which must
// outlive it.
void canvas::save_png(std::string_view name, std::function<void(bool written)> done) {
  // Encoding takes longer than the frame has, so only the reading of the pixels stays in it.
  platform.writer().put(std::string(name),
                        [&disk = platform.files(), name = std::string(name),
                         pixels = platform.renderer().read(*picture_), done = std::move(done)] {
                          const auto file = encode_picture(pixels, picture_format::png);
                          // If encoding fails, nothing is written and `done` gets false.
                          done(file && disk.write(name, *file));
                        });
}

color canvas::color_at(point local) {
  const pixel_buffer pixels = platform.renderer().read(*picture_);
  const auto index = [](double units, int count) {
    // A point outside gets the nearest edge pixel: on a canvas 50 units wide, 60 units give 120,
    // held to 99.
    return static_cast<int>(std::clamp(units * pixels_per_unit, 0.0, count - 1.0));
  };
  const pixel found = pixels.at(index(local.x - box_.left, pixels.size.width),
                                index(local.y - box_.top, pixels.size.height));
  // Divides out the alpha already multiplied into the colour: red 64 at alpha 128 gives 0.5. The
  // floor of 1 avoids dividing by zero on a transparent pixel.
  const double alpha = std::max<double>(found.a, 1);
  return {found.r / alpha, found.g / alpha, found.b / alpha, found.a / 255.0};
}

void canvas::draw(painter& with) const {
  with.draw_picture(*picture_, box_, *this);
}

}  // namespace zumbelo
