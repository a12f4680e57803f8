/*
 * Holds particles of one type that share a group, steps them and draws them. `add` gives each a
 * picture, `advance` ages them and removes the spent ones before it applies the screen limits, and
 * `draw` sends one list of quads per picture. Particles hold plain pointers to their pictures,
 * which stay valid because `pictures_` owns the textures and drops none.
 */
#include "platform/particles/particle_batch.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/screen.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/texture_store.hpp"

namespace zumbelo {

particle_batch::particle_batch(runtime& owner_platform, std::shared_ptr<const particle_type> type)
    : display_object(owner_platform), type_(std::move(type)) {}

// Without images the particle has no picture: it lives and ends as usual but is not drawn.
void particle_batch::add(particle born) {
  if (!type_->images.empty())
    born.picture = picture_for(platform.particles().random().pick(type_->images));
  particles_.push_back(born);
}

texture* particle_batch::picture_for(const std::string& path) {
  // The entry stays even if loading gives null, so a batch loads each path once.
  const auto [entry, is_new] = pictures_.try_emplace(path);
  if (is_new) entry->second = platform.textures().load(path);
  return entry->second.get();
}

// Appends to `endings`, which the emitter shares among its batches. Removal off screen reports no
// ending, and it comes before wrapping, so with both set a particle beyond the margin is gone
// before it could wrap.
void particle_batch::advance(std::vector<point>& endings) {
  for (particle& each : particles_) {
    each.advance(*type_);
    if (each.is_spent(*type_)) endings.push_back(each.position);
  }
  std::erase_if(particles_, [this](const particle& each) { return each.is_spent(*type_); });
  if (type_->removed_off_screen) remove_off_screen();
  if (type_->area) wrap_into(*type_->area);
}

void particle_batch::wrap_into(const bounds& area) {
  const affine to_screen = to_content();
  const affine from_screen = to_screen.inverse();
  const auto wrapped = [](double value, double low, double high) {
    const double span = high - low;
    // Between 0 and 100, a value of 130 comes back in at 30 and -20 at 80.
    return value - std::floor((value - low) / span) * span;
  };
  for (particle& each : particles_) {
    const point seen = to_screen * each.position;
    if (area.contains(seen)) continue;
    each.position = from_screen * point{wrapped(seen.x, area.left, area.right),
                                        wrapped(seen.y, area.top, area.bottom)};
  }
}

void particle_batch::remove_off_screen() {
  const affine to_screen = to_content();
  const bounds& shown = platform.screen().actual();
  // With a margin, so that no particle vanishes while a part of it still shows.
  const bounds kept = bounds::around(shown.centre(), {shown.width() + 2 * type_->size.width,
                                                      shown.height() + 2 * type_->size.height});
  std::erase_if(particles_,
                [&](const particle& each) { return !kept.contains(to_screen * each.position); });
}

void particle_batch::draw(painter& with) const {
  std::vector<quad> quads;
  quads.reserve(particles_.size());
  // Pictures are drawn in the order of their paths, so overlap between different images follows
  // that and not age; within one picture older particles come first.
  for (const auto& [path, picture] : pictures_) {
    if (!picture) continue;
    quads.clear();
    for (const particle& each : particles_) {
      if (each.picture != picture.get()) continue;
      const double scale = each.scale * each.emitter_scale;
      quads.push_back({affine::placing(each.position, each.angle(*type_), scale, scale),
                       type_->size, each.tint});
    }
    with.draw_quads(*picture, quads, type_->additive ? blend_mode::add : blend_mode::normal);
  }
}

}  // namespace zumbelo
