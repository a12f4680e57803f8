/*
 * Forwards each command, with its entry and arguments, to the platform's plugins under one fixed
 * library name.
 */
#include "lib_ads/adapter/native_library.hpp"

#include <nlohmann/json.hpp>

#include "platform/device/plugins.hpp"

namespace zumbelo {

nlohmann::json native_library::send(const std::string& entry, const nlohmann::json& args) {
  return platform.plugins().call(native_library_name, entry, args);
}

}  // namespace zumbelo
