#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zumbelo {

/// Encrypts with AES-256-CBC and PKCS #7 padding. The key is cut or filled with zeros to 32 bytes
/// and the IV is zero, so equal input gives equal output: fit for identifiers, not for secrets.
std::string aes_256_cbc_encrypt(std::string_view data, std::string_view key);

/// Undoes `aes_256_cbc_encrypt` with the same key; nothing when the data was not made with it.
std::optional<std::string> aes_256_cbc_decrypt(std::string_view data, std::string_view key);

}  // namespace zumbelo
