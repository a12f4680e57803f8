#include "core/utils/screen_helpers.hpp"

#include <cmath>

#include "core/context.hpp"
#include "platform/device/device.hpp"
#include "platform/display/display.hpp"

namespace zumbelo {
namespace {

/// What the notches take of the screen along one axis.
struct notch_margin {
  double total;
  /// The part at the left or top edge.
  double near;

  bool all_far() const { return std::round(near) == 0; }
  bool all_near() const { return std::abs(near - total) < 0.5; }
};

notch_margin margin_of(const screen& display, screen_orientation orientation) {
  const bounds& all = display.actual();
  const bounds& safe = display.safe_area();
  if (orientation == screen_orientation::portrait) {
    return {std::abs(all.height() - safe.height()), std::abs(safe.top - display.origin().y)};
  }
  return {std::abs(all.width() - safe.width()), std::abs(safe.left - display.origin().x)};
}

}  // namespace

art_size screen_helpers::getSuffix() const {
  const screen& display = game_.platform.screen();
  const double scale = std::round(display.scale() * 1e10) / 1e10;
  return display.is_hd() ? art_size{"-hd", 0.5, scale} : art_size{"", 1, scale};
}

double screen_helpers::get_safe_offset(screen_orientation orientation) const {
  const notch_margin margin = margin_of(game_.platform.screen(), orientation);
  if (margin.total == 0 || margin.all_far()) return margin.total;
  return margin.all_near() ? margin.near : margin.total / 2;
}

double screen_helpers::get_safe_width() const {
  return game_.platform.screen().actual().width() - 2 * get_safe_offset();
}

double screen_helpers::get_safe_origin() const {
  return game_.edges().left + get_safe_offset();
}

double screen_helpers::get_left_safe_offset() const {
  return margin_of(game_.platform.screen(), screen_orientation::landscape).near;
}

double screen_helpers::get_right_safe_offset() const {
  const notch_margin margin = margin_of(game_.platform.screen(), screen_orientation::landscape);
  if (margin.total == 0 || margin.all_far()) return margin.total;
  return margin.all_near() ? 0 : margin.total / 2;
}

double screen_helpers::calcY(double y) const {
  const settings& build = game_.tarvik_settings;
  return y + game_.edges().top + (game_.switched.showAds ? build.ads_offset : 0);
}

double screen_helpers::calcYBottom(double y) const {
  return y - game_.edges().top;
}

void screen_helpers::show_loading(bool on) {
  if (const auto shown = std::exchange(loading_img_, nullptr)) shown->destroy();
  if (!on) return;
  loading_img_ =
      game_.platform.stage().add_text("Loading...", "FredokaOne-Regular", 22, content_centre);
}

void screen_helpers::loading_screen(bool on) {
  game_.platform.device().set_activity_indicator(on);
}

ref<rectangle> add_full_screen_rectangle(group& parent, color fill) {
  return parent.add_rectangle(parent.platform.screen().actual().size(), fill, content_centre);
}

}  // namespace zumbelo
