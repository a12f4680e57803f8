#pragma once

#include "platform/display/weak_ref.hpp"
#include "race/race_base.hpp"

namespace zumbelo {

/// A cluster needs room: none is drawn this close behind the last balloons, nor this close to the
/// start of the track.
inline constexpr double balloon_room = 1000;
inline constexpr double bubble_room = 500;

/// Balloons, which the car pushes along or pops against the ground, and bubbles, which drift
/// towards it and slow it down.
class clusters {
 public:
  explicit clusters(race_base& race) : race_(race) {}

  /// Neither does anything close behind the last balloons.
  void add_balloons(point anchor);
  void add_bubbles(point anchor);

  /// Removes those that the car has left far behind.
  void tidy_up();

 private:
  std::string_view kind_of(const image& member) const;
  ref<image> add_member(group& layer, std::string_view kind, double scale, point at);
  void add_balloon(point at);
  void squeeze(image& balloon, const post_collision_event& contact);
  void add_bubble(point at, double anchor_y);
  void drift(image& bubble, double anchor_y, milliseconds delay);
  void pop(image& member, sound_family sounds, std::function<void()> then = {});
  void show_pop(point at, double scale);

  race_base& race_;
  std::vector<weak_ref<image>> members_;
  double last_balloon_x_ = 0;
};

}  // namespace zumbelo
