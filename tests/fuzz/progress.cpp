// The progress file: a row of Base64 and JSON, or the whole database file. A decoded row is saved
// in a form that decodes to itself.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "core/progress/progress_store.hpp"
#include "core/progress/stats_json.hpp"
#include "core/storage/json_fields.hpp"
#include "fuzz_input.hpp"
#include "platform/device/temporary_directory.hpp"
#include "platform/net/base64.hpp"

namespace zumbelo {
namespace {

// Each stage runs only if the one before it succeeded, so a row that fails at any of them is
// simply ignored.
void read_row(std::string_view row) {
  const auto text = base64_decode(row);
  const auto document = text ? parse_json(*text) : std::nullopt;
  const auto stats = document ? decode_stats(*document) : std::nullopt;
  if (!stats) return;
  const nlohmann::json saved = encode_stats(*stats);
  // value() throws if the fresh Base64 cannot be decoded, which ends the run just as a failed
  // check does.
  const auto again = decode_stats(
      parse_json(base64_decode(base64_encode(json_text(saved))).value()).value_or(nullptr));
  FUZZ_CHECK(again && encode_stats(*again) == saved);
}

void read_database(std::string_view file) {
  static const temporary_directory documents;
  // The folder is shared by all inputs, so it is emptied to keep one input's files from reaching
  // the next.
  std::filesystem::remove_all(documents.path());
  std::filesystem::create_directories(documents.path());
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the store opens it.
  std::ofstream(documents / "car_stats.db", std::ios::binary).write(file.data(), std::ssize(file));
  progress_store store(documents.path());
  store.load();
  store.data.coins = 5;
  store.save();
}

}  // namespace
}  // namespace zumbelo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zumbelo;
  // An odd first byte picks the database: A is 65, and 65 % 2 is 1. Empty input goes to the row
  // reader.
  const auto [reader, input] = choose(as_text(data, size), 2);
  if (reader == 0) {
    read_row(input);
  } else {
    read_database(input);
  }
  return 0;
}
