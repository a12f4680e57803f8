#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/files.hpp"
#include "platform/runtime.hpp"
#include "platform/workers.hpp"

namespace zumbelo {

class texture;

/// Loads pictures, PNG or JPEG, and shares each for as long as anything uses it.
class texture_store {
 public:
  explicit texture_store(runtime& platform) : platform_(platform) {}

  /// Takes "name-hd.png" for "name.png" where the screen calls for it. Null, and reported as
  /// missing, for a file that is absent, no picture or too large. A resource is decoded in the
  /// background, or when it is first drawn; a document at once, as it is now.
  std::shared_ptr<texture> load(const std::string& path, directory where = directory::resource);
  /// That very resource, one pixel a unit.
  std::shared_ptr<texture> load_exact(const std::string& path);

  /// Loads a resource and keeps it until it is released.
  std::shared_ptr<texture> preload(const std::string& path);
  /// Objects that still show the picture keep it.
  void release(const std::string& path) { preloaded_.erase(path); }
  void release_all() { preloaded_.clear(); }

  /// A picture in use, decoded in the background, that OpenGL does not have yet; null when there
  /// is none.
  std::shared_ptr<texture> next_decoded();

  /// Of the loaded pictures that are in use.
  int count() const;
  std::size_t memory_bytes() const;

 private:
  struct variant {
    std::string file;
    double pixels_per_unit;
  };

  variant choose_variant(const std::string& path, directory where) const;
  std::shared_ptr<texture> open_resource(const variant& chosen);
  std::shared_ptr<texture> open_document(const variant& chosen);
  template <class Open>
  std::shared_ptr<texture> shared(const std::string& key, Open open);

  runtime& platform_;
  workers decoders_{6};
  std::map<std::string, std::weak_ptr<texture>> loaded_;
  std::map<std::string, std::shared_ptr<texture>> preloaded_;
  std::vector<std::weak_ptr<texture>> decoding_;
};

}  // namespace zumbelo
