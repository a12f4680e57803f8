#include "lib_ads/house/ad_server.hpp"

#include "core/context.hpp"
#include "lib_ads/numeric_text.hpp"
#include "platform/device/device.hpp"
#include "platform/net/aes.hpp"
#include "platform/net/base64.hpp"
#include "platform/net/http_response.hpp"

namespace zumbelo {
namespace {

constexpr const char* nil_uuid = "00000000-0000-0000-0000-000000000000";

extent size_for_ads(const context& game) {
  const bool landscape = game.tarvik_settings.orientation == screen_orientation::landscape;
  return {game.edges().width(),
          (landscape ? game.edges() : game.platform.screen().safe_area()).height()};
}

}  // namespace

ad_server::ad_server(const context& game, const std::optional<std::string>& adid)
    : endpoint(game.tarvik_settings.network_mode + game.tarvik_settings.ad_host + "/tarvik_xp.php"),
      screen_size(size_for_ads(game)),
      size_suffix(game.utils.getSuffix().suffix),
      ADID(adid.value_or(nil_uuid)),
      AAID(identifier_for("")),
      ASKU(identifier_for(game.tarvik_settings.sku)),
      game_(game) {}

std::string ad_server::identifier_for(std::string_view sku) const {
  return base64_encode(aes_256_cbc_encrypt(ADID + std::string(sku), ADID));
}

std::string ad_server::decrypted_AAID() const {
  const auto cipher = base64_decode(AAID);
  return cipher ? aes_256_cbc_decrypt(*cipher, ADID).value_or("") : "";
}

std::string ad_server::referrer_url() const {
  return endpoint + "?ref=ref&asku=" + ASKU;
}

std::string ad_server::request_url(std::string_view app_id) const {
  const settings& build = game_.tarvik_settings;
  const device& handset = game_.platform.device();
  std::string url = fmt::format(
      "{}?o={}&s={}&aaid={}&w={}&h={}&a={}&q={}&app_version={}&app_version_string={}&build={}",
      endpoint, to_string(build.orientation), to_string(build.targetPlatform), AAID,
      number_text(screen_size.width), number_text(screen_size.height), app_id, size_suffix,
      build.app_version, handset.app_version(), device::build_number());
  if (const auto level = handset.api_level()) url += fmt::format("&api={}", *level);
  return url;
}

bool ad_server::is_accepted(const http_response& response) {
  return !response.is_error() && (response.status == 200 || response.status == 304);
}

}  // namespace zumbelo
