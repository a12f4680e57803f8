/*
 * Fetches the privacy notice and shows it as a banner on the stage. `init` asks the service unless
 * the state file exists; the reply is decoded and then either marked as seen or shown. A tap on
 * the banner leads through the parental gate to a question, and from there to the web page. The
 * state file is written only once the notice counts as seen, so after a failed request the next
 * run asks again.
 */
#include "services/notice/lib_gdpr_notice.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "platform/device/alerts.hpp"
#include "platform/device/device.hpp"
#include "platform/net/http_client.hpp"
#include "platform/time/event_bus.hpp"
#include "services/gate/parental_gate.hpp"
#include "services/modal_overlay.hpp"
#include "services/notice/notice_banner.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

constexpr std::string_view gdpr_notice_tag = "LIB_GDPR_NOTICE";
constexpr std::string_view state_file = "gdpr_notice.json";
/// The service's text for a device outside the European Union.
constexpr std::string_view no_notice_needed = "e";
/// Far more than fits on a screen.
constexpr std::size_t longest_text = 4096;

std::string app_id(const context& game) {
  const settings& build = game.tarvik_settings;
  if (!build.more_games_app_id.empty()) return build.more_games_app_id;
  // "com.example.puzzle" gives "puzzle". Without a dot `rfind` returns `npos`, which wraps to 0
  // when 1 is added, so the whole text is kept.
  if (!build.sku.empty()) return build.sku.substr(build.sku.rfind('.') + 1);
  game.debug_log(gdpr_notice_tag, "ERROR: NO APP NAME");
  return "no_name";
}

}  // namespace

// Only the text is needed; any other field that cannot be read takes its default.
std::optional<notice_params> decode_notice(const json& reply) {
  const auto text = as_text(field(reply, "t"));
  if (!text || text->size() > longest_text) return std::nullopt;
  const auto number = [&](const char* key) {
    const auto value = as_numeric(field(reply, key));
    // Infinity and NaN count as unreadable, since neither can serve as a time or a position.
    return value && std::isfinite(*value) ? *value : 0;
  };
  return notice_params{.text = *text,
                       .close_time = milliseconds(number("ttc")),
                       .y_offset = number("y"),
                       .privacy_url = as_text(field(reply, "pp")),
                       .notify = number("n") > 0};
}

lib_gdpr_notice::lib_gdpr_notice(context& game, parental_gate& gate)
    : game_(game), gate_(gate), tasks_(game.platform) {}

void lib_gdpr_notice::init() {
  if (std::exchange(started_, true) || game_.utils.fileExists(state_file)) return;
  request_ = game_.platform.http().get(
      tasks_, service_url(), [this](const http_response& response) { on_reply(response); });
}

void lib_gdpr_notice::destroy() {
  request_.cancel();
  // The stage owns the banner and it may have closed already, hence the lock.
  if (const auto notice = notice_.lock()) notice->destroy();
}

void lib_gdpr_notice::offer_privacy_policy(const std::optional<std::string>& url) {
  const std::string page =
      url.value_or("https://" + game_.tarvik_settings.web_host + "/privacy-policy.shtml");
  const auto ask = [this, page] {
    game_.platform.alerts().show(
        tasks_, {"Confirm", "Would you like to visit our Privacy Policy webpage?", {"No", "Yes"}},
        [this, page](std::optional<int> button) {
          // Buttons count from 1, so 2 is "Yes". An alert closed without a choice gives an empty
          // value, which opens nothing.
          if (button == 2) game_.platform.device().open_url(page);
        });
  };
  gate_.show_dialog({.success_callback = ask});
}

std::string lib_gdpr_notice::service_url() const {
  const settings& build = game_.tarvik_settings;
  // `on_shown` and `on_gone` append "&action=" to this address, so it has to go on ending in its
  // query.
  return fmt::format("{}{}/get_gdpr_config.php?store={}&app={}&bid={}&fv={}", build.network_mode,
                     build.privacy_host, to_string(build.targetPlatform), app_id(game_),
                     game_.platform.device().bundle_id(), game_.switched.showAds ? 0 : 1);
}

void lib_gdpr_notice::on_reply(const http_response& response) {
  if (!response.is_success()) return;
  // A body that is not JSON becomes null, which has no text and so shows nothing.
  const auto params = decode_notice(parse_json(response.body).value_or(nullptr));
  if (!params) return;
  if (params->text == no_notice_needed) {
    mark_seen();
  } else {
    show(*params);
  }
}

void lib_gdpr_notice::show(const notice_params& params) {
  // The matching event with `shown` false comes from `on_gone`, which hangs on the banner's
  // destruction and so covers the close button, the timer and `destroy` alike.
  game_.platform.events().dispatch(privacy_notice_event{.shown = true});
  const bool notify = params.notify;
  // The callbacks hold `this`, so the banner must not outlive this object.
  const auto banner = add_object<notice_banner>(
      game_, game_.platform.stage(), params,
      notice_callbacks{.on_shown = [this, notify] { on_shown(notify); },
                       .on_tap = [this, url = params.privacy_url] { offer_privacy_policy(url); },
                       // The gate that the banner asks for, the more-games screen and any other
                       // screen over the game must be seen and reached whole, their close
                       // buttons above all.
                       .gives_way = [this] { return is_overlay_open(game_.platform); }});
  banner->when_destroyed([this, notify] { on_gone(notify); });
  notice_ = banner;
}

void lib_gdpr_notice::on_shown(bool notify) {
  if (!notify) {
    mark_seen();
    return;
  }
  // When the service wants to hear of the opening, the notice counts as seen only after that call
  // has got through. After an error the file stays unwritten and the notice can come back in the
  // next run.
  game_.platform.http().get(tasks_, service_url() + "&action=open",
                            [this](const http_response& response) {
                              if (!response.is_error()) mark_seen();
                            });
}

void lib_gdpr_notice::on_gone(bool notify) {
  game_.platform.events().dispatch(privacy_notice_event{.shown = false});
  // Nothing waits for this answer: whether the notice was seen is settled by the "open" call.
  if (notify) game_.platform.http().get(tasks_, service_url() + "&action=close");
}

void lib_gdpr_notice::mark_seen() {
  // `init` looks only at whether the file exists, not at what it holds.
  game_.utils.saveTable({{"seen", true}}, state_file);
}

}  // namespace zumbelo
