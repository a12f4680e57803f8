#pragma once

namespace zumbelo {

class runtime;

/// Steps and draws in real time until the application ends; answers its exit code.
int run_in_window(runtime& platform);

}  // namespace zumbelo
