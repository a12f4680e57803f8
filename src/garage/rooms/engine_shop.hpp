#pragma once

#include "garage/rooms/upgrade_shop.hpp"

namespace zumbelo {

/// The room in which engines roar when they are touched, and go into the car.
class engine_shop : public upgrade_shop {
 public:
  explicit engine_shop(const workshop& shared);

 private:
  void add_engine(int id, double scale);
  void touch(int id, const padlock& lock);
  void offer_after_roar(int id, const padlock& lock);
  void shake(int id, double factor, int swing = 0);

  slot& roar_ = own_timer("engine_locked");
};

}  // namespace zumbelo
