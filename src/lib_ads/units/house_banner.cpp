/*
 * Shows a house banner in up to three stages: its data from the cache or the server, its picture
 * from the resources, the documents or a download, then the image on the stage. `show` starts the
 * chain, and each answer leads back to `draw`. All requests run under `tasks_`, so `hide` can
 * break the chain at any stage. `show` does not remove an earlier picture, so `hide` has to come
 * first.
 */
#include "lib_ads/units/house_banner.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "lib_ads/documents/lib_ads_data.hpp"
#include "platform/device/device.hpp"
#include "platform/display/display.hpp"
#include "platform/net/http_client.hpp"
#include "services/downloaded_image.hpp"
#include "services/gate/parental_gate.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view cache_file = "lib_ads_banner.json";
constexpr std::chrono::seconds data_lifetime = 24h;

}  // namespace

house_banner::house_banner(context& game, lib_ads_data& data, parental_gate& gate)
    : game_(game), data_(data), gate_(gate), tasks_(game.platform) {}

void house_banner::show(bool at_bottom) {
  at_bottom_ = at_bottom;
  // The file is read only while no data are in memory. If it gives none, `is_due` holds and the
  // server is asked.
  if (!banner_) banner_ = read(game_.utils.loadTable(cache_file));
  if (is_due()) {
    request_data();
  } else {
    draw();
  }
}

void house_banner::hide() {
  tasks_.cancel_all();
  if (picture_) std::exchange(picture_, nullptr)->destroy();
}

// The cache and the server's reply pass the same checks. The name becomes part of a file path and
// a URL, hence the test of the finished picture name.
std::optional<house_banner::banner_data> house_banner::read(const nlohmann::json& record) const {
  const auto name = as_text(field(record, "name"));
  const std::string url = as_text(field(record, "url")).value_or("");
  if (!name || !is_safe_image_name(picture_name(*name, "")) || url.empty()) return std::nullopt;
  return banner_data{*name, url};
}

std::string house_banner::picture_name(std::string_view name, std::string_view suffix) const {
  return fmt::format("{}_{}{}.png", name, to_string(game_.tarvik_settings.orientation), suffix);
}

std::string house_banner::server_url(std::string_view path) const {
  const settings& build = game_.tarvik_settings;
  return fmt::format("{}{}/velmora_games/{}", build.network_mode, build.web_host, path);
}

bool house_banner::is_due() const {
  const auto age = data_.age(ads_stamp::last_banner_update);
  // Ages are in seconds: 86400 is still fresh, 86401 is due. Data that were never stamped are due,
  // and a debug build asks every time.
  return !age || *age > data_lifetime.count() || !banner_ || game_.tarvik_settings.debug;
}

void house_banner::request_data() {
  const settings& build = game_.tarvik_settings;
  // Each request for data allows the picture one more download.
  download_tried_ = false;
  const std::string url =
      server_url(fmt::format("banners.php?app={}&store={}&orientation={}&suffix={}",
                             build.more_games_app_id, to_string(build.targetPlatform),
                             to_string(build.orientation), game_.utils.getSuffix().suffix));
  game_.platform.http().get(tasks_, url, [this](const http_response& response) {
    on_data(response);
    // Drawn after a failed request too, with the older data if there are some.
    draw();
  });
}

void house_banner::on_data(const http_response& response) {
  const nlohmann::json reply = parse_json(response.body).value_or(nullptr);
  const auto sent = read(reply);
  // A bad answer leaves the stamp, the file and the banner as they were, so old data stay due and
  // the next `show` asks again.
  if (response.is_error() || !sent) return;
  data_.stamp(ads_stamp::last_banner_update);
  // The whole reply is stored, and `read` picks its fields again after a restart.
  game_.utils.saveTable(reply, cache_file);
  banner_ = sent;
}

void house_banner::draw() {
  if (!banner_) return;
  const std::string file = picture_name(banner_->name, game_.utils.getSuffix().suffix);
  const std::string plain = picture_name(banner_->name, "");
  // Files are looked up and downloaded under the suffixed name, while the image is given the plain
  // one.
  if (game_.utils.fileExists("lib_ads/" + file, directory::resource)) {
    place("lib_ads/" + plain, directory::resource);
  } else if (game_.utils.fileExists(file)) {
    place(plain, directory::documents);
  } else if (!std::exchange(download_tried_, true)) {
    // `draw` runs again after the download. The flag set above ends the round if the file is still
    // not there, which would otherwise download without end.
    game_.platform.http().download(
        tasks_, server_url("banners/" + file), file, [this](const http_response&) { draw(); },
        [](const http_response& response) { return is_acceptable_png(response.body); });
  }
}

void house_banner::place(const std::string& path, directory where) {
  const bool landscape = game_.tarvik_settings.orientation == screen_orientation::landscape;
  const extent size = landscape ? extent{570, 42} : extent{360, 50};
  // A squarer screen is narrower than the picture: shrink it whole rather than cut its ends off.
  const double fit = std::min(1.0, game_.edges().width() / size.width);
  // A landscape screen 456 wide gives a fit of 0.8 and a picture of 456 by 33.6; a wider one than
  // 570 leaves it at full size.
  picture_ =
      game_.platform.stage().add<image>(path, extent{size.width * fit, size.height * fit}, where);
  picture_->anchor_y = at_bottom_ ? 1 : 0;
  picture_->set_position({content_centre.x, at_bottom_ ? game_.edges().bottom : game_.edges().top});
  picture_->on_touch(tasks_, [this](const touch_event& touch) {
    // Only the start of a touch acts, so moving or lifting the finger does not open a second
    // dialog.
    if (touch.phase == touch_phase::began) open_store_page();
    return true;
  });
}

void house_banner::open_store_page() {
  const settings& build = game_.tarvik_settings;
  // Logged before the gate, so this counts touches and not pages opened.
  game_.utils.logEvent("crosspromo_banner", to_string(build.targetPlatform),
                       build.more_games_app_id);
  // The address in the data has to come without a scheme, since one is put before it here.
  const char* scheme = build.targetPlatform == app_store::windows ? "zune:" : "https://";
  // The page is captured as a finished string, so data that arrive while the dialog is open do not
  // change it.
  gate_.show_dialog(tasks_, {.success_callback = [this, page = scheme + banner_->url] {
                      game_.platform.device().open_url(page);
                    }});
}

}  // namespace zumbelo
