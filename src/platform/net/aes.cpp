/*
 * Runs AES-256-CBC through OpenSSL in both directions. Both public functions share run_cipher and
 * differ in how they treat a refusal: encrypting throws, decrypting returns nothing.
 */
#include "platform/net/aes.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zumbelo {
namespace {

// The values are those that EVP_CipherInit_ex takes for its direction argument.
enum class direction { decrypt = 0, encrypt = 1 };

/// The whole text through the cipher; nothing when the cipher refuses it, as it refuses a wrong
/// key or a cut text on the way back by their padding.
std::optional<std::string> run_cipher(direction way, std::string_view data, std::string_view key) {
  std::array<unsigned char, 32> key_bytes{};
  std::copy_n(key.begin(), std::min(key.size(), key_bytes.size()), key_bytes.begin());
  const std::array<unsigned char, 16> iv{};
  const std::vector<unsigned char> input(data.begin(), data.end());
  // Padding adds 1 to 16 bytes, so one spare block is enough: 32 bytes of input become 48.
  std::vector<unsigned char> output(input.size() + iv.size());

  // The context is freed on every way out, the exceptions included.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key_bytes.data(),
                                    iv.data(), static_cast<int>(way)) != 1) {
    throw std::runtime_error("AES-256-CBC is not available");
  }
  int body = 0;
  int tail = 0;
  // The final call writes behind what the update wrote, and must come second because it handles
  // the last, padded block.
  const bool done = EVP_CipherUpdate(context.get(), output.data(), &body, input.data(),
                                     static_cast<int>(input.size())) == 1 &&
                    EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) == 1;
  if (!done) return std::nullopt;
  // Only the bytes written count, not the whole buffer: encrypting 20 bytes gives a body of 16 and
  // a tail of 16.
  return std::string(output.begin(), output.begin() + body + tail);
}

}  // namespace

std::string aes_256_cbc_encrypt(std::string_view data, std::string_view key) {
  auto cipher = run_cipher(direction::encrypt, data, key);
  if (!cipher) throw std::runtime_error("AES-256-CBC is not available");
  return std::move(*cipher);
}

std::optional<std::string> aes_256_cbc_decrypt(std::string_view data, std::string_view key) {
  return run_cipher(direction::decrypt, data, key);
}

}  // namespace zumbelo
