#pragma once

#include <string>
#include <string_view>

#include "core/by_id.hpp"
#include "core/languages/language_table.hpp"

namespace zumbelo {

/// The flag that stands for a language.
struct language_icon {
  std::string image;
  float width = 22;
  float height = 16;
};

/// A language the game knows of; only those that have been translated can be chosen.
struct language_definition {
  int index;
  const language_table* texts;  ///< Null while there is no translation.
  std::string_view name_english;
  std::string_view code;
  bool locale_identifier;  ///< `code` holds a region too, and must match the whole locale.
  std::string_view name;
  std::string_view file;
  std::string_view flag;
  std::string_view csv_tag;

  bool disabled() const { return texts == nullptr; }
  language_icon icon() const { return {.image = "languages/icons/" + std::string(flag)}; }
};

inline constexpr int language_count = 27;

extern const by_id<language_definition, language_count> def_languages;

}  // namespace zumbelo
