#pragma once

#include <memory>

#include "platform/display/weak_ref.hpp"
#include "platform/units.hpp"

namespace zumbelo {

struct context;
class base_object;
class display_object;
class group;
class parental_gate;
class promo_cache;

struct crosspromo_button_params {
  bool mini = false;
};

/// The maker's other games: a button, and the screen that it opens.
class lib_crosspromo_v3 {
 public:
  lib_crosspromo_v3(context& game, parental_gate& gate);
  ~lib_crosspromo_v3();

  /// The button, in the screen's bottom-right corner of a parent that lies at the origin. It shows
  /// only while the setting `more_tarvik_games` is on.
  ref<base_object> new_crosspromo_button(group& parent, crosspromo_button_params params = {});
  /// Opens the more-games screen, unless it is open.
  void new_crosspromo();
  /// Closes the screen and stops waiting for icons; the button is the caller's.
  void destroy();

 private:
  context& game_;
  parental_gate& gate_;
  std::unique_ptr<promo_cache> cache_;
  weak_ref<display_object> crosspromo_obj_;
};

}  // namespace zumbelo
