/*
 * Builds the scrolling map and turns touches on its nodes into dragging, a hint, the factory or a
 * race. The constructor lays a scroll view over the background, fills it with scenery, route and
 * nodes, scrolls to a node worth noticing and then adds the interface on top. Touches enter
 * through follow_touch, which hands a dragging finger to the scroll view and sends a release to
 * visit. Progress in app.stats decides what is greyed, hinted and opened, and visit changes it.
 */
#include "interface/map/world_map.hpp"

#include <algorithm>
#include <cmath>

#include "core/scene_names.hpp"
#include "interface/map/island_art.hpp"
#include "interface/map/map_scenery.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {
namespace {

/// Wider than any screen, so that the window's own edges are never seen.
constexpr double window_width = 1180;
/// From the factory's left shore to the right shore of the last island.
constexpr double map_width = 1095;
constexpr double hint_reach = 1135;
constexpr double art_height = 360;
/// A finger that strays this far from where it came down drags the map.
constexpr double drag_threshold = 20;

constexpr double route_left = -45;
constexpr by_id<double, island_count> route_widths{123, 93, 102, 109, 123, 96, 118, 109, 105, 98};

bool has_one_level(const island_progress& island) {
  return std::ranges::count(island.levels, level_state::locked) == levels_per_island - 1;
}

void unlock_everything(progress_store& stats) {
  for (int id = 1; id <= island_count; ++id) {
    stats.data.islands[id].unlocked = island_state::fresh;
    std::ranges::fill(stats.data.islands[id].levels, level_state::open);
  }
  stats.save();
}

}  // namespace

world_map::world_map(game_context& owner) : game_object(owner) {
  add_image(map_picture("bg"), {app.edges().width(), art_height}, content_centre);
  add_scroll_view();
  add_content();

  const bool back_from_race = app.force_next_level_popup != forced_popup::none;
  // Needs the nodes and the scroll view, so it must come after add_content.
  hint_island(back_from_race ? app.island_after_race() : node_to_hint(false));

  interface = add_item("interface", new_interface(app));
  interface->map_ui();
  if (app.tarvik_settings.debug) add_debug_texts();
  ambient_channel_ = app.sounds.play_sound(sound_id::map_ambient, {.loops = forever});
}

void world_map::on_destroy() {
  // The ambient sound loops forever, so it has to be ended here.
  ambient_channel_.fade_out(250ms);
}

void world_map::add_scroll_view() {
  const extent seen = app.edges().size();
  map_scroll_ =
      add<scroll_view>(scroll_options{.size = {window_width, seen.height + 50}, .bounces = false});
  map_scroll_->set_position({seen.width / 2, seen.height / 2});
  // The window's extra width cancels out, which leaves the hidden part of the map as the distance
  // to scroll. A screen 640 wide with no safe offset gives 1095 - 640 = 455, and a content length
  // of 1180 + 455 = 1635.
  const double hidden_width = map_width + 2 * app.utils.get_safe_offset() - seen.width;
  map_scroll_->set_content_length(window_width + hidden_width);
}

void world_map::add_content() {
  const auto content = map_scroll_->content().add_group(
      {2 * app.edges().left + 370 + app.utils.get_safe_offset(), 25});
  content->add<map_clouds>(app);
  content->add<map_waves>();
  // Clouds, waves, route and nodes are added from back to front. The -25 here and for the nodes
  // cancels the 25 by which the content is moved down.
  add_route(*content->add_group({0, -25}));

  const auto worlds = content->add_group({0, -25});
  for (int id = 1; id <= factory_node; ++id) {
    map_node& node = *(nodes_[id] = worlds->add<map_node>(app, id));
    node.on_touch([this, &node](const touch_event& touch) { return follow_touch(node, touch); });
  }
}

void world_map::add_route(group& layer) const {
  double left = route_left;
  for (int island = 1; island <= island_count; ++island) {
    const auto piece =
        layer.add_image(map_picture(fmt::format("path_{}", island)),
                        {route_widths[island], art_height}, {left, content_centre.y});
    // Makes x the left edge of the piece, so that the widths can simply be summed: the first piece
    // starts at -45, the second at -45 + 123 = 78 and the third at 171.
    piece->anchor_x = 0;
    if (app.stats.data.islands[island].unlocked == island_state::locked) grey_out(*piece);
    left += route_widths[island];
  }
}

