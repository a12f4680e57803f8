#pragma once

#include <deque>

#include "lib_ads/house/creative_record.hpp"
#include "lib_ads/house/house_ad_events.hpp"
#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;
struct http_response;
class ad_server;

/// Fetches one creative: the ad itself, then whatever the cache lacks of its template and its
/// pictures, one request at a time.
class creative_download {
 public:
  struct callbacks {
    std::function<void()> on_loaded;
    std::function<void(house_ad_failure)> on_failed;
  };

  creative_download(context& game, const ad_server& server, std::string request_url,
                    callbacks told);

  /// Starts afresh, giving up a download that is under way.
  void start(const std::string& url_params);

  /// Both are those of the last reply, until the next `start`.
  const std::optional<std::string>& request_id() const { return request_id_; }
  const creative_record& creative() const { return creative_; }

 private:
  struct asset {
    std::string filename;
    std::string url;
  };
  using reply_handler = void (creative_download::*)(const nlohmann::json&);

  void request(std::string_view what, const std::string& url, reply_handler on_reply);
  bool check_answer(std::string_view what, const http_response& response);
  void on_creative(const nlohmann::json& reply);
  bool has_current_template() const;
  void on_template(const nlohmann::json& reply);
  void queue_assets();
  void download_next();
  void on_asset(const http_response& response);

  context& game_;
  const ad_server& server_;
  std::string request_url_;
  callbacks told_;
  scope tasks_;
  slot download_request_;
  std::deque<asset> download_queue_;
  std::optional<std::string> request_id_;
  creative_record creative_;
};

}  // namespace zumbelo
