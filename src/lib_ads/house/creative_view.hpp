#pragma once

#include "lib_ads/house/ad_template.hpp"
#include "lib_ads/house/creative_record.hpp"
#include "services/modal_overlay.hpp"

namespace zumbelo {

class parental_gate;

/// A house ad over the whole screen, drawn from its template and the pictures in the cache.
class creative_view : public modal_overlay {
 public:
  creative_view(context& owner, parental_gate& gate, creative_record creative,
                const ad_template& layout, extent screen_size);

  void close(bool clicked = false);

  std::function<void(bool clicked)> on_close;

 private:
  ref<display_object> object_for(const template_item& item);
  ref<display_object> load_image(const template_item& item);
  ref<display_object> find_controlled(const template_item& item) const;
  group& parent_for(const template_item& item);
  void dress(display_object& object, const template_item& item);
  void add_way_out(extent screen_size);
  bool can_be_touched(const display_object& object, extent screen_size);

  void set_touch_id(display_object& object, touch_id id);
  void touch(display_object& object, const touch_event& event);
  void click_through();
  void on_back() override;

  parental_gate& gate_;
  creative_record creative_;
  std::map<const display_object*, touch_id> touch_ids_;
  /// The texture memory at which no further picture is loaded.
  std::size_t memory_limit_;
  int effect_count_ = 0;
  bool back_button_enabled_ = false;
};

/// Shows a creative; null when the template has no usable layout or the creative no assets.
ref<creative_view> new_creative_view(context& game, parental_gate& gate,
                                     const creative_record& assets_data,
                                     const nlohmann::json& template_data, extent screen_size);

}  // namespace zumbelo
