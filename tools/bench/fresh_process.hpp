#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <type_traits>

namespace zumbelo {

/// Runs `measure` in a child process, where nothing is loaded or warm yet, and answers its result.
template <class Measure>
auto in_fresh_process(Measure measure) {
  decltype(measure()) result{};
  static_assert(std::is_trivially_copyable_v<decltype(result)>);
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");

  const pid_t child = ::fork();
  if (child == 0) {
    result = measure();
    ::_exit(::write(ends[1], &result, sizeof result) == sizeof result ? 0 : 1);
  }
  ::close(ends[1]);
  const bool answered = ::read(ends[0], &result, sizeof result) == sizeof result;
  ::close(ends[0]);
  ::waitpid(child, nullptr, 0);
  if (!answered) throw std::runtime_error("a measuring process failed");
  return result;
}

}  // namespace zumbelo
