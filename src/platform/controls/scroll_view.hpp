#pragma once

#include <optional>

#include "platform/display/group.hpp"

namespace zumbelo {

enum class scroll_direction { horizontal, vertical };

struct scroll_options {
  /// Of the window onto the content, which is centred on the object's position.
  extent size;
  scroll_direction direction = scroll_direction::horizontal;
  /// Room to scroll past the far end of the content.
  double end_padding = 0;
  /// The content can be pulled past its ends, and springs back.
  bool bounces = true;
};

/// A window onto content that a finger drags along and that glides on when let go.
class scroll_view : public group {
 public:
  scroll_view(runtime& platform, scroll_options options);

  /// Holds what scrolls. Its origin is the window's top-left corner while `offset` is 0.
  group& content() { return *content_; }

  /// The length that can be scrolled through; until it is set, up to the content's far edge.
  void set_content_length(double length) { content_length_ = length; }

  /// How far the content has moved: 0 at the start, negative towards the end.
  double offset() const;
  /// Scrolls there, as far as the content reaches. A finger that takes hold ends it unfinished.
  void scroll_to(double target, milliseconds time, std::function<void()> on_complete = {});

  /// Takes over a touch that began on something inside.
  void take_focus(const touch_event& event);

 private:
  bool follow(const touch_event& event);
  void drag_to(double finger);
  void let_go();
  void advance();
  void set_offset(double value);
  double least_offset() const;
  double along(point p) const;

  scroll_options options_;
  ref<group> content_;
  std::optional<double> content_length_;
  std::optional<int> finger_id_;
  double finger_at_ = 0;
  double offset_last_frame_ = 0;
  /// Units a frame.
  double speed_ = 0;
  slot scrolling_;
};

}  // namespace zumbelo
