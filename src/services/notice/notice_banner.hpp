#pragma once

#include "core/base_object.hpp"

namespace zumbelo {

/// What the service wants shown.
struct notice_params {
  /// A backslash and an "n" part its lines.
  std::string text;
  /// 0 stays until it is closed.
  milliseconds close_time = 0ms;
  double y_offset = 0;
  std::optional<std::string> privacy_url;
  /// The service wants to hear when the banner opens and closes.
  bool notify = false;
};

struct notice_callbacks {
  std::function<void()> on_shown;
  std::function<void()> on_tap;
  /// While true, the banner leaves the front to the screen that lies over the game.
  std::function<bool()> gives_way;
};

/// The strip of text across the top of the screen, which stays above everything else opened later.
class notice_banner : public base_object {
 public:
  notice_banner(context& owner, const notice_params& params, notice_callbacks callbacks);

 private:
  void add_background(extent size, std::function<void()> on_tap);
  void add_close_button(extent size);
  void add_lines(const std::vector<std::string>& lines, extent size);
  void fade_out();

  bool clicked_ = false;
};

}  // namespace zumbelo