void world_map::add_debug_texts() {
  const auto add_command = [this](const char* name, double offset, std::function<void()> run) {
    const auto label =
        add_text(name, system_font, 16, {content_centre.x + offset, app.edges().top + 20});
    label->fill = black;
    label->on_touch([run = std::move(run)](const touch_event& touch) {
      if (touch.phase == touch_phase::began) run();
      return true;
    });
  };
  add_command("Unlock maps!", -50, [this] {
    unlock_everything(app.stats);
    // The locked pieces were greyed while the map was built and are not redrawn here, so the
    // command leaves the scene.
    interface->leave_for(scene_id::game_restart, 500ms);
  });
  add_command("Reset stats!", 50, [this] {
    app.stats.load(true);
    interface->leave_for(scene_id::game_restart, 500ms);
  });
  add_command("Coins!", 130, [this] { interface->coin_counter().add_coins(1000); });
}

bool world_map::follow_touch(map_node& node, const touch_event& touch) {
  input& touches = platform.input();
  if (touch.phase == touch_phase::began) touches.set_focus(node, touch.id);
  // A finger that came down elsewhere and slid onto the node has no focus here, and its touch is
  // passed on.
  if (!touches.has_focus(node, touch.id)) return false;

  if (touch.is_release()) {
    // A popup may have come up while the finger rested on the node.
    if (interface->is_idle()) visit(node);
  } else if (std::abs(touch.position.x - touch.start.x) > drag_threshold) {
    // Only sideways travel counts, and it must exceed the threshold: from 100 to 120 is still a
    // tap, to 121 is a drag.
    map_scroll_->take_focus(touch);
  }
  return true;
}

void world_map::visit(const map_node& node) {
  if (!node.is_unlocked()) {
    // A locked node does not open; the map scrolls to one that the player can use instead.
    hint_island(node_to_hint(true));
    return;
  }
  if (node.id == factory_node) {
    app.sounds.play_sound(sound_id::factory_touch);
    interface->leave_for(scene_id::game_factory);
    return;
  }
  island_progress& island = app.stats.data.islands[node.id];
  // Takes the island out of the fresh state, so that node_to_hint stops returning it as new.
  island.unlocked = island_state::visited;
  // With all levels but one locked there is nothing to choose, so the popup is skipped and level 1
  // starts.
  if (has_one_level(island)) {
    interface->start_race(node.id, 1);
  } else {
    interface->new_level_select_popup(node.id);
  }
}

std::optional<int> world_map::node_to_hint(bool search) const {
  const auto& islands = app.stats.data.islands;
  // While the first island is locked the factory is the place to go. This test also keeps id - 1
  // below from becoming 0.
  if (islands[1].unlocked == island_state::locked) return factory_node;
  for (int id = 1; id <= factory_node; ++id) {
    if (islands[id].unlocked == island_state::fresh) return id;
    // With islands 1 to 3 visited and 4 locked, a search returns 3. Without it the loop goes on
    // looking for a fresh node and may find none.
    if (search && islands[id].unlocked == island_state::locked) return id - 1;
  }
  return std::nullopt;
}

void world_map::hint_island(std::optional<int> id) {
  if (!id) return;
  map_node& node = *nodes_[*id];
  const double seen_width = app.edges().width();
  const double centred = seen_width / 2 - node.x - node.picture_width() / 4;
  // The low bound must not exceed the high one, so the seen width may be at most 1135. At 640
  // wide, a node at 500 with a picture 100 wide gives 320 - 500 - 25 = -205, which lies between
  // -495 and 0.
  const double target = std::clamp(centred, seen_width - hint_reach, 0.0);
  // Two milliseconds a unit keep the average speed the same for near and far nodes; 205 units take
  // 410ms.
  map_scroll_->scroll_to(target, 2ms * std::abs(target - map_scroll_->offset()),
                         [&node] { node.beckon(); });
}

}  // namespace zumbelo
