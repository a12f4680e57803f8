/*
 * Keeps a list in which an object stands once and a name belongs to one entry at most; `put`
 * upholds both rules. Destroyed objects are dropped when `put` or `forget` runs, and the readers
 * skip them until then.
 */
#include "core/object_table.hpp"

namespace zumbelo {

void object_table::put(std::string_view name, ref<display_object> object) {
  // Listing an object again moves it to the end and resets its `ignore_pause`. The object must not
  // be null.
  forget(*object);
  for (entry& listed : entries_) {
    if (listed.name == name) listed.name.clear();
  }
  entries_.push_back({.name = std::string(name), .object = std::move(object)});
}

void object_table::forget(const display_object& object) {
  std::erase_if(entries_, [&](const entry& listed) {
    return listed.object.get() == &object || listed.object->is_destroyed();
  });
}

void object_table::ignore_pause(const display_object& object) {
  for (entry& listed : entries_) listed.ignore_pause |= listed.object.get() == &object;
}

std::vector<object_table::entry> object_table::entries() const {
  std::vector<entry> living = entries_;
  std::erase_if(living, [](const entry& listed) { return listed.object->is_destroyed(); });
  return living;
}

ref<display_object> object_table::find_object(std::string_view name) const {
  for (const entry& listed : entries_) {
    if (!name.empty() && listed.name == name && !listed.object->is_destroyed())
      return listed.object;
  }
  return nullptr;
}

}  // namespace zumbelo
