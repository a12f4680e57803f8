/*
 * Ties a folder to an object's lifetime.
 */
#include "platform/device/temporary_directory.hpp"

#include <cstdlib>
#include <filesystem>

namespace zumbelo {

temporary_directory::temporary_directory()
    : path_(std::filesystem::temp_directory_path() / "zumbelo-XXXXXX") {
  // `mkdtemp` fills in the X's in place, giving `path_` its final name.
  if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot make the folder " + path_);
}

temporary_directory::~temporary_directory() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace zumbelo
