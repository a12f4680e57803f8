// A level file as the race reads it: whatever it holds, reading either fails plainly or gives a
// track that is written and read again.
#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"
#include "fuzz_input.hpp"
#include "race/levels/level_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zumbelo;
  const auto document = parse_json(as_text(data, size));
  if (!document) return 0;
  level_file track;
  try {
    track = decode_level(*document);
  } catch (const bad_level_file&) {
    return 0;
  }
  const nlohmann::json written = encode_level(track);
  const auto again = parse_json(json_text(written));
  FUZZ_CHECK(again);
  FUZZ_CHECK(decode_level(*again).size() == track.size());
  FUZZ_CHECK(encode_level(decode_level(*again)).size() == written.size());
  return 0;
}
