#pragma once

#include <list>

#include "garage/rooms/shelf.hpp"

namespace zumbelo {

class decoration;

/// The shelf of decorations. Each exists once, so the row closes up behind one that is taken and
/// makes room for one that comes back.
class decoration_shelf : public shelf {
 public:
  using pull_action = std::function<void(const ref<decoration>&, const touch_event&)>;

  static constexpr milliseconds move_time = 250ms;

  /// Holds every decoration that is not among `worn`. `pull_out` gets one that has left the shelf.
  decoration_shelf(game_interface& ui, const placement_list& worn, pull_action pull_out);

  /// Opens a gap under a decoration that lies outside the shelf, and lets it sink in.
  void fly_back(const ref<decoration>& object, std::function<void()> on_landed);
  /// Takes one back at once, between those that it is above.
  void put_back(const ref<decoration>& object);

 private:
  struct entry {
    ref<decoration> object;
    /// Where it stands once the row has come to rest.
    double x = 0;
    /// Empty while it is still in the air.
    slot listener;
  };

  void make_room_for(const ref<decoration>& object);
  void stand(const ref<decoration>& object, std::optional<padlock> lock = {});
  void take(const ref<decoration>& object);
  void pack();
  void slide_into_place() const;
  entry& entry_of(const ref<decoration>& object);

  pull_action pull_out_;
  double left_margin_;
  /// From left to right.
  std::list<entry> entries_;
};

}  // namespace zumbelo
