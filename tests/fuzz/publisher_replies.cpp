// The publisher's services: the privacy reply, the remote configuration and the cross-promotion
// list, which is stored and must read back with every game it kept.
#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"
#include "fuzz_input.hpp"
#include "services/crosspromo/promo_list.hpp"
#include "services/notice/lib_gdpr_notice.hpp"
#include "services/notice/notice_banner.hpp"
#include "services/remote_config.hpp"

namespace zumbelo {
namespace {

// Follows a reply into storage and back: decoded from the web form, encoded as the stored list,
// turned into text, parsed and decoded again.
void read_promo_list(const nlohmann::json& reply) {
  const auto games = decode_games(field(reply, "games"));
  if (!games) return;
  const promo_list list{.games = *games, .from_web = true};
  const auto stored = parse_json(json_text(encode_stored_list(list)));
  FUZZ_CHECK(stored);
  const promo_list back = decode_stored_list(*stored);
  // The sizes must match before the loop below may index both lists.
  FUZZ_CHECK(back.games.size() == list.games.size() && back.from_web);
  for (std::size_t i = 0; i < back.games.size(); ++i) {
    FUZZ_CHECK(back.games[i].app_id == list.games[i].app_id);
    FUZZ_CHECK(back.games[i].icon_file("-hd") == list.games[i].icon_file("-hd"));
  }
}

}  // namespace
}  // namespace zumbelo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zumbelo;
  // The first byte modulo 4 picks the reader, so 6 leads to the promo list.
  const auto [reader, input] = choose(as_text(data, size), 4);
  // Input that does not parse still reaches the reader, as a JSON null.
  const nlohmann::json reply = parse_json(input).value_or(nullptr);
  switch (reader) {
    case 0:
      if (const auto notice = decode_notice(reply)) {
        FUZZ_CHECK(std::isfinite(notice->close_time.count()) && std::isfinite(notice->y_offset));
      }
      break;
    case 1:
      // The result is dropped, so only a crash or an escaping exception counts here.
      decode_remote_config(reply);
      break;
    case 2:
      read_promo_list(reply);
      break;
    default:
      // Unlike the case above, the input is taken as the stored list itself, so it can hold what
      // encode_stored_list would not write.
      decode_stored_list(reply);
      break;
  }
  return 0;
}
