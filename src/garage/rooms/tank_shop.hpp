#pragma once

#include "garage/rooms/upgrade_shop.hpp"

namespace zumbelo {

/// The room in which the car gets a fuel tank, and a pump comes to fill it.
class tank_shop : public upgrade_shop {
 public:
  explicit tank_shop(const workshop& shared);

 private:
  void add_tank(int id);
  void fit(int id);

  gas_pumps& pumps_;
};

}  // namespace zumbelo
