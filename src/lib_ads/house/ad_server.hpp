#pragma once

#include <optional>
#include <string>

#include "platform/units.hpp"

namespace zumbelo {

struct context;
struct http_response;

inline constexpr std::string_view house_ads_tag = "LIB_ADS_TARVIK";

/// The maker's ad server and how this installation is known to it, fixed for the run.
class ad_server {
 public:
  /// Without an advertising id, the nil UUID stands in.
  ad_server(const context& game, const std::optional<std::string>& adid);

  /// The advertising id joined to an app's package id, in a form that reveals neither.
  std::string identifier_for(std::string_view sku) const;
  /// `AAID` read back with its key, which gives the advertising id again when all went right.
  std::string decrypted_AAID() const;

  std::string referrer_url() const;
  /// What every request about an ad starts with.
  std::string request_url(std::string_view app_id) const;

  static bool is_accepted(const http_response& response);

  const std::string endpoint;
  /// The size that ads are asked for and laid out in.
  const extent screen_size;
  const std::string size_suffix;
  const std::string ADID;
  const std::string AAID;
  const std::string ASKU;

 private:
  const context& game_;
};

}  // namespace zumbelo
