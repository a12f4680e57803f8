/*
 * Loads pictures by path and hands out one shared texture per key. loaded_ holds weak pointers, so
 * the users, or preloaded_, decide how long a picture lives. For a resource just the head of the
 * file is read at first, and decoding is left to a worker or to the first request for pixels; a
 * document is read and decoded before it is returned. next_decoded() offers the workers' finished
 * pictures until they are uploaded.
 */
#include "platform/render/texture_store.hpp"

#include <fmt/core.h>

#include <fstream>

#include "platform/device/journal.hpp"
#include "platform/display/screen.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"

namespace zumbelo {
namespace {

/// Enough to hold the size of any shipped picture.
std::string head_of(const std::string& path) {
  // The string keeps its 1024 bytes when the file is shorter; the rest stays zero.
  std::string head(1024, '\0');
  std::ifstream(path, std::ios::binary).read(head.data(), std::ssize(head));
  return head;
}

}  // namespace

// An expired entry is opened again and overwritten. A failed open is not stored, so the next call
// tries again.
template <class Open>
std::shared_ptr<texture> texture_store::shared(const std::string& key, Open open) {
  if (const auto found = loaded_.find(key); found != loaded_.end()) {
    if (auto in_use = found->second.lock()) return in_use;
  }
  auto opened = open();
  if (opened) loaded_[key] = opened;
  return opened;
}

std::shared_ptr<texture> texture_store::load(const std::string& path, directory where) {
  const auto open_variant = [&] { return open_resource(choose_variant(path, where)); };
  auto picture = where == directory::resource ? shared(path, open_variant)
                                              : open_document(choose_variant(path, where));
  if (!picture) platform_.journal().missing(path);
  return picture;
}

std::shared_ptr<texture> texture_store::load_exact(const std::string& path) {
  // The prefix gives this texture a key of its own, apart from the sharper variant that load() may
  // have stored under the plain path.
  auto picture = shared("exactly " + path, [&] { return open_resource({path, 1}); });
  if (!picture) platform_.journal().missing(path);
  return picture;
}

std::shared_ptr<texture> texture_store::preload(const std::string& path) {
  auto picture = load(path);
  if (!picture) return nullptr;
  return preloaded_[path] = std::move(picture);
}

texture_store::variant texture_store::choose_variant(const std::string& path,
                                                     directory where) const {
  // On an HD screen "button.png" becomes "button-hd.png" if that exists, at 2 pixels a unit, so
  // 200 pixels measure 100 units. A path without a dot is taken as it is.
  const std::size_t dot = path.rfind('.');
  if (dot != path.npos && platform_.screen().is_hd()) {
    std::string sharper = std::string(path).insert(dot, "-hd");
    if (platform_.files().exists(sharper, where)) return {std::move(sharper), 2};
  }
  return {path, 1};
}

std::shared_ptr<texture> texture_store::open_resource(const variant& chosen) {
  const auto path = platform_.files().path(chosen.file, directory::resource);
  const auto size = path ? size_of_picture(head_of(*path)) : std::nullopt;
  if (!size) return nullptr;

  // Captures the file name and not its bytes, so no file data is held until the source runs.
  const auto decode = [&shipped = platform_.files(), file = chosen.file] {
    return decode_picture(shipped.read(file, directory::resource).value_or(""));
  };
  auto picture = std::make_shared<texture>(*size, decode, chosen.pixels_per_unit);
  picture->on_broken = [this, file = chosen.file] { platform_.journal().missing(file); };
  // Outside drawing no worker is started, and whoever first asks for the pixels decodes them.
  if (platform_.renderer().is_drawing()) {
    picture->decode_ahead(decoders_);
    decoding_.push_back(picture);
  }
  return picture;
}

// A document may have been written anew under its old name, so it is known by its content.
std::shared_ptr<texture> texture_store::open_document(const variant& chosen) {
  // Each rewrite of a document makes a new key, so without this the map would grow with every
  // version.
  std::erase_if(loaded_, [](const auto& entry) { return entry.second.expired(); });
  const std::string file = platform_.files().read(chosen.file).value_or("");
  const auto size = size_of_picture(file);
  if (!size) return nullptr;

  return shared(fmt::format("document {} {}", std::hash<std::string>{}(file), chosen.file), [&] {
    auto picture = std::make_shared<texture>(
        *size, [file] { return decode_picture(file); }, chosen.pixels_per_unit);
    // Decodes now and turns a failure into null, which shared() does not store.
    return picture->pixels().empty() ? nullptr : picture;
  });
}

std::shared_ptr<texture> texture_store::next_decoded() {
  // Expired entries go here, which is why the loop below uses the locked pointer without a null
  // test.
  std::erase_if(decoding_, [](const std::weak_ptr<texture>& entry) {
    const auto picture = entry.lock();
    return !picture || picture->is_uploaded() || picture->is_broken();
  });
  for (const auto& entry : decoding_) {
    if (auto picture = entry.lock(); picture->is_decoded_ahead()) return picture;
  }
  return nullptr;
}

int texture_store::count() const {
  int in_use = 0;
  for (const auto& [key, picture] : loaded_) in_use += picture.expired() ? 0 : 1;
  return in_use;
}

std::size_t texture_store::memory_bytes() const {
  std::size_t bytes = 0;
  // Reckoned from the declared size, whether or not the pixels have been decoded yet.
  for (const auto& [key, picture] : loaded_) {
    if (const auto in_use = picture.lock()) bytes += in_use->size_px().area() * sizeof(pixel);
  }
  return bytes;
}

}  // namespace zumbelo
