/*
 * A thin front that passes calls on to the mediation, which exists only once `load` has been
 * called. Until then the calls do nothing and report that there is no ad. For videos, simulated
 * ads take the place of the real ones whenever they are loaded.
 */
#include "lib_ads/lib_ads.hpp"

#include "lib_ads/mediation.hpp"

namespace zumbelo {
namespace {

/// In the order of `video_reason`.
constexpr std::array<std::string_view, 9> reason_names{"ready",
                                                       "not_initialized",
                                                       "bad_hook_settings_",
                                                       "bad_provider",
                                                       "missing_check_function",
                                                       "no_fill",
                                                       "hookname_disabled",
                                                       "hour_cap_reached",
                                                       "day_cap_reached"};

}  // namespace

// The reason's number is the index into the names, so both lists must change together; `at` throws
// if a reason has no name. Only the bad settings carry a position: 2 gives "bad_hook_settings_2".
std::string to_string(const video_readiness& readiness) {
  std::string text(reason_names.at(static_cast<std::size_t>(readiness.reason)));
  if (readiness.reason == video_reason::bad_hook_settings)
    text += std::to_string(readiness.position);
  return text;
}

lib_ads::lib_ads(context& game, parental_gate& gate) : game_(game), gate_(gate) {}

// Defined here because the header only declares `mediation`, and the `unique_ptr` needs the
// complete type to delete it.
lib_ads::~lib_ads() = default;

// A second call keeps the existing mediation and its state.
void lib_ads::load() {
  if (!core_) core_ = std::make_unique<mediation>(game_, gate_, built_in_config());
}

bool lib_ads::show_interstitial(std::string_view hook_name, bool force, bool disable_panel) {
  return core_ && core_->interstitials().show_interstitial(hook_name, force, disable_panel);
}

video_readiness lib_ads::is_video_ready(std::string_view hook_name, bool check_only) {
  // The default value already says not ready, with `not_initialized` as the reason.
  if (!core_) return {};
  // Simulated ads know only `ready` and `no_fill`; the placement and `check_only` play no part
  // here.
  if (core_->simulated().is_loaded()) {
    const bool ready = core_->simulated().rewarded_video_ready();
    return {ready, ready ? video_reason::ready : video_reason::no_fill};
  }
  return core_->videos().is_video_ready(hook_name, check_only);
}

bool lib_ads::show_video(std::string_view hook_name) {
  if (!core_) return false;
  // Chooses between real and simulated in the same way as `is_video_ready`, so that the question
  // and the playback concern the same source.
  if (!core_->simulated().is_loaded()) return core_->videos().show_video(hook_name);
  core_->simulated().show_fake_ad(ad_type::rewarded_video);
  return true;
}

void lib_ads::remove_ads() {
  if (core_) core_->remove_ads();
}

}  // namespace zumbelo
