#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "lib_ads/house/item_position.hpp"
#include "lib_ads/house/star_rating.hpp"
#include "platform/display/shape.hpp"

namespace zumbelo {

/// `unusable` is an item of an unknown type.
enum class item_type { image, rect, rating, control, unusable };
/// `other` is an id that the view does not know: it takes touches and does nothing.
enum class touch_id { none, close, action, block, other };

/// The display properties that a template may set.
struct custom_params {
  std::vector<std::pair<double display_object::*, double>> numbers;
  std::optional<bool> visible;
  std::optional<color> fill;
};

struct template_item {
  item_type type = item_type::unusable;
  double z = 1;

  std::string layer;
  point layer_at;
  /// Empty when the item lies in its layer itself.
  std::string group;
  point group_at;

  std::string asset;
  extent size;
  color fill = white;
  star_rating_params rating;
  /// What a control acts on: one of the view's tables, and a key in it.
  std::string object;
  std::string object_id;

  item_position position;
  touch_id touch = touch_id::none;
  std::optional<fill_effect> effect;
  custom_params custom;
};

/// The layout of a house ad around the centre of the screen. It comes from outside, so every
/// number in it has been brought within bounds that are safe to draw.
struct ad_template {
  std::vector<bounds> blocks;
  /// In drawing order.
  std::vector<template_item> items;
};

/// Nothing for a document without a layout, or with absurdly many items.
std::optional<ad_template> decode_template(const nlohmann::json& document, extent screen_size);

}  // namespace zumbelo
