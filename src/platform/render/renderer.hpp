#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.hpp"
#include "platform/time/scope.hpp"

namespace zumbelo {

class display_object;
class gpu;

/// Draws the display tree and owns the window. Without a window, OpenGL is started only when the
/// first picture is asked for.
class renderer {
 public:
  /// Opens the window, unless headless. Whatever starts OpenGL throws `std::runtime_error`, with
  /// one clear line, when there is no display or no OpenGL ES.
  explicit renderer(runtime& platform);
  ~renderer();

  /// A name that is taken keeps its first effect.
  void define_effect(effect_definition effect);
  bool has_effect(std::string_view name) const { return effects_.contains(name); }

  /// Draws everything, as large as fits the window and centred in it.
  void draw_frame();
  /// Its two halves: the game's own work, new pictures' uploads included, and the rasterising.
  void record_frame();
  void submit_frame();
  /// Shows the frame in the window; without one, waits until it is drawn.
  void present();
  /// From a position in the window, as the mouse reports it, to content units.
  point window_to_content(point in_window) const;
  /// In the mouse's units, for touches, which come as shares of it.
  extent window_size() const;

  /// The screen as it would be drawn now, at the size of the options.
  pixel_buffer read_screen();
  /// Both take a full path, and return false when it cannot be written.
  bool save_png(const std::string& path);
  bool save_jpeg(const std::string& path);
  /// The screen as it is now, to be shown over `screen::actual`.
  std::shared_ptr<texture> picture_of_screen();

  /// Calls back at the end of the frame with the stage's colour at a point in content units.
  handle sample_color(scope& owner, point at, std::function<void(color)> callback);
  /// Answers the samples; the runtime calls it.
  void end_frame();

  /// Draws an object over what the texture holds, which spans `view`.
  void draw_into(texture& target, const display_object& object, const bounds& view);
  pixel_buffer read(texture& source);
  /// Whether frames are being drawn, so that any picture which is loaded will soon be needed.
  bool is_drawing() const { return is_drawing_; }

 private:
  struct sample;

  gpu& started_gpu();
  color color_at(point at);
  bounds viewport(extent surface) const;
  const draw_list& record_screen(draw_list& into, pixel_size size, const bounds& area);
  /// Along with the pictures that OpenGL lacks.
  const draw_list& record_uploaded(draw_list& into, pixel_size size, const bounds& area);
  pixel_size screen_size() const;

  runtime& platform_;
  bool is_drawing_;
  effect_table effects_;
  std::unique_ptr<gpu> gpu_;
  /// Kept from frame to frame for its memory.
  draw_list list_;
  std::vector<std::shared_ptr<sample>> samples_;
};

}  // namespace zumbelo
