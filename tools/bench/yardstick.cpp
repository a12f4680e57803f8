/*
 * Provides work of a fixed size that uses Box2D, libpng and OpenGL without the game. The physics
 * pass builds a new world on each call, so every pass starts from the same state. The loading
 * reads its files into memory once, in the constructor, so that a run covers decoding and upload
 * but not the disk.
 */
#include "bench/yardstick.hpp"

#include <GLES2/gl2.h>
#include <box2d/box2d.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/device/files.hpp"

namespace zumbelo {
namespace {

constexpr int boxes = 18;
constexpr int steps = 6;
// As many as the game's picture store has.
constexpr int decoding_threads = 6;

std::string contents_of(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Gives an empty buffer when the header cannot be read. The format must be set between the two
// reads, because it decides that the pixels come out as four bytes each.
pixel_buffer decoded(const std::string& file) {
  png_image reader{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_memory(&reader, file.data(), file.size()) == 0) return {};
  reader.format = PNG_FORMAT_RGBA;
  pixel_buffer picture({static_cast<int>(reader.width), static_cast<int>(reader.height)});
  png_image_finish_read(&reader, nullptr, picture.pixels.data(), 0, nullptr);
  png_image_free(&reader);
  return picture;
}

}  // namespace

// Gravity is positive, so up is negative: the ground's top lies at -1 and the lowest boxes'
// undersides at -1.5. Box 8 is in column 2 of row 1 and starts at (-0.8, -3).
void bare_physics_pass() {
  b2World world({0, 10});
  b2BodyDef ground_definition;
  b2PolygonShape ground_shape;
  ground_shape.SetAsBox(50, 1);
  world.CreateBody(&ground_definition)->CreateFixture(&ground_shape, 0);

  b2PolygonShape box;
  box.SetAsBox(0.5F, 0.5F);
  for (int i = 0; i < boxes; ++i) {
    const int column = i % 6;
    const int row = i / 6;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position.Set(static_cast<float>(column) * 1.1F - 3, -2 - static_cast<float>(row));
    world.CreateBody(&definition)->CreateFixture(&box, 1);
  }
  for (int i = 0; i < steps; ++i) world.Step(1.0F / 60, 8, 3);
}

bare_loading::bare_loading(double megabytes) {
  const std::filesystem::path folder =
      std::filesystem::path(resources_beside_program()) / "images" / "worlds";
  std::vector<std::filesystem::path> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().stem().string().ends_with("-hd")) names.push_back(entry.path());
  }
  // A directory is listed in no particular order; sorting makes the choice of pictures repeatable.
  std::ranges::sort(names);
  for (const auto& name : names) {
    // Checked before a picture is added, so the total may pass the target by part of the last one.
    // Only headers are read here; 1024 by 1024 pixels count as 4 megabytes.
    if (megabytes_ >= megabytes) break;
    files_.push_back(contents_of(name));
    png_image reader{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_memory(&reader, files_.back().data(), files_.back().size());
    megabytes_ += reader.width * reader.height * 4.0 / (1 << 20);
    png_image_free(&reader);
  }
  if (megabytes_ < megabytes) throw std::runtime_error("too few pictures for the bare loading");
}

void bare_loading::run() {
  std::vector<pixel_buffer> pictures(files_.size());
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < decoding_threads; ++thread) {
      threads.emplace_back([&, thread] {
        // Thread 1 takes files 1, 7, 13 and so on. No two threads write the same element, so no
        // lock is needed, and the end of the block joins them all before the upload reads the
        // pictures.
        for (std::size_t i = thread; i < files_.size(); i += decoding_threads) {
          pictures[i] = decoded(files_[i]);
        }
      });
    }
  }
  for (const pixel_buffer& picture : pictures) gl_.set_picture(picture);
  glFinish();
}

}  // namespace zumbelo
