/*
 * Records the display tree into a draw list, sees that OpenGL has its pictures, draws the list to
 * the window and then lets the pictures go. Screenshots, colour samples and drawing into a texture
 * go a similar way with a texture as target. They share one list with the frame, so each must
 * record, draw and release before another starts; a picture of the screen has a list of its own.
 * OpenGL is started by the first method that needs it.
 */
#include "platform/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/display/display_tree.hpp"
#include "platform/display/screen.hpp"
#include "platform/render/gpu.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/render/texture_store.hpp"

namespace zumbelo {
namespace {

// The weights add up to 1, so white stays white and a gray keeps its level.
constexpr const char* grayscale_source = R"(
  vec4 effect(vec2 uv) {
    vec4 fill = fill_at(uv);
    return vec4(vec3(dot(fill.rgb, vec3(0.299, 0.587, 0.114))), fill.a);
  })";

bounds all_of(pixel_size size) {
  return {0, 0, 1.0 * size.width, 1.0 * size.height};
}

bool has_damaged_mask(const draw_list& list) {
  return std::ranges::any_of(list.regions, [](const clip_region& region) {
    return std::ranges::any_of(region.masks, [](const mask_layer& mask) {
      // A layer without a picture is a turned rectangle from `clip_to` and cannot be damaged.
      return mask.picture && mask.picture->is_broken();
    });
  });
}

/// Keeps the list's memory for the next frame, but none of its pictures.
void release_pictures(draw_list& list) {
  // Calls and regions are what hold pictures. The vertices can stay, as the next painter clears
  // them.
  list.calls.clear();
  list.regions.clear();
}

bool save(const pixel_buffer& picture, picture_format format, const std::string& path) {
  const auto file = encode_picture(picture, format);
  // Flushed here so that a failed write shows in the result; a path that cannot be opened gives
  // false as well.
  return file && (std::ofstream(path, std::ios::binary) << *file).flush();
}

}  // namespace

struct renderer::sample : task {
  point at;
  /// Absent when drawing failed.
  std::optional<color> seen;
  std::function<void(color)> callback;
};

renderer::renderer(runtime& platform)
    : platform_(platform), is_drawing_(!platform.options().headless) {
  define_effect({.name = grayscale_effect, .source = grayscale_source, .reach = {}});
  if (is_drawing_) started_gpu();
}

renderer::~renderer() = default;

gpu& renderer::started_gpu() {
  if (!gpu_) gpu_ = std::make_unique<gpu>(platform_.options());
  return *gpu_;
}

void renderer::define_effect(effect_definition effect) {
  // Copied first, because moving the effect may empty its name before the table reads it.
  const std::string name = effect.name;
  // An effect already present is not replaced, so the bare pointers to it in recorded lists stay
  // valid.
  effects_.try_emplace(name, std::make_shared<effect_definition>(std::move(effect)));
}

void renderer::draw_frame() {
  record_frame();
  submit_frame();
}

void renderer::record_frame() {
  is_drawing_ = true;
  const pixel_size size = started_gpu().window().size_px();
  record_uploaded(list_, size, viewport({size.width, size.height}));
  // A picture that has been loaded will soon be shown. One a frame is handed to OpenGL before that,
  // so that the frame in which it first shows up has no more to do than others.
  if (const auto next = platform_.textures().next_decoded()) gpu_->upload(*next);
}

void renderer::submit_frame() {
  started_gpu().draw_to_window(list_);
  release_pictures(list_);
}

void renderer::present() {
  if (platform_.options().headless) return started_gpu().finish();
  gpu_->window().swap();
}

point renderer::window_to_content(point in_window) const {
  // The viewport is worked out in the mouse's units here, not in pixels. Positions in the margins
  // fall outside `actual`.
  return affine::stretching(viewport(window_size()), platform_.screen().actual()) * in_window;
}

extent renderer::window_size() const {
  return gpu_ ? gpu_->window().size() : all_of(screen_size()).size();
}

pixel_buffer renderer::read_screen() {
  gpu& output = started_gpu();
  texture target(screen_size());
  output.draw_to_texture(record_uploaded(list_, screen_size(), all_of(screen_size())), target,
                         true);
  release_pictures(list_);
  return output.read(target);
}

bool renderer::save_png(const std::string& path) {
  return save(read_screen(), picture_format::png, path);
}

bool renderer::save_jpeg(const std::string& path) {
  return save(read_screen(), picture_format::jpeg, path);
}

