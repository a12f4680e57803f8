#pragma once

#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;

/// Asks the user, now and then and only until they have done it, to rate the game in its store.
class rate_dialog {
 public:
  explicit rate_dialog(context& game);

  /// Shows the dialog when it is due, and answers whether it did.
  bool rateDialog();

  /// A level has been completed in this run, so the moment is a good one.
  bool showRateDialog = false;

 private:
  bool take_first_day_chance();
  void ask();

  context& game_;
  scope tasks_;
};

}  // namespace zumbelo
