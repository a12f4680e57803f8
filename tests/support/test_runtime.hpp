#pragma once

#include <cmath>

#include "platform/device/files.hpp"
#include "platform/device/temporary_directory.hpp"
#include "platform/runtime.hpp"

namespace zumbelo {

/// Options for a platform without a window, with the real resources and a fixed date.
inline runtime_options test_options(const temporary_directory& documents) {
  return {.resource_directory = resources_beside_program(),
          .documents_directory = documents.path(),
          .clock = 1'800'000'000};
}

/// Runs the frames of that much game time.
inline void run_for(runtime& platform, milliseconds time) {
  for (auto frames = std::lround(time / frame_time); frames > 0; --frames) platform.step();
}

/// A bare platform over an empty documents directory.
struct test_runtime {
  temporary_directory documents;
  runtime platform{test_options(documents)};
};

}  // namespace zumbelo
