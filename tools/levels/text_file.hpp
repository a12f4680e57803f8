#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace zumbelo {

/// Throws `std::runtime_error` when the text has not reached the file.
inline void write_text_file(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file);
  if (!(out << text).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zumbelo
