#pragma once

#include "platform/display/group.hpp"

namespace zumbelo {

struct column_layout {
  /// The centre of the first button.
  point first;
  /// Added to the usual distance between two groups.
  double gap;
};

inline constexpr column_layout adapter_column{.first = {75, 15}, .gap = 25};

/// A column of labelled buttons for a developer. It must not outlive what its buttons work.
class debug_column : public group {
 public:
  debug_column(runtime& owner_platform, column_layout layout);

  /// Adds a button below the others, and gives its label.
  ref<text> button(std::string label, std::function<void()> action);
  /// A button that takes as its label whatever the action answers.
  void switch_button(std::string label, std::function<std::string()> action);
  /// The next button begins a new group.
  void gap() { next_.y += gap_; }
  /// Puts the next button at this height.
  void start_at(double height) { next_.y = height; }

 private:
  point next_;
  double gap_;
};

}  // namespace zumbelo
