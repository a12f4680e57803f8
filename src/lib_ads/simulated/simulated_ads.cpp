/*
 * Plays ad networks with timers and a fake cover. Adapters made here pass their loads to `preload`
 * and their shows to `show_fake_ad`, and the answers go out on the event bus. `load_simulated_ads`
 * sets `loaded_`, under which `finish` also speaks to the game directly and loads the next ad by
 * itself. The adapters keep a reference to the `simulated_ads` that made them, which must outlive
 * them.
 */
#include "lib_ads/simulated/simulated_ads.hpp"

#include "core/context.hpp"
#include "lib_ads/lib_ads.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "lib_ads/simulated/fake_ad.hpp"
#include "platform/device/device.hpp"
#include "platform/device/log.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

using enum ad_type;

constexpr std::string_view simulated_ads_tag = "SIMULATED_ADS";

// Looks at the type alone and ignores the hook, so two hooks of one provider and type get the same
// answers.
class fake_adapter : public provider_lib {
 public:
  fake_adapter(lib_ads_utils& shared, std::string_view key, simulated_ads& ads)
      : provider_lib(shared, key, {interstitial, interstitial_video, rewarded_video}), ads_(ads) {}

  void init(const init_params&) override { trace("init"); }
  void load_interstitial(const hook&) override { load("load_interstitial", interstitial); }
  void show_interstitial(const hook&) override { show("show_interstitial", interstitial); }
  void load_video(const hook&) override { load("load_video", interstitial_video); }
  void show_video(const hook&) override { show("show_video", interstitial_video); }
  void load_rewarded_video(const hook&) override { load("load_rewarded_video", rewarded_video); }
  bool show_rewarded_video(const hook&) override {
    show("show_rewarded_video", rewarded_video);
    return true;
  }

  bool is_rewarded_video_ready(const hook&) override {
    trace("is_rewarded_video_ready");
    return ads_.rewarded_video_ready();
  }

 private:
  void trace(std::string_view function) const {
    game.debug_log(simulated_ads_tag, "{} {}", function, provider);
  }

  void load(std::string_view function, ad_type type) {
    trace(function);
    ads_.preload(type, true, 2s, provider);
  }

  void show(std::string_view function, ad_type type) {
    trace(function);
    ads_.show_fake_ad(type, provider);
  }

  simulated_ads& ads_;
};

}  // namespace

simulated_ads::simulated_ads(lib_ads_utils& utils)
    : utils_(utils), game_(utils.game), tasks_(game_.platform) {}

std::unique_ptr<provider_lib> simulated_ads::get_lib_ads_simulated_plugin(
    std::string_view provider) {
  return std::make_unique<fake_adapter>(utils_, provider, *this);
}

bool simulated_ads::load_simulated_ads(bool force, bool on) {
  // Comes before `force` is looked at, so forcing has no effect outside a debug build.
  if (!game_.tarvik_settings.debug) {
    log_line("SIMULATED ADS NOT ALLOWED IN PRODUCTION MODE");
    return false;
  }
  if (!force && !game_.platform.device().is_simulator()) {
    game_.debug_log(simulated_ads_tag, "load_simulated_ads: not on the simulator");
  } else if (std::exchange(loaded_, on) == on) {
    // The exchange has already stored `on`; an equal old value means that no second preload is
    // started.
    game_.debug_log(simulated_ads_tag, "load_simulated_ads: nothing to change");
  } else if (on) {
    // Drops what an adapter may have loaded before, so the game waits for the preload's answer.
    // Turning the fakes off leaves the flag and any waiting preload alone.
    rewarded_video_ready_ = false;
    preload(rewarded_video);
  }
  // Also true when nothing was changed; `is_loaded` tells whether the fakes are on.
  return true;
}

void simulated_ads::preload(ad_type type, bool success, milliseconds delay, std::string provider) {
  // The provider is moved into the task, since the answer comes long after the caller has
  // returned.
  tasks_.after(delay, [this, type, success, provider = std::move(provider)] {
    event_bus& events = game_.platform.events();
    // The flag is set before the events go out, so a listener that asks from inside one finds the
    // new state.
    if (type == rewarded_video) {
      rewarded_video_ready_ = success;
      events.dispatch(rewarded_video_event{rewarded_video_action::preload, success});
    }
    events.dispatch(unit_event{unit_of(type), unit_action::preload, provider, success});
  });
}

void simulated_ads::show_fake_ad(ad_type type, std::string provider) {
  open_overlay<fake_ad>(game_, type, provider,
                        [this, type](bool success) { finish(type, success); });
  // The last use of `provider`, and so the place to move it; the overlay above needs it whole.
  game_.platform.events().dispatch(
      unit_event{unit_of(type), unit_action::displayed, std::move(provider)});
  // One load pays for one show.
  if (type == rewarded_video) rewarded_video_ready_ = false;
}

void simulated_ads::finish(ad_type type, bool success) {
  event_bus& events = game_.platform.events();
  if (type != rewarded_video) {
    // Sent for the skippable video too, as both types belong to the interstitial's play list.
    events.dispatch(unit_event{ad_unit::interstitial, unit_action::closed});
    if (!loaded_) return;
    events.dispatch(interstitialClose{});
    preload(interstitial);
  } else if (loaded_) {
    // A rewarded video's end is told by this event or by the one below, not by both, so one
    // playback does not count twice.
    events.dispatch(rewarded_video_event{rewarded_video_action::playback_ended, success});
    preload(rewarded_video);
  } else {
    events.dispatch(unit_event{ad_unit::video, unit_action::playback_ended, {}, success});
  }
}

}  // namespace zumbelo
