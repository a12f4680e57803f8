/*
 * Pauses the sound when an ad appears and restores it one second after the ad has gone, doing
 * nothing for stores other than iTunes.
 */
#include "lib_ads/ad_audio.hpp"

#include "core/context.hpp"
#include "platform/audio/mixer.hpp"

namespace zumbelo {

ad_audio::ad_audio(context& game) : game_(game), restoring_(game.platform) {}

void ad_audio::on_ios_ads_event(bool mode) {
  if (game_.tarvik_settings.targetPlatform != app_store::itunes) return;
  if (mode) {
    restoring_.after(1s, [this] { restore(); });
    return;
  }
  // An ad may follow another within that second.
  restoring_.cancel_all();
  game_.platform.audio().pause_all();
  game_.platform.audio().set_master_volume(0.0001);
}

void ad_audio::restore() {
  game_.platform.audio().resume_all();
  // `resume_all` would also start music that the player has switched off.
  if (!game_.session.music) game_.sounds.channels.bgMusic.pause();
  game_.platform.audio().set_master_volume(1);
}

}  // namespace zumbelo
