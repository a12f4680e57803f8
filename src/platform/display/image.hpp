#pragma once

#include "platform/device/files.hpp"
#include "platform/display/shape.hpp"

namespace zumbelo {

/// A picture, drawn at `size` whichever variant is loaded. One that cannot be loaded is reported
/// as missing and draws nothing.
class image : public shape {
 public:
  image(runtime& platform, const std::string& path, extent drawn_size,
        directory where = directory::resource);
  /// At the picture's own size.
  image(runtime& platform, const std::string& path, directory where = directory::resource);
  image(runtime& platform, std::shared_ptr<texture> picture, extent drawn_size);

  extent size;
  /// Repeats the picture in tiles of this size in place of stretching it.
  std::optional<extent> tile;

  /// As the game asked for it.
  const std::string& path() const { return path_; }
  /// False when the file is missing or cannot be decoded.
  bool is_loaded() const;

  std::optional<bounds> local_bounds() const override { return bounds::around({}, size); }
  void draw(painter& with) const override;

 protected:
  /// In shares of the whole picture.
  void show_part(const bounds& part) { part_ = part; }

 private:
  bounds part_ = whole_picture;
  std::string path_;
  std::shared_ptr<texture> picture_;
};

}  // namespace zumbelo
