/*
 * Puts a black full-screen object on the stage and holds it only by a weak reference, so the
 * curtain can end itself by timer, touch or ad event without telling its maker. Raising a new one
 * first destroys the one still up.
 */
#include "lib_ads/loading_curtain.hpp"

#include "core/base_object.hpp"
#include "core/context.hpp"
#include "lib_ads/lib_ads.hpp"

namespace zumbelo {
namespace {

class curtain : public base_object {
 public:
  explicit curtain(context& owner) : base_object(owner) {
    add_full_screen_rectangle(*this, black);
    // Touches are swallowed from the start but close the curtain only later: a tap at 300 ms does
    // nothing, one at 600 ms destroys it.
    after(500ms, [this] { closes_on_touch_ = true; });
    after(2s, [this] { destroy(); });
    on_touch([this](const touch_event& touch) {
      if (closes_on_touch_ && touch.phase == touch_phase::began) destroy();
      return true;
    });
    listen<interstitialClose>([this](interstitialClose) { destroy(); });
    listen<rewarded_video_event>([this](const rewarded_video_event& video) {
      if (video.action == rewarded_video_action::playback_ended) destroy();
    });
  }

 private:
  bool closes_on_touch_ = false;
};

}  // namespace

void loading_curtain::show_ad_loading_screen(bool show, bool force) {
  // The setting gates lowering as well as raising.
  if (!game_.tarvik_settings.show_ad_loading_screen && !force) return;
  // This runs for both values of `show`, so false simply takes the curtain down.
  if (const auto raised = ad_loading_screen_.lock()) raised->destroy();
  if (show) ad_loading_screen_ = game_.platform.stage().add<curtain>(game_);
}

bool loading_curtain::is_up() const {
  return !ad_loading_screen_.is_stale();
}

}  // namespace zumbelo
