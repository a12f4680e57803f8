#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_response.hpp"
#include "platform/time/scope.hpp"

namespace zumbelo {

struct http_limits {
  /// For the whole request, in real time.
  std::chrono::milliseconds timeout = 30s;
  /// Bytes of one reply's body.
  std::size_t size = std::size_t{16} << 20;
};

using http_listener = std::function<void(const http_response&)>;
/// Looks at a complete download, body and all, and says whether it may become the file.
using download_check = std::function<bool(const http_response&)>;

/// Web requests that never block. Only http and https are spoken, also after a redirect, and
/// certificates are verified. A listener is called once, at the start of a later frame, unless the
/// request has been cancelled or its owner has ended.
class http_client {
 public:
  explicit http_client(runtime& platform);
  ~http_client();

  handle get(scope& owner, const std::string& url, http_listener listener = {});

  /// Stores the reply as the document `name`, but only one of status 200 that is complete and
  /// passes `accept`; the response's `saved` tells. Otherwise a file of that name stays as it was.
  handle download(scope& owner, const std::string& url, const std::string& name,
                  http_listener listener, download_check accept = {});

  /// The requests that have not been answered yet.
  int pending() const;
  /// Sleeps until there is news from the network, for at most that long.
  void wait(std::chrono::milliseconds longest);
  /// Moves the transfers on and calls the listeners of those that are over; once a frame.
  void deliver();

  /// For requests from now on.
  http_limits limits;

 private:
  struct connections;
  struct request;

  handle start(scope& owner, const std::string& url,
               std::function<void(const std::shared_ptr<request>&)> finish);
  void store(const std::shared_ptr<request>& done, const std::string& name, http_listener listener);

  runtime& platform_;
  std::unique_ptr<connections> connections_;
  std::vector<std::shared_ptr<request>> requests_;
};

}  // namespace zumbelo
