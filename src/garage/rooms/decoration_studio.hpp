#pragma once

#include <vector>

#include "garage/room.hpp"

namespace zumbelo {

class decoration_shelf;

/// The room in which decorations travel between their shelf and the car.
class decoration_studio : public room {
 public:
  explicit decoration_studio(const workshop& shared);

  /// Shelves the decorations that have been cleared off the car.
  void decorations_back(const std::vector<ref<decoration>>& taken_off);

 private:
  void pick_off(const touched_decoration& picked);
  void carry(const ref<decoration>& object, const touch_event& touch, point offset = {});
  std::optional<constants::decoration_mount> landing_place(const decoration& object) const;
  void fly_to_car(const ref<decoration>& object, const constants::decoration_mount& place);
  void fly_to_shelf(const ref<decoration>& object);

  ref<decoration_shelf> shelf_;
};

}  // namespace zumbelo
