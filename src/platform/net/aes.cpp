#include "platform/net/aes.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zumbelo {

std::string aes_256_cbc_encrypt(std::string_view data, std::string_view key) {
  std::array<unsigned char, 32> key_bytes{};
  std::copy_n(key.begin(), std::min(key.size(), key_bytes.size()), key_bytes.begin());
  const std::array<unsigned char, 16> iv{};
  const std::vector<unsigned char> plain(data.begin(), data.end());
  std::vector<unsigned char> cipher(plain.size() + iv.size());

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int body = 0;
  int tail = 0;
  const bool done =
      context &&
      EVP_EncryptInit(context.get(), EVP_aes_256_cbc(), key_bytes.data(), iv.data()) == 1 &&
      EVP_EncryptUpdate(context.get(), cipher.data(), &body, plain.data(),
                        static_cast<int>(plain.size())) == 1 &&
      EVP_EncryptFinal_ex(context.get(), cipher.data() + body, &tail) == 1;
  if (!done) throw std::runtime_error("AES-256-CBC is not available");
  return {cipher.begin(), cipher.begin() + body + tail};
}

}  // namespace zumbelo
