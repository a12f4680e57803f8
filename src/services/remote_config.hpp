#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;
struct http_response;

/// The maker's server has answered; these are the two settings as they now stand.
struct remote_config_event {
  std::string status;
  bool rateDialog;
  bool more_tarvik_games;
};

/// The switches that a reply names; the others stay as they are.
struct remote_switches {
  std::optional<bool> rate_dialog;
  std::optional<bool> more_games;
};

/// Nothing unless the reply is a record.
std::optional<remote_switches> decode_remote_config(const nlohmann::json& data);

/// Lets the maker switch the rate dialog and the more-games button, for this run only.
class remote_config {
 public:
  explicit remote_config(context& game);

  std::string get_url() const;
  /// Sends the request, in place of one that is still pending.
  void get_config();
  /// Applies a reply and announces it.
  void parse_config(const nlohmann::json& data);
  void cancel_request() { download_request_.cancel(); }

 private:
  void on_config_request(const http_response& response);
  void notify(std::string status);

  context& game_;
  scope tasks_;
  slot download_request_;
};

}  // namespace zumbelo
