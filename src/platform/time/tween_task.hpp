#pragma once

#include "platform/time/scheduler.hpp"
#include "platform/time/tween.hpp"

namespace zumbelo {

/// The timing of a running tween; what it changes is up to the derived class.
class tween_task : public timed_task {
 public:
  explicit tween_task(tween spec) : spec_(std::move(spec)), elapsed_(-spec_.delay) {}

  void advance() final;

 protected:
  const tween& spec() const { return spec_; }

 private:
  virtual void read_start_values() {}
  virtual void apply(double progress) = 0;

  tween spec_;
  milliseconds elapsed_;
  int iterations_done_ = 0;
  bool started_ = false;
};

/// Hands each in-between value to a function.
class value_tween final : public tween_task {
 public:
  value_tween(double from, double to, std::function<void(double)> setter, tween spec)
      : tween_task(std::move(spec)), from_(from), to_(to), setter_(std::move(setter)) {}

 private:
  void apply(double progress) override { setter_(from_ * (1 - progress) + to_ * progress); }

  double from_;
  double to_;
  std::function<void(double)> setter_;
};

}  // namespace zumbelo
