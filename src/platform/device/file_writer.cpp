#include "platform/device/file_writer.hpp"

#include <algorithm>
#include <exception>

#include "platform/device/log.hpp"

namespace zumbelo {
namespace {

void run_guarded(const std::function<void()>& job) {
  try {
    job();
  } catch (const std::exception& error) {
    // The thread must live on for the writes behind this one.
    log_line(std::string("A write failed: ") + error.what());
  }
}

}  // namespace

file_writer::~file_writer() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void file_writer::put(std::string key, std::function<void()> job) {
  if (!own_thread_) {
    run_guarded(job);
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    if (!waiting_.empty() && waiting_.back().key == key) waiting_.pop_back();
    waiting_.push_back({std::move(key), std::move(job)});
    // Started with the first write, so that a program that never writes has no thread.
    if (!thread_.joinable()) {
      thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
  }
  changed_.notify_all();
}

void file_writer::report(std::function<void()> callback) {
  const std::lock_guard lock(mutex_);
  reports_.push_back(std::move(callback));
}

void file_writer::deliver() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex_);
    due.swap(reports_);
  }
  for (const auto& callback : due) callback();
}

void file_writer::finish() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return waiting_.empty() && !running_; });
      if (reports_.empty()) return;
    }
    deliver();
  }
}

void file_writer::wait_for(std::string_view key) {
  // A job that reads what another job holds comes after it anyway.
  if (std::this_thread::get_id() == thread_.get_id()) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !holds(key); });
}

bool file_writer::holds(std::string_view key) const {
  return running_ == key ||
         std::ranges::any_of(waiting_, [&](const job& held) { return held.key == key; });
}

void file_writer::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // A stop is heard only once the queue is empty: every job that was given is written.
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    job next = std::move(waiting_.front());
    waiting_.pop_front();
    running_ = next.key;
    lock.unlock();
    run_guarded(next.run);
    next.run = nullptr;
    lock.lock();
    running_.reset();
    changed_.notify_all();
  }
}

}  // namespace zumbelo
