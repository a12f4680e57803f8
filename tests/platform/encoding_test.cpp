/*
 * Checks base64 in both directions and AES-256-CBC encryption against fixed results, and checks
 * that decoding and decrypting answer nullopt to malformed input. The cipher tests write binary
 * results as base64 to compare them as text.
 */
#include <gtest/gtest.h>

#include "platform/net/aes.hpp"
#include "platform/net/base64.hpp"

namespace zumbelo {
namespace {

TEST(base64, round_trips_every_length_of_padding) {
  const std::pair<std::string, std::string> cases[]{
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xfb\xff\0", 3}, "+/8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(base64_decode(text), bytes);
  }
  // Line breaks are skipped, within the text and at its end.
  EXPECT_EQ(base64_decode("Zm9v\r\nZg==\n"), "foof");
}

TEST(base64, refuses_what_is_not_base64) {
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zm9v", "Zm9*", "Zm9v----"}) {
    EXPECT_EQ(base64_decode(text), std::nullopt) << text;
  }
}

// The expected values come from `openssl enc -aes-256-cbc` with a zero IV.
TEST(aes, cuts_a_long_key_and_fills_a_short_one) {
  EXPECT_EQ(base64_encode(
                aes_256_cbc_encrypt("sixteen bytes ok", "0123456789abcdef0123456789abcdef-cut")),
            "6TiHyVfb/8M/Sy9uDwR3KNjBIJrEJuZrbqJPjlQAPKo=");
  EXPECT_EQ(base64_encode(aes_256_cbc_encrypt("car", "key")), "kRtUPEchYnjvdrt5RhxmJQ==");
}

TEST(aes, decrypts_with_the_same_key_and_refuses_what_it_did_not_encrypt) {
  const std::string key = "123e4567-e89b-42d3-a456-426614174000";
  for (const std::string_view data :
       {"", "car", "sixteen bytes ok", "a text of more than one block"}) {
    EXPECT_EQ(aes_256_cbc_decrypt(aes_256_cbc_encrypt(data, key), key), data) << data;
  }
  const std::string cipher = aes_256_cbc_encrypt("sixteen bytes ok", key);
  // In turn: one block without the padding that follows it, 31 bytes, which is no whole number of
  // blocks, and 3 bytes.
  for (const std::string& spoilt : {cipher.substr(0, 16), cipher.substr(1), std::string("car")}) {
    EXPECT_EQ(aes_256_cbc_decrypt(spoilt, key), std::nullopt);
  }
  // A wrong key can by chance yield valid padding, so nullopt cannot be demanded here, only that
  // the text does not come back.
  EXPECT_NE(aes_256_cbc_decrypt(cipher, "another key"), "sixteen bytes ok");
}

}  // namespace
}  // namespace zumbelo
