/*
 * Converts between bytes and Base64 with OpenSSL's block functions, adding the checks and the
 * trimming of padding that the decoder leaves to its caller.
 */
#include "platform/net/base64.hpp"

#include <openssl/evp.h>

#include <cctype>
#include <vector>

namespace zumbelo {

std::string base64_encode(std::string_view bytes) {
  const std::vector<unsigned char> input(bytes.begin(), bytes.end());
  // Each started group of 3 bytes takes 4 characters, and the encoder ends with a zero byte: 5
  // bytes need 8 + 1.
  std::vector<unsigned char> text((input.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), input.data(), static_cast<int>(input.size()));
  return {text.begin(), text.begin() + length};
}

std::optional<std::string> base64_decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c) != 0; });
  if (digits.empty()) return std::string();

  // OpenSSL reads "=" as a zero wherever it stands, and leaves the padding in its result.
  const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // An "=" before the final padding is refused; without any, find gives npos, which passes.
  if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding) return std::nullopt;

  const std::vector<unsigned char> input(digits.begin(), digits.end());
  std::vector<unsigned char> bytes(input.size() / 4 * 3);
  const int length = EVP_DecodeBlock(bytes.data(), input.data(), static_cast<int>(input.size()));
  if (length != static_cast<int>(bytes.size())) return std::nullopt;
  // "TQ==" decodes to 3 bytes, of which the 2 for padding go.
  bytes.resize(bytes.size() - padding);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace zumbelo
