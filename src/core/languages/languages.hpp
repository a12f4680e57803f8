#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/languages/def_languages.hpp"

namespace zumbelo {

struct context;

/// `set_language` has loaded a table; reminders that are already scheduled are in the old language.
struct language_set_event {};

struct looked_up_text {
  /// Formatted with the arguments; empty when there is no such entry.
  std::string text;
  /// As it stands in the table; null when there is none.
  const char* entry = nullptr;
};

/// Chooses the language, loads it into `curr_lang` and looks texts up. A language is named by its
/// index in `def_languages`.
class languages {
 public:
  explicit languages(context& game) : game_(game) {}

  int default_language() const;
  bool is_language_enabled(int index) const;
  std::vector<language_definition> get_active_languages() const;
  int get_selected_language() const;
  /// The default, unless the edition follows the device and has the device's language.
  int get_device_language();

  /// Loads the requested language if it is enabled, else the session's, else the device's.
  void set_language(std::optional<int> request = {});

  /// Loads a language first when none is loaded.
  looked_up_text get_text(std::string_view key, std::string_view group = {},
                          const std::vector<std::string>& arguments = {});
  /// For a numbered entry: `get_text(3, "notifications")`.
  looked_up_text get_text(int number, std::string_view group,
                          const std::vector<std::string>& arguments = {});

 private:
  context& game_;
};

}  // namespace zumbelo
