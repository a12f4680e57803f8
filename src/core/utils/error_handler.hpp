#pragma once

#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;

/// Reports an error that escaped a callback, and lets the game go on.
class error_handler {
 public:
  explicit error_handler(context& game);

  /// Installs the handler, or removes it.
  void handleErrors(bool remove = false);

 private:
  bool report(const unhandled_error_event& error);

  context& game_;
  scope tasks_;
  /// A debug build lets errors through once this is below 0, so that a flood cannot be overlooked.
  int counter_ = 9;
};

}  // namespace zumbelo
