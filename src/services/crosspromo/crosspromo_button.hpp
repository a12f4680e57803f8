#pragma once

#include "core/base_object.hpp"
#include "services/crosspromo/lib_crosspromo_v3.hpp"

namespace zumbelo {

/// The more-games button, which the remote configuration brings and takes away. It wears a badge
/// while there are games that the device has not shown.
class crosspromo_button : public base_object {
 public:
  crosspromo_button(context& owner, crosspromo_button_params params, promo_cache& cache,
                    std::function<void()> open_screen);

 private:
  void press();
  void follow_setting();
  void pop_in();
  void shrink_away();
  void show_badge(bool shown);

  crosspromo_button_params params_;
  promo_cache& cache_;
  std::function<void()> open_screen_;
  bool enabled_ = true;
};

}  // namespace zumbelo
