#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace zumbelo {

class runtime;

inline constexpr const char* native_library_name = "tarvikLib";

/// The maker's native library: one entry a network, each taking a command and its arguments.
class native_library {
 public:
  explicit native_library(runtime& owner_platform) : platform(owner_platform) {}
  virtual ~native_library() = default;

  /// `args` is an array that starts with the command.
  virtual nlohmann::json send(const std::string& entry, const nlohmann::json& args);

 protected:
  runtime& platform;
};

}  // namespace zumbelo
