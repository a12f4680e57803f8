#pragma once

#include <memory>
#include <string>
#include <utility>

namespace zumbelo {

/// Something that calls back later: a timer, tween, listener or request. The service that runs it
/// holds it, skips it while it is paused, and drops it at a safe moment once it has ended.
class task {
 public:
  virtual ~task() = default;

  bool is_active() const { return active_; }
  bool is_running() const { return active_ && !paused; }
  void cancel() { active_ = false; }

  bool paused = false;
  std::string tag;

 private:
  bool active_ = true;
};

/// Refers to a task without owning it. Every call is harmless when it is empty or the task is over.
class handle {
 public:
  handle() = default;
  explicit handle(std::weak_ptr<task> target) : task_(std::move(target)) {}

  /// True until the task has ended or been cancelled, also while it is paused.
  bool is_active() const;
  explicit operator bool() const { return is_active(); }

  void cancel() const;
  /// True when it was never given a task or has been emptied, not merely because the task ended.
  bool is_empty() const {
    const std::weak_ptr<task> none;
    return !task_.owner_before(none) && !none.owner_before(task_);
  }
  void pause() const { set_paused(true); }
  void resume() const { set_paused(false); }
  void set_paused(bool paused) const;

  /// Names the task for its owner's `cancel_tagged`.
  handle tagged(std::string tag) const;

  std::shared_ptr<task> lock() const { return task_.lock(); }

 private:
  std::weak_ptr<task> task_;
};

/// Room for one task: putting another in, or the end of the slot, cancels the one it held.
class slot : public handle {
 public:
  slot() = default;
  slot(const slot&) = delete;
  slot(slot&& other) noexcept : handle(other.release()) {}
  ~slot() { cancel(); }

  slot& operator=(const slot&) = delete;
  slot& operator=(handle next) {
    cancel();
    handle::operator=(std::move(next));
    return *this;
  }

  /// Cancels the task and empties the slot, as if it had never held one.
  void cancel() { release().cancel(); }

  /// Empties the slot and lets its task run on.
  handle release() { return std::exchange(static_cast<handle&>(*this), {}); }
};

}  // namespace zumbelo
