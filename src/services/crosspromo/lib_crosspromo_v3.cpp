/*
 * Ties together the button, the more-games screen and the cache that both of them share. The
 * button's callback leads back to `new_crosspromo`, so this object must outlive the buttons it
 * makes.
 */
#include "services/crosspromo/lib_crosspromo_v3.hpp"

#include "core/context.hpp"
#include "services/crosspromo/crosspromo_button.hpp"
#include "services/crosspromo/more_games_screen.hpp"

namespace zumbelo {

lib_crosspromo_v3::lib_crosspromo_v3(context& game, parental_gate& gate)
    : game_(game), gate_(gate), cache_(std::make_unique<promo_cache>(game)) {}

// Defined here because the header only declares `promo_cache`, and a `unique_ptr` needs the
// complete type to delete it.
lib_crosspromo_v3::~lib_crosspromo_v3() = default;

ref<base_object> lib_crosspromo_v3::new_crosspromo_button(group& parent,
                                                          crosspromo_button_params params) {
  return add_object<crosspromo_button>(game_, parent, params, *cache_,
                                       [this] { new_crosspromo(); });
}

void lib_crosspromo_v3::new_crosspromo() {
  // The weak reference goes stale when the screen is gone, which lets it open again.
  if (!crosspromo_obj_.is_stale()) return;
  crosspromo_obj_ = open_overlay<more_games_screen>(game_, *cache_, gate_);
}

void lib_crosspromo_v3::destroy() {
  if (const auto open = crosspromo_obj_.lock()) open->destroy();
  cache_->cancel_check_timer();
}

}  // namespace zumbelo
