/*
 * Holds a table of ways to spoil a saved file, each a name and a function that changes the file in
 * place. Some cut or stretch the raw bytes; the others go through rewrite(), which hands the
 * content to a function and writes back what that returns. JSON values are changed leaf by leaf,
 * so that the document still parses and keeps its keys.
 */
#include "play/damage.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/progress/progress_database.hpp"
#include "platform/net/base64.hpp"

namespace zumbelo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using text_change = std::function<std::string(const std::string&)>;

/// Of the progress store it is the document in its row that is changed.
void rewrite(const fs::path& file, const text_change& change) {
  // The document is decoded, changed and encoded again, so the database itself stays readable and
  // the damage reaches whatever reads the document.
  if (file.extension() == ".db") {
    progress_database database(file, {});
    std::string document;
    database.find_row([&](std::string_view row) {
      document = base64_decode(row).value();
      return true;
    });
    database.update_newest_row(base64_encode(change(document)));
    return;
  }
  // The whole content is read before the file is opened for writing, which empties it.
  std::ifstream original(file, std::ios::binary);
  const std::string changed = change({std::istreambuf_iterator<char>(original), {}});
  std::ofstream(file, std::ios::binary) << changed;
}

void change_leaves(json& value, json (*change)(const json&)) {
  if (!value.is_structured()) {
    value = change(value);
    return;
  }
  for (json& part : value) change_leaves(part, change);
}

/// Changes every value of a JSON document; any other file gets `otherwise` for its content.
void rewrite_values(const fs::path& file, json (*change)(const json&),
                    const text_change& otherwise) {
  rewrite(file, [&](const std::string& content) {
    // With exceptions off, content that is not JSON gives a discarded value instead of throwing.
    json document = json::parse(content, nullptr, false);
    if (document.is_discarded()) return otherwise(content);
    change_leaves(document, change);
    return document.dump();
  });
}

// {"a": 1, "b": ["x"]} becomes {"a": "seven", "b": [-7]}.
void give_wrong_types(const fs::path& file) {
  rewrite_values(
      file, [](const json& value) { return value.is_string() ? json(-7) : json("seven"); },
      [](const std::string&) { return R"({"width": "wide"})"; });
}

// Sizes and counts lie in a file's header, just behind its signature.
void give_huge_values(const fs::path& file) {
  // 1e300 fits no integer type. In a file that is not JSON, bytes 16 to 47 become nines; replace
  // throws when there are fewer than 16 bytes.
  rewrite_values(
      file, [](const json& value) { return value.is_number() ? json(1e300) : value; },
      [](std::string content) { return content.replace(16, 32, 32, '9'); });
}

}  // namespace

const std::array<damage, 6> damages{{
    {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
    {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"wrong types", give_wrong_types},
    {"huge values", give_huge_values},
    {"nested without end",
     [](const fs::path& file) {
       // This is valid JSON, 200,000 arrays deep, so a reader that calls itself for each level may
       // run out of stack.
       rewrite(file, [](auto&) { return std::string(200'000, '[') + std::string(200'000, ']'); });
     }},
    {"a gigabyte long", [](const fs::path& file) { fs::resize_file(file, 1 << 30); }},
}};

}  // namespace zumbelo
