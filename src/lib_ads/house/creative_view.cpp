#include "lib_ads/house/creative_view.hpp"

#include <algorithm>

#include "core/back_key.hpp"
#include "core/context.hpp"
#include "core/text.hpp"
#include "platform/display/display.hpp"
#include "platform/input/hit_test.hpp"
#include "platform/input/input.hpp"
#include "platform/render/texture_store.hpp"
#include "services/gate/parental_gate.hpp"

namespace zumbelo {
namespace {

// What one ad may cost, whatever its template asks for.
constexpr std::size_t picture_memory = std::size_t{64} << 20;
constexpr int most_effects = 4;
/// Points tried across a close item, each way, to find a place where a finger reaches it.
constexpr int reach_probes = 5;

bool is_seen(const display_object& object, const display_object& view) {
  double alpha = 1;
  for (const display_object* at = &object; at && at != &view; at = at->parent()) {
    if (!at->visible) return false;
    alpha *= at->alpha;
  }
  return alpha > 0;
}

}  // namespace

creative_view::creative_view(context& owner, parental_gate& gate, creative_record creative,
                             const ad_template& layout, extent screen_size)
    : modal_overlay(owner),
      gate_(gate),
      creative_(std::move(creative)),
      memory_limit_(platform.textures().memory_bytes() + picture_memory) {
  for (const char* name : {"back", "main", "front"}) add_layer(name);
  int idx = 0;
  for (const template_item& item : layout.items) {
    ++idx;
    const auto object = object_for(item);
    if (!object) continue;
    group& parent = parent_for(item);
    if (item.type != item_type::control) {
      parent.insert(object);
      add_item(std::to_string(idx), object);
    }
    place_item(*object, item.position, layout.blocks, screen_size);
    dress(*object, item);
  }
  add_way_out(screen_size);

  set_position(content_centre);
  clip = extent{screen_size.width + 2, screen_size.height + 2};
  add_backdrop(black);
  own_timer("enable_back_button") = after(1s, [this] { back_button_enabled_ = true; });
  // A key pressed just as the ad comes up was meant for the game: the ad takes it and does nothing.
  listen<key_event>([this](const key_event&) { return !back_button_enabled_; });
}

void creative_view::close(bool clicked) {
  if (on_close) on_close(clicked);
  destroy();
}

ref<display_object> creative_view::object_for(const template_item& item) {
  switch (item.type) {
    case item_type::image:
      return load_image(item);
    case item_type::rect:
      return add_rectangle(item.size, item.fill);
    case item_type::rating:
      return add<star_rating>(game, item.rating, creative_.rating);
    case item_type::control:
      return find_controlled(item);
    case item_type::unusable:
      break;
  }
  return nullptr;
}

ref<display_object> creative_view::load_image(const template_item& item) {
  const auto location = creative_.assets->find(item.asset);
  if (location == creative_.assets->end() || platform.textures().memory_bytes() >= memory_limit_) {
    return nullptr;
  }
  auto picture = add<image>(house_cache_file(last_path_part(location->second)), item.size,
                            directory::documents);
  if (picture->is_loaded()) return picture;
  picture->destroy();
  return nullptr;
}

ref<display_object> creative_view::find_controlled(const template_item& item) const {
  if (item.object == "layers") return layers.find(item.object_id);
  if (item.object == "groups") return groups.find(item.object_id);
  if (item.object == "items") return items.find(item.object_id);
  return nullptr;
}

group& creative_view::parent_for(const template_item& item) {
  if (!layers.contains(item.layer)) add_layer(item.layer);
  group& layer = *layers.find<group>(item.layer);
  layer.set_position(item.layer_at);
  if (item.group.empty()) return layer;

  group& named = *add_group(item.group, layer);
  named.set_position(item.group_at);
  return named;
}

void creative_view::dress(display_object& object, const template_item& item) {
  if (item.touch != touch_id::none) set_touch_id(object, item.touch);
  if (auto* const filled = dynamic_cast<shape*>(&object)) {
    if (item.effect && ++effect_count_ <= most_effects) filled->effect = item.effect;
    filled->fill = item.custom.fill.value_or(filled->fill);
  }
  for (const auto& [member, value] : item.custom.numbers) object.*member = value;
  object.visible = item.custom.visible.value_or(object.visible);
}

// Without a back key, a template whose close item a child cannot see or reach would hold the game
// for good.
void creative_view::add_way_out(extent screen_size) {
  const auto reachable = [&](const auto& entry) {
    return entry.second == touch_id::close && can_be_touched(*entry.first, screen_size);
  };
  if (has_back_key(platform.device()) || std::ranges::any_of(touch_ids_, reachable)) return;
  const point corner{screen_size.width / 2 - 29 - game.utils.get_safe_offset(),
                     24 - screen_size.height / 2};
  set_touch_id(*add_image("cross_v3/close_button.png", {38, 38}, corner), touch_id::close);
}

// Somewhere on the screen, nothing that takes touches lies over it. The view is still at the
// origin while it is built, so its own coordinates are the screen's, from its centre.
bool creative_view::can_be_touched(const display_object& object, extent screen_size) {
  if (!is_seen(object, *this)) return false;
  const bounds box = object.content_bounds().overlap(bounds::around({}, screen_size));
  if (box.is_empty()) return false;
  for (int column = 0; column < reach_probes; ++column) {
    for (int row = 0; row < reach_probes; ++row) {
      const point probe{box.left + box.width() * (column + 0.5) / reach_probes,
                        box.top + box.height() * (row + 0.5) / reach_probes};
      const auto heard_by = touch_path(*this, probe);
      if (!heard_by.empty() && heard_by.front().get() == &object) return true;
    }
  }
  return false;
}

void creative_view::set_touch_id(display_object& object, touch_id id) {
  // A control may give another id to an object that is listened to already.
  if (!touch_ids_.insert_or_assign(&object, id).second) return;
  object.on_touch([this, &object](const touch_event& event) {
    touch(object, event);
    return true;
  });
}

void creative_view::touch(display_object& object, const touch_event& event) {
  const touch_id id = touch_ids_.at(&object);
  input& touches = platform.input();
  if (id == touch_id::block) return;
  if (event.phase == touch_phase::began) touches.set_focus(object);
  if (!event.is_release() || !touches.has_focus(object)) return;

  touches.release_focus(object);
  if (id == touch_id::close) close();
  if (id == touch_id::action)
    gate_.show_dialog(*this, {.success_callback = [this] { click_through(); }});
}

void creative_view::click_through() {
  platform.device().open_url(creative_.url);
  close(true);
}

void creative_view::on_back() {
  if (back_button_enabled_) close();
}

ref<creative_view> new_creative_view(context& game, parental_gate& gate,
                                     const creative_record& assets_data,
                                     const nlohmann::json& template_data, extent screen_size) {
  const auto layout = decode_template(template_data, screen_size);
  if (!layout || !assets_data.assets) return nullptr;
  return open_overlay<creative_view>(game, gate, assets_data, *layout, screen_size);
}

}  // namespace zumbelo
