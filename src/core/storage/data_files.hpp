#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/device/files.hpp"

namespace zumbelo {

struct context;
struct text_records;

/// JSON files, text-record files and the session. A write that fails answers false and leaves the
/// previous file whole; on the platform's writer it is logged, and the answer is only whether the
/// document could be handed over.
class data_files {
 public:
  explicit data_files(context& game) : game_(game) {}

  /// Throws `std::invalid_argument` for an empty name.
  bool fileExists(std::string_view name, directory where = directory::documents) const;

  bool saveTable(const nlohmann::json& table, std::string_view name) const;
  /// Null when the file is missing or is not JSON, which the readers of `json_fields.hpp` take for
  /// a document without fields.
  nlohmann::json loadTable(std::string_view name, directory where = directory::documents) const;

  bool Save(const text_records& records, std::string_view name = "data.txt") const;
  std::optional<text_records> Load(std::string_view name = "data.txt",
                                   directory where = directory::documents) const;

  /// Reads the session or starts a new one, and stamps the first run.
  void load_session();
  bool saveSession() const;

 private:
  context& game_;
};

}  // namespace zumbelo
