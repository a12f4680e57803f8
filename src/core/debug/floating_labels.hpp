#pragma once

#include <string>

#include "platform/time/scope.hpp"

namespace zumbelo {

class display_object;

struct label_options {
  std::string text = "x";
  double size = 16;
  double x = 0;
  double y = 0;
  /// The bold system font when absent.
  std::optional<std::string> font;
  zumbelo::color color = white;
  /// A picture in place of the text.
  std::optional<std::string> image;
  double width = 100;
  double height = 100;
  /// The stage when null.
  ref<zumbelo::group> group;
  milliseconds delay = 0ms;
  milliseconds scalein_time = 250ms;
  milliseconds fadeout_delay = 100ms;
  milliseconds fadeout_time = 250ms;
  /// The label does not rise.
  bool fixed = false;
  double distance = 50;
  int cnt = 1;
  milliseconds cnt_delay = 0ms;
};

/// Short texts that pop up, rise and fade, to show a developer what is going on.
class floating_labels {
 public:
  explicit floating_labels(runtime& platform) : pending_(platform) {}

  void show(const label_options& options);
  /// Removes the labels on screen and those still to come.
  void destroy();

 private:
  void add_label(label_options options);

  scope pending_;
  std::vector<std::weak_ptr<display_object>> labels_;
};

}  // namespace zumbelo
