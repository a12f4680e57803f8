#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zumbelo {

/// How a request ended. A reply with any status counts as an answer, not as an error.
struct http_response {
  /// As it was asked for.
  std::string url;
  /// Why there is no answer; empty when there is one.
  std::string error;
  int status = 0;
  std::string body;
  /// By lower-case name.
  std::map<std::string, std::string> headers;
  /// A download now lies under its name.
  bool saved = false;

  bool is_error() const { return !error.empty(); }
  /// An answer that the server itself calls a success; only such a body may be kept.
  bool is_success() const { return !is_error() && status >= 200 && status < 300; }
  /// A header's value whatever the case of its name; empty when absent.
  std::string header(std::string_view name) const;
};

}  // namespace zumbelo
