// The text-record files: what is read is written so that it reads back the same.
#include "core/storage/text_records.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zumbelo;
  const text_records read = decode_records(as_text(data, size));
  FUZZ_CHECK(decode_records(encode_records(read)) == read);
  return 0;
}
