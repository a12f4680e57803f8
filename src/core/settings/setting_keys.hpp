#pragma once

#include <stdexcept>
#include <string>

namespace zumbelo {

struct settings;

/// A setting given by name, in place of its built value.
struct setting_override {
  std::string key;
  std::string value;
};

/// There is no such setting, or it cannot hold the value; `what()` says so in one line.
class bad_setting : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// Sets the named setting from text, or throws `bad_setting`. An empty value unsets a setting
/// that may be absent.
void apply_override(settings& target, const setting_override& change);

}  // namespace zumbelo
