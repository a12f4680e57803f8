#pragma once

#include "garage/room.hpp"

namespace zumbelo {

class shelf;
class shelf_row;

/// The room in which stickers, as many of each as the child likes, go on the car and come off it.
class sticker_studio : public room {
 public:
  explicit sticker_studio(const workshop& shared);

 private:
  void add_to_shelf(shelf& stickers, shelf_row& row, int id);
  void pick_off(const touched_sticker& picked);
  void carry(image& loose, int id, const touch_event& touch, point offset = {});
  void drop(image& loose, int id);
  bool touches_car(const image& loose) const;
};

}  // namespace zumbelo
