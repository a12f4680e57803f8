// The advertising documents: the ads settings for every store, a house ad's template and record,
// and the mediation's state file. A valid settings document stays valid once its priorities are
// made numbers; the state file reads back as it was written.
#include <nlohmann/json.hpp>

#include <cmath>

#include "core/settings/make_settings.hpp"
#include "core/storage/json_fields.hpp"
#include "fuzz_input.hpp"
#include "lib_ads/documents/lib_ads_data.hpp"
#include "lib_ads/documents/lib_ads_settings.hpp"
#include "lib_ads/house/ad_template.hpp"
#include "lib_ads/house/creative_record.hpp"
#include "lib_ads/house/template_fields.hpp"

namespace zumbelo {
namespace {

void read_ads_settings(nlohmann::json document) {
  static const settings builds[]{make_settings({.store = app_store::play}),
                                 make_settings({.store = app_store::itunes}),
                                 make_settings({.store = app_store::amazon})};
  for (const settings& build : builds) {
    const auto read = read_settings(document, build);
    if (!read) continue;
    nlohmann::json cached = document;
    normalise_priorities(cached, build);
    const auto stored = parse_json(json_text(cached));
    FUZZ_CHECK(stored && read_settings(*stored, build));
  }
}

void read_template(const nlohmann::json& document) {
  const auto layout = decode_template(document, {568, 320});
  if (!layout) return;
  for (const template_item& item : layout->items) {
    FUZZ_CHECK(std::isfinite(item.size.width) && std::isfinite(item.size.height));
    FUZZ_CHECK(item.size.width <= template_distance.most);
  }
}

void read_state(const nlohmann::json& document) {
  const ads_memory memory = decode_ads_memory(document);
  const auto stored = parse_json(json_text(encode_ads_memory(memory)));
  FUZZ_CHECK(stored && decode_ads_memory(*stored) == memory);
}

}  // namespace
}  // namespace zumbelo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zumbelo;
  const auto [reader, input] = choose(as_text(data, size), 4);
  const nlohmann::json document = parse_json(input).value_or(nullptr);
  switch (reader) {
    case 0:
      read_ads_settings(document);
      break;
    case 1:
      read_template(document);
      break;
    case 2:
      decode_creative(document);
      break;
    default:
      read_state(document);
      break;
  }
  return 0;
}
