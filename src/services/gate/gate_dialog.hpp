#pragma once

#include "services/gate/gate_challenge.hpp"
#include "services/gate/parental_gate.hpp"
#include "services/modal_overlay.hpp"

namespace zumbelo {

/// The for-parents dialog: a sum, a keypad, and buttons to go on or give up.
class gate_dialog : public modal_overlay {
 public:
  gate_dialog(context& owner, gate_params params);

 private:
  void add_heading(group& layer);
  void add_question(group& layer);
  void add_keypad(group& layer);
  void add_key(group& layer, std::string_view label, point at);
  void add_buttons(group& layer);

  void type(std::string_view label);
  void judge();
  void accept();
  void reject();
  void start_over();
  void cancel();
  void set_ink(color question, color answer);
  void on_back() override { destroy(); }

  gate_params params_;
  gate_challenge challenge_;
  bool enabled_ = true;
  std::string input_;
  ref<text> question_;
  ref<text> answer_;
};

}  // namespace zumbelo