// Only a recording, which is drawn if and when somebody looks at it.
std::shared_ptr<texture> renderer::picture_of_screen() {
  const extent window = viewport(window_size()).size();
  // The viewport's sides are whole numbers already, so the casts lose nothing.
  const pixel_size size{static_cast<int>(window.width), static_cast<int>(window.height)};
  draw_list recording;
  record_screen(recording, size, all_of(size));
  return std::make_shared<texture>(std::move(recording));
}

handle renderer::sample_color(scope& owner, point at, std::function<void(color)> callback) {
  auto asked = std::make_shared<sample>();
  asked->at = at;
  asked->callback = std::move(callback);
  return owner.adopt(samples_.emplace_back(std::move(asked)));
}

void renderer::end_frame() {
  // Emptied first, so that a sample asked for by a callback waits for the next end of frame.
  const auto due = std::exchange(samples_, {});
  // All are taken before the first is answered, because an answer may change the stage.
  for (const auto& asked : due) {
    if (asked->is_active()) platform_.guard([&] { asked->seen = color_at(asked->at); });
  }
  for (const auto& asked : due) {
    // Checked again, because an earlier callback may have cancelled this one.
    if (!asked->is_active()) continue;
    asked->cancel();
    if (asked->seen) platform_.guard([&] { asked->callback(*asked->seen); });
  }
}

color renderer::color_at(point at) {
  // At a scale of 2 this is 0.5 units, so the single pixel of the target spans exactly one screen
  // pixel around the point.
  const double one_pixel = 1 / platform_.screen().scale();
  texture target(pixel_size{1, 1});
  draw_into(target, platform_.stage(), bounds::around(at, {one_pixel, one_pixel}));
  const pixel seen = read(target).at(0, 0);
  // Alpha is dropped from a premultiplied colour, so a pixel of 128, 128, 128, 128 is reported as
  // mid gray.
  return rgb(seen.r, seen.g, seen.b);
}

void renderer::draw_into(texture& target, const display_object& object, const bounds& view) {
  gpu& output = started_gpu();
  // Set before the painter is made, which takes its first region from the size.
  list_.size = target.size_px();
  list_.time = platform_.time() / 1s;
  painter(list_, affine::stretching(view, all_of(list_.size)), effects_, true).draw(object);
  output.draw_to_texture(list_, target, false);
  release_pictures(list_);
}

pixel_buffer renderer::read(texture& source) {
  return started_gpu().read(source);
}

const draw_list& renderer::record_screen(draw_list& into, pixel_size size, const bounds& area) {
  into.size = size;
  into.time = platform_.time() / 1s;
  const bounds& view = platform_.screen().actual();
  // Until OpenGL is started nothing is trimmed, so the painter does not ask pictures for their
  // coverage.
  painter with(into, affine::stretching(view, area), effects_, gpu_ != nullptr);
  // Clips outside any object's context, so the limit holds for the whole tree.
  with.clip_to(view);
  with.draw(platform_.display().root());
  return into;
}

// A mask that was still being decoded when the list was made is drawn with. Should it turn out
// damaged, it hides nothing after all, and the list is made again without it.
const draw_list& renderer::record_uploaded(draw_list& into, pixel_size size, const bounds& area) {
  // `started_gpu()` is evaluated before its argument, so the recording already finds `gpu_` set
  // and trims.
  started_gpu().upload_all(record_screen(into, size, area));
  if (has_damaged_mask(into)) gpu_->upload_all(record_screen(into, size, area));
  return into;
}

bounds renderer::viewport(extent surface) const {
  const extent screen = all_of(screen_size()).size();
  // The smaller ratio makes both sides fit. A screen of 800 x 600 in a window of 1000 x 500 is
  // scaled by 0.833 to 667 x 500, with its left edge at floor(166.5) = 166. Neither side drops
  // below one pixel, however small the window.
  const double scale = std::min(surface.width / screen.width, surface.height / screen.height);
  const double width = std::max(1.0, std::round(screen.width * scale));
  const double height = std::max(1.0, std::round(screen.height * scale));
  const double left = std::floor((surface.width - width) / 2);
  const double top = std::floor((surface.height - height) / 2);
  return {left, top, left + width, top + height};
}

pixel_size renderer::screen_size() const {
  return {platform_.options().screen_width_px, platform_.options().screen_height_px};
}

}  // namespace zumbelo
