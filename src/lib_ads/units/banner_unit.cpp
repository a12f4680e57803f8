/*
 * Runs the banner's place on the screen: a border, a network's banner, and a house banner that
 * fills in. `keep_banner_hidden` is set by hiding and cleared by showing, unless the call says
 * `keep`. Answers arrive in `on_event`, where a failure moves on to another hook and a success
 * retires the house banner.
 */
#include "lib_ads/units/banner_unit.hpp"

#include "lib_ads/mediation.hpp"
#include "platform/display/display.hpp"
#include "services/notice/lib_gdpr_notice.hpp"

namespace zumbelo {

banner_unit::banner_unit(mediation& owner)
    : uncapped_unit(owner, ad_unit::banner),
      tarvik_banner_disabled(game.tarvik_settings.tarvik_banner_disabled),
      tarvik_banner_(game, owner.data(), owner.link_gate()) {
  tasks.listen<privacy_notice_event>([this](privacy_notice_event notice) {
    keep_banner_hidden = notice.shown;
    show_admob_banner(!notice.shown);
  });
}

void banner_unit::assign(play_list list) {
  road_map = std::move(list);
  if (!is_enabled()) return;
  if (!keep_banner_hidden) show_border();
  show_tarvik_banner(true);
}

bool banner_unit::show_banner(bool next, bool keep) {
  if (!is_enabled()) return false;
  // The timer and a failed load pass `keep`, so a retry cannot bring back a banner that was hidden
  // in the meantime.
  if (!keep) keep_banner_hidden = false;
  if (keep_banner_hidden) return false;
  show_border();
  load(next);
  return true;
}

void banner_unit::hide_banner(bool destroy, bool keep) {
  if (!keep) keep_banner_hidden = true;
  tell_adapters(destroy ? &provider_lib::destroy_banner : &provider_lib::hide_banner);
  if (banner_bg_) banner_bg_->visible = false;
  // The member is emptied as well, which makes the next `show_border` create a new picture.
  if (banner_bg_ && destroy) std::exchange(banner_bg_, nullptr)->destroy();
  show_tarvik_banner(false);
}

void banner_unit::show_admob_banner(bool on) {
  if (on) {
    show_banner();
  } else {
    hide_banner();
  }
}

void banner_unit::show_tarvik_banner(bool load) {
  // Taken down in either case, so that a second call does not stack two house banners.
  tarvik_banner_.hide();
  if (load && is_enabled() && !tarvik_banner_disabled && !keep_banner_hidden) {
    tarvik_banner_.show(is_at_bottom());
  }
}

void banner_unit::on_event(const unit_event& event) {
  // The order matters: `record_answer` hears only of `show` events.
  if (event.action != unit_action::show || !record_answer(event.success)) return;
  cancel_preload_timer();
  if (!event.success) {
    show_banner(true, true);
    return;
  }
  show_tarvik_banner(false);
  // From here on later calls with `load` leave the house banner down as well.
  tarvik_banner_disabled = true;
  core.timings().PRELOAD_AFTER_TIME[unit] = 5s;
}

void banner_unit::on_pass_failed() {
  set_preload_timer(core.timings().LOOP_RETRY_TIME);
}

// The play list must hold at least one hook, because `is_at_bottom` reads the first.
void banner_unit::show_border() {
  if (!banner_bg_) {
    banner_bg_ = game.platform.stage().add_image("lib_ads/lib_ads_banner.png", {570, 60});
    banner_bg_->anchor_y = 0;
    banner_bg_->swallow_touches();
  }
  const double offset = game.tarvik_settings.orientation == screen_orientation::landscape ? -8 : 0;
  const bounds& edges = game.edges();
  banner_bg_->visible = true;
  // The picture hangs from its top edge, so half a turn makes it reach up from the bottom edge,
  // and one file serves both places.
  banner_bg_->rotation = is_at_bottom() ? 180 : 0;
  banner_bg_->set_position(
      {content_centre.x, is_at_bottom() ? edges.bottom - offset : edges.top + offset});
}

}  // namespace zumbelo
