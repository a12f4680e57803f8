/*
 * Reads and writes the game's files by names relative to one of two directories. Each name passes
 * through `path`, which refuses those that would lead outside, before it reaches the system.
 * Writes go to a draft that is then renamed over the document, either at once or as a job on the
 * writer's thread. Methods that look at, remove or rename a document first call `settle`, so that
 * they do not overtake a write still queued under that name.
 */
#include "platform/device/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/device/file_writer.hpp"
#include "platform/device/log.hpp"

namespace zumbelo {
namespace {

namespace fs = std::filesystem;

// 32 MiB, or 33554432 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t largest_file_bytes = 32 << 20;
constexpr std::size_t longest_plain_name = 128;

bool write_all(int file, std::string_view content) {
  while (!content.empty()) {
    // A write may take only part of the content: if 4096 of 10000 bytes go, the loop goes on with
    // the other 5904. An interrupted call is repeated, and a result of zero counts as failure so
    // that the loop cannot spin for ever.
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool write_and_flush(const std::string& path, std::string_view content) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return false;
  const bool flushed = write_all(file, content) && ::fsync(file) == 0;
  // `close` stands first so that it runs even after a failed flush; the other way round, the
  // descriptor would leak.
  return ::close(file) == 0 && flushed;
}

}  // namespace

files::files(const runtime_options& options, file_writer* writer)
    : documents_(options.documents_directory),
      resources_(options.resource_directory),
      writer_(writer) {
  std::error_code error;
  fs::create_directories(documents_, error);
  if (error) {
    throw std::runtime_error("cannot make the documents directory " + documents_ + ": " +
                             error.message());
  }
}

std::optional<std::string> files::path(std::string_view name, directory where) const {
  const fs::path relative(name);
  // Compares whole parts of the path, so "a..b" is allowed and "saves/../x" is not.
  const bool steps_up =
      std::ranges::any_of(relative, [](const auto& part) { return part == ".."; });
  // A NUL would cut the name short in the system calls, and joining an absolute path would discard
  // the directory in front.
  if (name.empty() || name.find('\0') != name.npos || relative.is_absolute() || steps_up) return {};
  return (where == directory::documents ? documents_ : resources_) / relative;
}

bool files::exists(std::string_view name, directory where) const {
  settle(name, where);
  const auto full = path(name, where);
  std::error_code ignored;
  return full && fs::is_regular_file(*full, ignored) && ::access(full->c_str(), R_OK) == 0;
}

std::optional<std::string> files::read(std::string_view name, directory where) const {
  settle(name, where);
  const auto full = path(name, where);
  if (!full) return {};
  std::error_code error;
  const std::uintmax_t size = fs::file_size(*full, error);
  if (error || size > largest_file_bytes) return {};

  std::string content(size, '\0');
  std::ifstream file(*full, std::ios::binary);
  // Fails when the file has become shorter since it was measured. An empty file gives an empty
  // string, not an absent one.
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) return {};
  return content;
}

bool files::write(std::string_view name, std::string_view content) const {
  const auto full = path(name);
  if (!full) return false;
  // No plain file name holds a "~", so the draft cannot collide with a download.
  const std::string draft = *full + "~";
  // The draft is flushed before the rename, so the name never points to content that is only half
  // written. Both lie in the same folder, where a rename replaces the old file in one step.
  if (write_and_flush(draft, content) && ::rename(draft.c_str(), full->c_str()) == 0) return true;
  ::unlink(draft.c_str());
  return false;
}

bool files::write_later(std::string_view name, std::string content) const {
  if (!writer_ || !writer_->writes_behind()) return write(name, content);
  // Checked here because the caller can still be told; once the job runs, a failure reaches only
  // the log.
  if (!path(name)) return false;
  // The job owns copies of the name and content but only points to this object, which must
  // therefore outlive the writer's queue.
  writer_->put(std::string(name), [this, name = std::string(name), content = std::move(content)] {
    if (!write(name, content)) log_line("Cannot write " + name);
  });
  return true;
}

bool files::remove(std::string_view name) const {
  // Otherwise a waiting write would bring the file back after its removal.
  settle(name, directory::documents);
  const auto full = path(name);
  return full && ::unlink(full->c_str()) == 0;
}

bool files::rename(std::string_view from, std::string_view to) const {
  settle(from, directory::documents);
  // A write still waiting for the target would later replace the file that was moved there.
  settle(to, directory::documents);
  const auto source = path(from);
  const auto target = path(to);
  return source && target && ::rename(source->c_str(), target->c_str()) == 0;
}

bool files::make_directory(std::string_view name) const {
  const auto full = path(name);
  if (!full) return false;
  std::error_code ignored;
  fs::create_directories(*full, ignored);
  // Asks for the outcome, since `create_directories` also returns false for a folder that was
  // there before.
  return fs::is_directory(*full, ignored);
}

void files::settle(std::string_view name, directory where) const {
  // Resources are never written, so they need no wait.
  if (writer_ && where == directory::documents) writer_->wait_for(name);
}

bool is_plain_file_name(std::string_view name) {
  // Without "/" a name cannot lead into another folder, and the ban on a leading dot rules out "."
  // and "..".
  constexpr std::string_view allowed =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-@";
  return !name.empty() && name.size() <= longest_plain_name && name.front() != '.' &&
         name.find_first_not_of(allowed) == name.npos;
}

std::string resources_beside_program() {
  // On Linux this link names the running program, so the result does not depend on the working
  // directory. It throws when the link cannot be read.
  return fs::read_symlink("/proc/self/exe").parent_path() / "resources";
}

}  // namespace zumbelo
