/*
 * Opens the gate dialog, or runs the success callback at once when the build has the gate off. A
 * weak reference to the dialog is the only record of one being open.
 */
#include "services/gate/parental_gate.hpp"

#include "core/context.hpp"
#include "services/gate/gate_dialog.hpp"

namespace zumbelo {

parental_gate::parental_gate(context& game)
    : game_(game), parental_gate_on_(game.tarvik_settings.parental_gate) {}

void parental_gate::show_dialog(gate_params params) {
  if (is_open()) return;
  if (parental_gate_on_) {
    dialog_ = open_overlay<gate_dialog>(game_, std::move(params));
  } else if (params.success_callback) {
    params.success_callback();
  }
}

void parental_gate::show_dialog(scope& owner, gate_params params) {
  // The owner's scope adopts this task, so its being active stands for the owner lasting. The
  // wrappers share the task and can still ask it after the owner is gone.
  const auto owner_lasts = std::make_shared<task>();
  owner.adopt(owner_lasts);
  const auto tied = [&](std::function<void()> callback) {
    return [owner_lasts, callback = std::move(callback)] {
      if (callback && owner_lasts->is_active()) callback();
    };
  };
  show_dialog({tied(std::move(params.success_callback)), tied(std::move(params.fail_callback))});
}

bool parental_gate::is_open() const {
  return !dialog_.is_stale();
}

}  // namespace zumbelo
