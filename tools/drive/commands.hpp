#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace zumbelo {

class driver;

/// Carries out one line, such as "tap 240 160". The answer has `ok`, and on false an `error`.
nlohmann::json run_command(driver& game, const std::string& line);

}  // namespace zumbelo
