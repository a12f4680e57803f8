#pragma once

#include "lib_ads/house/creative_download.hpp"

namespace zumbelo {

class creative_view;
class parental_gate;

/// Loads and shows the house interstitials of one app id, and reports each step on the event bus
/// and to the ad server.
class creative_loader {
 public:
  creative_loader(context& game, parental_gate& gate, const ad_server& server,
                  std::string_view app_id);

  /// `url_params` is appended to the request as it is.
  void load_creative(const std::string& url_params);
  bool is_ready() const { return is_ready_; }
  void show_creative();

 private:
  void on_loaded();
  void on_close(bool was_clicked);
  void notify(house_ad_status status, house_ad_failure failure = {});
  std::optional<std::string> statistics_url(house_ad_status status) const;

  context& game_;
  parental_gate& gate_;
  const ad_server& server_;
  std::string request_url_;
  scope tasks_;
  creative_download download_;
  bool is_ready_ = false;
  std::weak_ptr<creative_view> view_;
};

}  // namespace zumbelo
