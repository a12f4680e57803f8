#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/runtime.hpp"

namespace zumbelo {

/// What the game did to the world outside: sounds, requests, plugin calls and the like. Kept only
/// without a window, where a test or `zumbelo-drive` reads it.
class journal {
 public:
  explicit journal(runtime& platform);
  ~journal();

  /// Adds `fields`, an object, together with `kind` and the game time `ms`.
  void record(std::string_view kind, nlohmann::json fields);

  /// Reports a resource that could not be loaded, in the log as well.
  void missing(std::string_view file);

  /// The array of entries since the last call.
  nlohmann::json take();

 private:
  runtime& platform_;
  std::unique_ptr<nlohmann::json> entries_;
};

}  // namespace zumbelo
