#pragma once

#include <filesystem>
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
    tls,                  ///< With a fresh certificate, trusted through `ca_file`.
    tls_for_another_host  ///< The same, but made out to a different name.
  };

  struct request {
    std::string path;
    std::string target;  ///< The path and the query as they were sent.
    std::map<std::string, std::string> query;
  };

  struct reply {
    int status = 200;
    std::string body{};
    std::string content_type = "application/json";
    std::map<std::string, std::string> headers{};
    bool cut_short = false;  ///< Hangs up halfway through the body.
    bool stall = false;      ///< Never answers.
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
  std::filesystem::path ca_file() const;
  /// Everything that was asked for so far, in order.
  std::vector<request> requests() const;

 private:
  struct parts;
  std::unique_ptr<parts> parts_;
};

}  // namespace zumbelo
