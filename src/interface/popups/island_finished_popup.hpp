#pragma once

#include "interface/popups/popup.hpp"

namespace zumbelo {

/// The cup for an island's last level: fireworks until a touch, then on to the map.
class island_finished_popup : public popup {
 public:
  explicit island_finished_popup(game_interface& owner);

  void go_back() override;

 private:
  void add_cup();
  ref<group> add_flag(group& parent, double side);
  void add_sparkles(group& parent);
  void make_entrance();
  void launch_firework(int count);
  void fire_last_volley();
  void zoom_and_leave();

  ref<group> fireworks_;
  ref<group> shine_;
  ref<image> wings_;
  ref<group> flag_l_;
  ref<group> flag_r_;
  ref<image> cup_;
  ref<text> title_;
  slot& volleys_ = own_timer("fireworks");
  slot& particles_end_ = own_timer("stop_particles");
};

}  // namespace zumbelo
