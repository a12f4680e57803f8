#pragma once

#include <fmt/core.h>

#include "car/car_options.hpp"
#include "car/constants.hpp"
#include "core/base_object.hpp"
#include "platform/display/image.hpp"

namespace zumbelo {

/// What all parts of a car share: which car it is, its stored record and its stack of groups.
class car_base : public base_object {
 public:
  const car_options options;
  const int id = options.id;

  /// The whole art; in a race it is the chassis.
  const ref<group> everything = add_layer("everything");
  const ref<group> tint = add_group("tint", *everything);
  /// Its coordinates, which `decorations` shares, are those of every `placement`.
  const ref<group> stickers = add_group("stickers", *everything);
  const ref<group> front = add_group("front", *everything);
  const ref<group> decorations = add_group("decorations", *everything);

  car_progress& record() const;
  const constants::car_parts& parts() const { return constants::parts[id]; }

  /// The path of one of this car's pictures: "_eye.png" gives "images/cars/car3_eye.png".
  std::string art(std::string_view ending) const { return art_of(id, ending); }
  static std::string art_of(int car_id, std::string_view ending) {
    return fmt::format("images/cars/car{}{}", car_id, ending);
  }

  template <class... Args>
  void debug_log(fmt::format_string<Args...> message, Args&&... args) const {
    if (debugging()) write_log(fmt::format(message, std::forward<Args>(args)...));
  }

 protected:
  car_base(context& owner, car_options chosen) : base_object(owner), options(std::move(chosen)) {}

 private:
  // The context is only declared here, so the log goes through these two.
  bool debugging() const;
  void write_log(std::string_view line) const;

  std::string log_tag_ = fmt::format("LIB CAR {}", id);
};

}  // namespace zumbelo
