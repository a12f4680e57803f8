#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zumbelo {

/// A real web server on a free port of 127.0.0.1. Paths without a reply answer 404.
class loopback_server {
 public:
  enum class security {
    plain,
    /// With a fresh certificate, trusted through `ca_file`.
    tls,
    /// The same, but made out to a different name.
    tls_for_another_host
  };

  struct request {
    std::string path;
    /// The path and the query as they were sent.
    std::string target;
    std::map<std::string, std::string> query;
  };

  struct reply {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    std::map<std::string, std::string> headers;
    /// Hangs up halfway through the body.
    bool cut_short = false;
    /// Never answers.
    bool stall = false;
  };

  explicit loopback_server(security mode = security::plain);
  ~loopback_server();

  /// Answers every GET of `path` like this from now on.
  void serve(const std::string& path, reply answer);
  /// The same with a reply made for each request, on one of the server's threads.
  void serve_with(const std::string& path, std::function<reply(const request&)> answer);

  /// "127.0.0.1:port", as the host settings take it.
  std::string host() const;
  std::string url(const std::string& path) const;
  /// The certificate that a client must trust to talk to a TLS server.
  std::string ca_file() const;
  /// Everything that was asked for so far, in order.
  std::vector<request> requests() const;

 private:
  struct parts;
  std::unique_ptr<parts> parts_;
};

}  // namespace zumbelo
