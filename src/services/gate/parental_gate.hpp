#pragma once

#include <functional>

#include "platform/display/weak_ref.hpp"
#include "platform/units.hpp"

namespace zumbelo {

struct context;
class display_object;
class scope;

struct gate_params {
  /// Runs after a right answer, or at once when the build has no gate.
  std::function<void()> success_callback;
  /// Runs when the parent cancels; the back key runs neither.
  std::function<void()> fail_callback;
};

/// Keeps children from anything that leaves the game, by asking for a sum first.
class parental_gate {
 public:
  explicit parental_gate(context& game);

  /// Does nothing while an earlier dialog is open. The dialog outlives scenes, and so may outlive
  /// its caller: the callbacks must capture only what is app-wide.
  void show_dialog(gate_params params = {});
  /// The same for callbacks that use `owner`: they are dropped when it ends.
  void show_dialog(scope& owner, gate_params params);

  bool is_open() const;

 private:
  context& game_;
  bool parental_gate_on_;
  weak_ref<display_object> dialog_;
};

}  // namespace zumbelo
