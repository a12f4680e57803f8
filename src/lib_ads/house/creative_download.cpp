#include "lib_ads/house/creative_download.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "core/text.hpp"
#include "lib_ads/house/ad_server.hpp"
#include "lib_ads/numeric_text.hpp"
#include "platform/net/http_client.hpp"
#include "services/downloaded_image.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

bool succeeded(const json& reply) {
  return field(reply, "success") == true;
}

house_ad_failure refusal(std::string info, const json& reply) {
  return {.info = std::move(info), .details = as_text(field(reply, "info")).value_or("")};
}

bool claims_png(const http_response& response) {
  return response.header("Content-Type") == "image/png";
}

/// A damaged picture counts as absent, or it would spoil its ad for good.
bool is_cached(context& game, const std::string& file) {
  return is_acceptable_png(game.platform.files().read(file).value_or(""));
}

}  // namespace

creative_download::creative_download(context& game, const ad_server& server,
                                     std::string request_url, callbacks told)
    : game_(game),
      server_(server),
      request_url_(std::move(request_url)),
      told_(std::move(told)),
      tasks_(game.platform) {}

void creative_download::start(const std::string& url_params) {
  request_id_.reset();
  creative_ = {};
  download_queue_.clear();
  request("creative", request_url_ + url_params, &creative_download::on_creative);
}

void creative_download::request(std::string_view what, const std::string& url,
                                reply_handler on_reply) {
  download_request_ =
      game_.platform.http().get(tasks_, url, [this, what, on_reply](const http_response& response) {
        if (check_answer(what, response))
          (this->*on_reply)(parse_json(response.body).value_or(nullptr));
      });
}

bool creative_download::check_answer(std::string_view what, const http_response& response) {
  if (ad_server::is_accepted(response)) return true;
  told_.on_failed(response.is_error() ? house_ad_failure{.info = response.error}
                                      : house_ad_failure{.info = fmt::format("{} status: {}", what,
                                                                             response.status),
                                                         .url = response.url});
  return false;
}

void creative_download::on_creative(const json& reply) {
  if (!succeeded(reply)) return told_.on_failed(refusal("Creative request failed", reply));
  request_id_ = as_word(field(reply, "request_id"));
  auto creative = decode_creative(field(reply, "assets"));
  if (!creative) return told_.on_failed({"Error: missing creative data"});
  creative_ = std::move(*creative);
  if (!creative_.template_name) return told_.on_failed({"Error: template failed"});

  if (has_current_template()) {
    queue_assets();
  } else {
    request("template", request_url_ + "&tpl=" + *creative_.template_name,
            &creative_download::on_template);
  }
}

bool creative_download::has_current_template() const {
  const json cached = game_.utils.loadTable(house_cache_file(*creative_.template_name));
  const auto version = as_numeric(field(cached, "version"));
  return version && creative_.tpl_version && *creative_.tpl_version <= *version;
}

void creative_download::on_template(const json& reply) {
  const json& document = field(reply, "template");
  if (succeeded(reply) && document.is_object() &&
      game_.utils.saveTable(document, house_cache_file(*creative_.template_name))) {
    queue_assets();
  } else {
    told_.on_failed(refusal("Error: layout template failed", reply));
  }
}

void creative_download::queue_assets() {
  if (!creative_.assets) return told_.on_failed({"Error: missing assets data"});
  if (creative_.bad_asset) return told_.on_failed({"Error: bad asset data" + *creative_.bad_asset});

  for (const auto& [key, location] : *creative_.assets) {
    const std::string sized = replace_all(location, ".png", server_.size_suffix + ".png");
    download_queue_.push_back(
        {house_cache_file(last_path_part(sized)), game_.tarvik_settings.network_mode + sized});
  }
  download_next();
}

void creative_download::download_next() {
  while (!download_queue_.empty() && is_cached(game_, download_queue_.front().filename)) {
    download_queue_.pop_front();
  }
  if (download_queue_.empty()) return told_.on_loaded();

  const asset next = std::move(download_queue_.front());
  download_queue_.pop_front();
  download_request_ = game_.platform.http().download(
      tasks_, next.url, next.filename,
      [this](const http_response& response) { on_asset(response); },
      [](const http_response& response) {
        return claims_png(response) && is_acceptable_png(response.body);
      });
}

void creative_download::on_asset(const http_response& response) {
  if (!check_answer("asset", response)) return;
  if (response.saved) return download_next();
  told_.on_failed({.info = claims_png(response)
                               ? "Error: bad asset data" + response.url
                               : "asset content_type error: " + response.header("Content-Type"),
                   .url = response.url});
}

}  // namespace zumbelo
