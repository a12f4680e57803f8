/*
 * Gathers events as objects in one JSON array until a caller takes the lot and leaves an empty
 * array behind.
 */
#include "platform/device/journal.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/device/log.hpp"

namespace zumbelo {

using nlohmann::json;

journal::journal(runtime& platform)
    : platform_(platform), entries_(std::make_unique<json>(json::value_t::array)) {}

journal::~journal() = default;

void journal::record(std::string_view kind, json fields) {
  // Outside a headless run nothing is stored, so `take` then answers an empty array.
  if (!platform_.options().headless) return;
  // `kind` and `ms` replace any entries of those names in `fields`.
  fields["kind"] = kind;
  fields["ms"] = std::llround(platform_.time().count());
  entries_->push_back(std::move(fields));
}

void journal::missing(std::string_view file) {
  log_line("Missing resource: " + std::string(file));
  record("missing", {{"file", file}});
}

json journal::take() {
  return std::exchange(*entries_, json::array());
}

}  // namespace zumbelo
