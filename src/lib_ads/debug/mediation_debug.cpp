/*
 * Builds a debug screen for the mediation and lets a debug build override its settings and
 * timings. `test` lays out one column whose buttons call straight into the parts of `core`; the
 * video group also listens for rewarded video events to keep its label current. The buttons hold
 * references, so `core` has to outlive them. `set_debug_params` does not need the screen and
 * writes into the `core` it is given.
 */
#include "lib_ads/debug/mediation_debug.hpp"

#include "lib_ads/debug/debug_column.hpp"
#include "lib_ads/mediation.hpp"
#include "platform/device/alerts.hpp"
#include "platform/display/text.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view video_placement = "hookname_1";

// An absent value leaves the target as it is, while a present 0 or false is written.
template <class Value, class Target>
void take(const std::optional<Value>& value, Target& target) {
  if (value) target = *value;
}

void print_roadmap(mediation& core) {
  for (const unit_player* player : core.units()) {
    const play_list& list = player->road_map;
    for (std::size_t i = 0; const listed_hook& entry : list.hooks) {
      // `counter` counts from 1: at 2 the second hook gets the '>', and at 0 none does. `ty` is
      // dereferenced, so each listed hook must have one.
      core.game().debug_log(mediation_tag, "{} {} {}: pr {}, displayed {} of {}, success {}",
                            ++i == list.counter ? '>' : ' ', to_string(*entry.ty), entry.provider,
                            entry.priority, entry.displayed, entry.cap, entry.success);
    }
  }
}

// `[&]` binds to the unit behind the reference parameter, so the buttons work after this function
// returns; a local value would have to be copied.
void add_interstitial_buttons(debug_column& column, interstitial_unit& ads) {
  column.button("Preload interstitial", [&] { ads.preload_interstitial(); });
  column.button("Show interstitial", [&] { ads.show_interstitial("change_scene"); });
  column.button("Interstitial BAD HOOK", [&] { ads.show_interstitial("i_am_a_bad_hook_name"); });
  column.gap();
}

void add_banner_buttons(debug_column& column, banner_unit& banners) {
  const auto label = [&] {
    return fmt::format("Keep banner hidden {}", banners.keep_banner_hidden);
  };
  column.button("Show banner", [&] { banners.show_banner(); });
  column.button("Hide banner", [&] { banners.hide_banner(); });
  column.button("Show NEXT banner", [&] { banners.show_banner(true); });
  // `label` is a local and is therefore copied. The flag flips first, so the label shows the new
  // state: from false, a press gives "Keep banner hidden true". A change made elsewhere shows only
  // after the next press.
  column.switch_button(label(), [&banners, label] {
    banners.keep_banner_hidden = !banners.keep_banner_hidden;
    return label();
  });
  column.button("Tarvik banner", [&] { banners.show_tarvik_banner(true); });
  column.gap();
}

void add_video_buttons(debug_column& column, mediation& core) {
  video_unit& videos = core.videos();
  column.button("Load video", [&] { videos.preload_video(); });
  // The press checks again whatever the label says, as the label only follows events.
  const auto caption = column.button("Video not available", [&] {
    if (videos.check_is_video_ready(video_placement).ready) videos.show_video();
  });
  column.button("Is video ready", [&] {
    const bool ready = videos.is_video_ready(video_placement, true).ready;
    core.game().debug_log(mediation_tag, "VIDEO READY: {}", ready);
  });
  column.gap();

  column.listen<rewarded_video_event>([&column, &videos, caption](rewarded_video_event video) {
    // For every action but `playback_ended`, `success` is taken as readiness. At the end of
    // playback it decides between thanks and no prize instead, so readiness is asked anew.
    bool ready = video.success;
    if (video.action == rewarded_video_action::playback_ended) {
      column.platform.alerts().show(
          column, video.success ? alert{"Thanks", "Thanks for watching.", {"No Problem"}}
                                : alert{"Huh", "No prize for you", {"Some other time"}});
      ready = videos.is_video_ready(video_placement).ready;
    }
    caption->set_content(ready ? "Show video" : "Video not available");
  });
}

void add_tool_buttons(debug_column& column, mediation& core) {
  column.button("Change scene", [&] { core.interstitials().change_scene("change_scene"); });
  column.button("Reset times", [&] {
    core.gate().global_last_ad_shown = 0;
    core.data().forget_counts();
  });
  column.button("Remove ads", [&] { core.remove_ads(); });
  column.button("Print roadmap", [&] { print_roadmap(core); });
  column.gap();
  column.button("Download settings", [&] { core.source().get_remote_settings(); });
  column.gap();
  column.button("Loading screen", [&] { core.curtain().show_ad_loading_screen(true); });
}

}  // namespace

void set_debug_params(mediation& core, const debug_params& params) {
  // All the overrides depend on this check, so a new one belongs below it.
  if (!core.game().tarvik_settings.debug) return;
  ad_timings& timings = core.timings();
  take(params.download_settings_url, core.source().download_settings_url);
  take(params.get_remote_settings_disabled, core.source().get_remote_settings_disabled);
  if (params.skip_simulator_check) core.set_skip_simulator_check(*params.skip_simulator_check);
  take(params.interstitial_preload_after_time, timings.PRELOAD_AFTER_TIME[ad_unit::interstitial]);
  take(params.video_preload_after_time, timings.PRELOAD_AFTER_TIME[ad_unit::video]);
  take(params.min_time_between_ads, timings.MIN_TIME_BETWEEN_ADS);
  take(params.change_scene_max_counter, core.interstitials().change_scene_max_counter);
  take(params.interstitial_preload_delay, timings.PRELOAD_DELAY[ad_unit::interstitial]);
  take(params.video_preload_delay, timings.PRELOAD_DELAY[ad_unit::video]);
}

ref<debug_column> test(mediation& core, point at) {
  // `first` keeps its default, as `at` places the whole column. A gap adds 10 to the usual row
  // distance here, against 25 in `adapter_column`.
  auto column = core.game().platform.stage().add<debug_column>(column_layout{.gap = 10});
  column->set_position(at);
  column->button("Init", [&] { core.init(); });
  column->gap();
  add_interstitial_buttons(*column, core.interstitials());
  add_banner_buttons(*column, core.banners());
  column->button("Show Panel", [&] { core.panels().show_panel(); });
  column->button("Hide Panel", [&] { core.panels().hide_panel(); });
  column->gap();
  add_video_buttons(*column, core);
  add_tool_buttons(*column, core);
  return column;
}

}  // namespace zumbelo
