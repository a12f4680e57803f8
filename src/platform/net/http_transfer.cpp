/*
 * Runs one web request through curl's multi interface. The constructor either queues the easy
 * handle or fails the transfer on the spot; as the multi handle runs, curl feeds `receive`, and
 * `collect_results` then passes the outcome to `finish`. Success and failure both end with `done_`
 * set, and a failure leaves an error and no body.
 */
#include "platform/net/http_transfer.hpp"

#include "platform/ascii.hpp"

namespace zumbelo {
namespace {

constexpr const char* web_protocols = "http,https";
constexpr long most_redirects = 5;

// Blanks alone are replaced: "a b" becomes "a%20b", and a "%20" already there stays as it is.
// `response_.url` keeps the unescaped text.
std::string escape_blanks(const std::string& url) {
  std::string escaped;
  for (const char c : url) escaped += c == ' ' ? "%20" : std::string(1, c);
  return escaped;
}

bool is_under_invalid(CURLU* address) {
  char* part = nullptr;
  if (curl_url_get(address, CURLUPART_HOST, &part, 0) != CURLUE_OK) return false;
  // The dot put in front lets the bare host "invalid" match while "notinvalid" does not; the
  // second ending covers a host written with the root's dot.
  const std::string host = "." + to_lower(part);
  curl_free(part);
  return host.ends_with(".invalid") || host.ends_with(".invalid.");
}

}  // namespace

http_transfer::http_transfer(CURLM* multi, const std::string& url, const http_limits& limits,
                             const std::optional<std::string>& ca_file)
    : multi_(multi), size_limit_(limits.size), response_{.url = url} {
  // The game writes query values as they are, blanks included.
  if (curl_url_set(address_.get(), CURLUPART_URL, escape_blanks(url).c_str(), 0) != CURLUE_OK) {
    fail("Not a web address");
  } else if (is_under_invalid(address_.get())) {
    fail("No such host");
  } else {
    configure(limits, ca_file);
    if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) fail("Cannot start the request");
  }
}

// The easy handle must leave the multi handle before `easy_` is cleaned up, which happens after
// this body.
http_transfer::~http_transfer() {
  curl_multi_remove_handle(multi_, easy_.get());
}

void http_transfer::configure(const http_limits& limits,
                              const std::optional<std::string>& ca_file) {
  CURL* easy = easy_.get();
  curl_easy_setopt(easy, CURLOPT_CURLU, address_.get());
  // `collect_results` gets back to this object through this pointer, so the object must stay at
  // its address.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, web_protocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, web_protocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, most_redirects);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Cancelling must not wait for a slow name look-up on the game's thread.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  if (ca_file) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, ca_file->c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
}

std::size_t http_transfer::receive(char* data, std::size_t size, std::size_t count,
                                   void* transfer) {
  auto& self = *static_cast<http_transfer*>(transfer);
  // A body of exactly the limit passes: at a limit of 10 with 6 held, 4 more are taken, while 5
  // end the transfer with CURLE_WRITE_ERROR.
  if (self.response_.body.size() + size * count > self.size_limit_) return CURL_WRITEFUNC_ERROR;
  self.response_.body.append(data, size * count);
  return size * count;
}

void http_transfer::collect_results(CURLM* multi) {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<http_transfer*>(transfer)->finish(message->data.result);
  }
}

void http_transfer::finish(CURLcode result) {
  if (result != CURLE_OK) {
    fail(result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result));
    return;
  }
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);

  // After redirects only the final reply's headers count.
  constexpr int last_reply = -1;
  curl_header* header = nullptr;
  while ((header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, last_reply, header))) {
    // A name that comes twice keeps its later value.
    response_.headers[to_lower(header->name)] = header->value;
  }
  done_ = true;
}

void http_transfer::fail(std::string reason) {
  response_.error = std::move(reason);
  response_.body.clear();
  done_ = true;
}

}  // namespace zumbelo
