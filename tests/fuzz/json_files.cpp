// Every JSON file of the documents folder, and the session in particular: what parses is written
// and parsed back unchanged.
#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"
#include "core/storage/session.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zumbelo;
  const auto document = parse_json(as_text(data, size));
  if (!document) return 0;
  const auto again = parse_json(json_text(*document));
  FUZZ_CHECK(again && *again == *document);

  const auto session = decode_session(*document);
  if (!session) return 0;
  const auto stored = parse_json(json_text(encode_session(*session)));
  FUZZ_CHECK(stored && decode_session(*stored) == session);
  return 0;
}
