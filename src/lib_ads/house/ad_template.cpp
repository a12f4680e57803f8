#include "lib_ads/house/ad_template.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"
#include "lib_ads/house/template_fields.hpp"
#include "lib_ads/numeric_text.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

constexpr std::size_t most_items = 100;
constexpr number_range share{0, 1};
constexpr number_range length{0, template_distance.most};
constexpr number_range scale{-8, 8};
constexpr number_range blur_size{0, 128};
constexpr double default_blur = 64;

template <class Value>
using word_meaning = std::pair<std::string_view, Value>;

constexpr word_meaning<item_type> item_types[]{{"image", item_type::image},
                                               {"rect", item_type::rect},
                                               {"rating", item_type::rating},
                                               {"control", item_type::control}};
constexpr word_meaning<touch_id> touch_ids[]{{"", touch_id::none},
                                             {"close", touch_id::close},
                                             {"action", touch_id::action},
                                             {"block", touch_id::block}};

template <class Owner>
struct number_field {
  std::string_view key;
  double Owner::*member;
  number_range range = template_distance;
};

constexpr number_field<display_object> custom_numbers[]{
    {"x", &display_object::x},
    {"y", &display_object::y},
    {"rotation", &display_object::rotation},
    {"alpha", &display_object::alpha, share},
    {"scale_x", &display_object::scale_x, scale},
    {"scale_y", &display_object::scale_y, scale},
    {"anchor_x", &display_object::anchor_x, share},
    {"anchor_y", &display_object::anchor_y, share},
};

constexpr number_field<star_rating_params> rating_numbers[]{
    {"item_width", &star_rating_params::item_width},
    {"stars_min_x", &star_rating_params::stars_min_x},
    {"stars_max_x", &star_rating_params::stars_max_x},
    {"stars_scale", &star_rating_params::stars_scale, {0, scale.most}},
    {"text_min_x", &star_rating_params::text_min_x},
    {"text_offset_x", &star_rating_params::text_offset_x},
    {"text_offset_y", &star_rating_params::text_offset_y},
    {"font_size", &star_rating_params::font_size, {1, 64}},
};

template <class Value, std::size_t Count>
Value look_up(const word_meaning<Value> (&table)[Count], std::string_view word, Value unknown) {
  const auto found = std::ranges::find(table, word, &word_meaning<Value>::first);
  return found == std::end(table) ? unknown : found->second;
}

axis_position read_axis(const template_fields& item, const std::string& axis, const char* low_edge,
                        const char* high_edge) {
  return {.at = item.number(axis).value_or(0),
          .anchor = item.number("anchor_" + axis, share),
          .align = item.number("align_" + axis).value_or(0.5),
          .at_low_edge = item.flag(low_edge),
          .at_high_edge = item.flag(high_edge),
          .offset = item.number("offset_" + axis).value_or(0)};
}

item_position read_position(const template_fields& item) {
  return {.relative = item.word("position") == "relative",
          .block = static_cast<int>(item.number("block").value_or(0)),
          .block_align = item.flag("block_align"),
          .align_in_space = item.word("align_mode") == "space",
          .fix_coords = item.flag("fix_coords"),
          .horizontal = read_axis(item, "x", "left", "right"),
          .vertical = read_axis(item, "y", "top", "bottom")};
}

star_rating_params read_rating(const template_fields& item) {
  star_rating_params params;
  for (const auto& [key, member, range] : rating_numbers) {
    params.*member = item.number(key, range).value_or(params.*member);
  }
  params.font_color = item.colour("font_color").value_or(params.font_color);
  return params;
}

/// The platform's effects have four parameters, which a template names "1" to "4".
std::optional<fill_effect> read_effect(const template_fields& item) {
  if (item.flag("blur")) {
    const double size = as_numeric(item.raw("blur")).value_or(default_blur);
    return fill_effect{blur_effect, {std::clamp(size, blur_size.least, blur_size.most)}};
  }
  const template_fields named = item.nested("effect");
  fill_effect effect{.name = named.word("name")};
  if (effect.name.empty()) return std::nullopt;
  const template_fields params = named.nested("params");
  const number_range range = effect.name == blur_effect ? blur_size : template_distance;
  for (std::size_t i = 0; i < effect.parameters.size(); ++i) {
    effect.parameters[i] = params.number(std::to_string(i + 1), range);
  }
  return effect;
}

custom_params read_custom_params(const template_fields& params) {
  custom_params custom{.visible = params.boolean("visible"), .fill = params.colour("color")};
  for (const auto& [key, member, range] : custom_numbers) {
    if (const auto value = params.number(key, range)) custom.numbers.emplace_back(member, *value);
  }
  return custom;
}

template_item read_item(const json& record, extent screen_size) {
  const template_fields fields(record);
  template_item item{.type = look_up(item_types, fields.word("type", "image"), item_type::unusable),
                     .z = as_numeric(fields.raw("z")).value_or(1),
                     .layer = fields.word("layer", "main"),
                     .layer_at = fields.position("layer_"),
                     .group = fields.word("group"),
                     .group_at = fields.position("group_"),
                     .asset = fields.word("asset"),
                     .size = {fields.number("w", length).value_or(screen_size.width),
                              fields.number("h", length).value_or(screen_size.height)},
                     .fill = fields.colour("color").value_or(white),
                     .rating = read_rating(fields),
                     .object = fields.word("object"),
                     .object_id = fields.word("object_id"),
                     .position = read_position(fields),
                     .touch = look_up(touch_ids, fields.word("touch_id"), touch_id::other),
                     .effect = read_effect(fields),
                     .custom = read_custom_params(fields.nested("custom_params"))};
  if (!item.group.empty() && item.type != item_type::control) item.position.relative = false;
  return item;
}

std::vector<bounds> read_blocks(const json& layout, extent screen_size) {
  const std::string type = as_text(field(layout, "type")).value_or("portrait");
  if (type != "portrait" && type != "landscape") return {};
  const bool across = type == "landscape";
  const auto low_edge = across ? &bounds::left : &bounds::top;
  const auto high_edge = across ? &bounds::right : &bounds::bottom;

  std::vector<bounds> blocks;
  bounds rest = bounds::around({}, screen_size);
  for (const json& entry : as_list(field(layout, "blocks"))) {
    const double size = as_numeric(field(entry, across ? "w" : "h")).value_or(0);
    bounds& block = blocks.emplace_back(rest);
    if (size <= 0 || rest.*low_edge + size >= rest.*high_edge) break;
    block.*high_edge = rest.*low_edge += size;
  }
  return blocks;
}

}  // namespace

std::optional<ad_template> decode_template(const json& document, extent screen_size) {
  const json& layout = field(document, "layout");
  const json& items = field(layout, "items");
  if (!layout.is_object() || !(items.is_structured() || items.is_null()) ||
      items.size() > most_items) {
    return std::nullopt;
  }
  ad_template decoded{.blocks = read_blocks(layout, screen_size)};
  for (const json& record : items) decoded.items.push_back(read_item(record, screen_size));
  std::ranges::stable_sort(decoded.items, {}, &template_item::z);
  return decoded;
}

}  // namespace zumbelo
