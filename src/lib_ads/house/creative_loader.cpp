#include "lib_ads/house/creative_loader.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "lib_ads/house/ad_server.hpp"
#include "lib_ads/house/creative_view.hpp"
#include "platform/net/http_client.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

using enum house_ad_status;

/// The steps that the ad server counts, by its words for them.
constexpr std::pair<house_ad_status, std::string_view> counted_steps[]{
    {loaded, "loaded"}, {displayed, "displayed"}, {clicked, "clicked"}};

}  // namespace

creative_loader::creative_loader(context& game, parental_gate& gate, const ad_server& server,
                                 std::string_view app_id)
    : game_(game),
      gate_(gate),
      server_(server),
      request_url_(server.request_url(app_id)),
      tasks_(game.platform),
      download_(game, server, request_url_,
                {.on_loaded = [this] { on_loaded(); },
                 .on_failed = [this](house_ad_failure why) { notify(noads, std::move(why)); }}) {
  if (!game.tarvik_settings.debug) return;
  tasks_.listen<debug_close_creative>([this](debug_close_creative event) {
    if (const auto view = view_.lock()) view->close(event.clicked);
  });
}

void creative_loader::load_creative(const std::string& url_params) {
  is_ready_ = false;
  download_.start(url_params);
}

void creative_loader::on_loaded() {
  is_ready_ = true;
  notify(loaded);
}

void creative_loader::show_creative() {
  if (!std::exchange(is_ready_, false)) return notify(display_error, {"Creative not ready"});
  if (const auto open = view_.lock()) open->destroy();

  const creative_record& creative = download_.creative();
  const std::string template_file = house_cache_file(*creative.template_name);
  if (!game_.utils.fileExists(template_file)) return notify(display_error, {"Creative data error"});
  const auto view = new_creative_view(game_, gate_, creative, game_.utils.loadTable(template_file),
                                      server_.screen_size);
  if (!view) return notify(display_error, {"Creative creation error"});

  view->on_close = [this](bool was_clicked) { on_close(was_clicked); };
  view_ = view;
  notify(displayed);
}

void creative_loader::on_close(bool was_clicked) {
  view_.reset();
  if (was_clicked) notify(clicked);
  notify(closed);
}

void creative_loader::notify(house_ad_status status, house_ad_failure failure) {
  // Made first, since a listener may start the next load.
  const auto url = statistics_url(status);
  game_.platform.events().dispatch(
      TarvikAdsEvent{status, download_.request_id(), std::move(failure)});
  if (!url) return;
  game_.platform.http().get(tasks_, *url, [this](const http_response& response) {
    game_.debug_log(house_ads_tag, "statistics: {} {}", response.status, response.error);
  });
}

std::optional<std::string> creative_loader::statistics_url(house_ad_status status) const {
  for (const auto& [step, word] : counted_steps) {
    if (step != status) continue;
    std::string url =
        fmt::format("{}&cn={}&rid={}", request_url_, word, download_.request_id().value_or(""));
    const auto& sku = download_.creative().sku;
    if (status == clicked && sku) url += "&asku=" + server_.identifier_for(*sku);
    return url;
  }
  return std::nullopt;
}

}  // namespace zumbelo
