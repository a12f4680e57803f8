#pragma once

#include "platform/display/weak_ref.hpp"

namespace zumbelo {

struct context;
class display_object;

/// A black cover for the moment in which an ad starts, which hides the game beside an ad that keeps
/// clear of a notch. It stays for two seconds at the most.
class loading_curtain {
 public:
  explicit loading_curtain(context& game) : game_(game) {}

  /// Acts only on the devices that need it, unless forced.
  void show_ad_loading_screen(bool show, bool force = false);
  bool is_up() const;

 private:
  context& game_;
  weak_ref<display_object> ad_loading_screen_;
};

}  // namespace zumbelo
