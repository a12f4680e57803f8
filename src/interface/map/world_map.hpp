#pragma once

#include "interface/game_interface.hpp"
#include "interface/map/map_node.hpp"
#include "platform/controls/scroll_view.hpp"

namespace zumbelo {

/// The sea with its ten islands and the factory, which scrolls sideways under its interface.
class world_map : public game_object {
 public:
  explicit world_map(game_context& owner);

  ref<game_interface> interface;

 private:
  void on_destroy() override;

  void add_scroll_view();
  void add_content();
  void add_route(group& layer) const;
  void add_debug_texts();

  bool follow_touch(map_node& node, const touch_event& touch);
  void visit(const map_node& node);

  /// The first node that is new or, with `search`, the last island before the locked ones.
  std::optional<int> node_to_hint(bool search) const;
  /// Scrolls to a node and bounces it.
  void hint_island(std::optional<int> id);

  ref<scroll_view> map_scroll_;
  by_id<ref<map_node>, factory_node> nodes_;
  channel ambient_channel_;
};

}  // namespace zumbelo
