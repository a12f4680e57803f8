#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/net/http_client.hpp"

namespace zumbelo {

/// One GET inside a curl multi handle; destroying it breaks the transfer off.
class http_transfer {
 public:
  http_transfer(CURLM* multi, const std::string& url, const http_limits& limits,
                const std::optional<std::string>& ca_file);
  ~http_transfer();
  http_transfer(const http_transfer&) = delete;
  http_transfer& operator=(const http_transfer&) = delete;

  /// Hands each transfer of `multi` that has ended its result.
  static void collect_results(CURLM* multi);

  bool is_done() const { return done_; }
  http_response& response() { return response_; }

 private:
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);

  void configure(const http_limits& limits, const std::optional<std::string>& ca_file);
  void finish(CURLcode result);
  void fail(std::string reason);

  CURLM* multi_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> address_{curl_url(), curl_url_cleanup};
  std::size_t size_limit_;
  http_response response_;
  bool done_ = false;
};

}  // namespace zumbelo
