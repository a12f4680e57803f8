#pragma once

#include "car/car_base.hpp"
#include "car/decoration.hpp"
#include "car/garage_step.hpp"

namespace zumbelo {

/// The child has touched a sticker on the car. The listener takes the image and calls
/// `remove_sticker`; the car no longer answers for it.
struct touched_sticker {
  ref<image> target;
  placement sticker;
  touch_event touch;
};

/// As `touched_sticker`, for a decoration.
struct touched_decoration {
  ref<zumbelo::decoration> target;
  placement decoration;
  touch_event touch;
  /// No finger: another roof decoration has pushed this one off, and it goes back to its shelf.
  bool force_off = false;
};

/// The stickers and decorations that a car wears. Every change is saved at once.
class car_outfit {
 public:
  /// Draws what the record holds.
  explicit car_outfit(car_base& owner);

  void add_sticker(point at, int sticker_id);
  /// Changes only the record: the image has been handed over.
  void remove_sticker(const placement& sticker);

  /// Takes the object onto the car where it is on the screen, and stores it as being `at`.
  void add_decoration(point at, const ref<decoration>& object);
  void remove_decoration(const placement& worn);
  /// Pushes off the roof decoration that leaves no room for the one with this id.
  void pull_off_decoration(int decoration_id);

  /// Empties both lists without saving. The stickers are destroyed; the decorations
  /// are the caller's to move or destroy.
  std::vector<ref<decoration>> take_everything_off();

 private:
  struct worn_decoration {
    placement entry;
    ref<decoration> object;
    handle listener;
  };

  void draw_sticker(const placement& sticker);
  void draw_decoration(const placement& entry);
  void wear(const placement& entry, const ref<decoration>& object);
  handle listen_at_step(int step, display_object& area,
                        std::function<void(const touch_event&)> on_began);
  void hand_over(const decoration& object, const touch_event& touch, bool force_off);
  void remove(placement_list& list, const placement& entry, std::string_view kind);

  car_base& car_;
  std::vector<worn_decoration> worn_;
};

}  // namespace zumbelo
