#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.hpp"

namespace zumbelo {

/// The display objects that a base object owns, by name. An object that is destroyed drops out.
class object_table {
 public:
  struct entry {
    std::string name;
    ref<display_object> object;
    bool ignore_pause = false;
  };

  /// Null when there is no such object, or it is not a `T`.
  template <class T = display_object>
  ref<T> find(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(find_object(name));
  }
  bool contains(std::string_view name) const { return find_object(name) != nullptr; }

  /// Lists an object, unnamed when `name` is empty. One that had the name stays listed, unnamed.
  void put(std::string_view name, ref<display_object> object);
  /// Gives an object up, for example to another owner.
  void forget(const display_object& object);
  /// Lets a sprite or nested base object run on while its owner is paused.
  void ignore_pause(const display_object& object);

  /// A copy, in the order they were listed, so that a loop may add and destroy objects.
  std::vector<entry> entries() const;

 private:
  ref<display_object> find_object(std::string_view name) const;

  std::vector<entry> entries_;
};

}  // namespace zumbelo
