#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime_options.hpp"

namespace zumbelo {

class file_writer;

enum class directory {
  /// The player's own, writable.
  documents,
  /// Shipped with the game, read only.
  resource,
};

/// The game's two directories. No name reaches outside them.
class files {
 public:
  /// Makes the documents directory; throws `std::runtime_error` when it cannot. With a `writer`,
  /// `write_later` hands documents to it, and a name that it still holds is waited for.
  explicit files(const runtime_options& options, file_writer* writer = nullptr);

  /// Absent for a name that is empty, absolute or steps up with "..".
  std::optional<std::string> path(std::string_view name,
                                  directory where = directory::documents) const;

  /// True when the name is a file that can be read.
  bool exists(std::string_view name, directory where = directory::documents) const;

  /// Absent when the file cannot be read or is far larger than any that the game writes.
  std::optional<std::string> read(std::string_view name,
                                  directory where = directory::documents) const;

  /// Replaces a document whole: after a failure or a crash, the previous one is still there.
  bool write(std::string_view name, std::string_view content) const;
  /// As `write`, but on the writer's thread. True once it is handed over; a failure is logged, and
  /// leaves the previous file.
  bool write_later(std::string_view name, std::string content) const;

  bool remove(std::string_view name) const;
  bool rename(std::string_view from, std::string_view to) const;
  /// True when the folder exists afterwards.
  bool make_directory(std::string_view name) const;

 private:
  /// Until a write of the name that was handed over has ended.
  void settle(std::string_view name, directory where) const;

  std::string documents_;
  std::string resources_;
  file_writer* writer_;
};

/// Letters, digits and "._-@" only, with no dot in front: a name that is safe to take from outside.
bool is_plain_file_name(std::string_view name);

/// The folder "resources" beside the running program.
std::string resources_beside_program();

}  // namespace zumbelo
