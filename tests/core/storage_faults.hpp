#pragma once

#include <sys/resource.h>

#include <functional>

namespace zumbelo {

/// While one exists, no file can take more than a few bytes.
class full_disk {
 public:
  full_disk();
  full_disk(const full_disk&) = delete;
  full_disk& operator=(const full_disk&) = delete;
  ~full_disk();

 private:
  rlimit usual_limit_{};
  void (*usual_handler_)(int);
};

/// Kills, 200 times over, a process that saves numbered states one after another. Each time `load`
/// must find the last state that was reported saved, or the next one.
void expect_kills_leave_a_whole_state(const std::function<bool(int)>& save,
                                      const std::function<int()>& load);

}  // namespace zumbelo
