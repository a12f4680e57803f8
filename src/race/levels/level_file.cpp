/*
 * Converts a level between its JSON list of hills and checked records. On reading, each field is
 * held against a range or a table, and the first that does not fit raises bad_level_file, to which
 * decode_level adds the hill's number. The key tables serve reading and writing alike, so both
 * directions stay in step. Writing rounds the placement of scenery and drops unknown keys, so a
 * file need not come back unchanged.
 */
#include "race/levels/level_file.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

// In the order of hill_type: a name's index is cast to the enum, and the enum back to an index.
constexpr std::array<std::string_view, 5> type_names{"normal", "bridge", "jump", "water", "end"};
constexpr double farthest = 1e6;
constexpr std::size_t most_front_elements = 100;

// Pairs each key with the member it fills, so one loop or search can handle them all.
constexpr std::pair<std::string_view, std::optional<scenery_record> hill_record::*> scenery_keys[]{
    {"o", &hill_record::obstacle},
    {"b_t", &hill_record::back_tree},
    {"f_t", &hill_record::front_tree},
    {"b_e", &hill_record::back_element}};
constexpr std::pair<std::string_view, std::optional<point> hill_record::*> cluster_keys[]{
    {"b", &hill_record::balloons}, {"m", &hill_record::bubbles}};
// The fields decode_scenery reads; any other key is only noted in unknown_keys.
constexpr std::string_view scenery_fields[]{"x", "y", "r", "xS", "yS", "aY", "n", "i"};

[[noreturn]] void refuse(std::string_view key) {
  throw bad_level_file(fmt::format("\"{}\" is missing or wrong", key));
}

double number(const json& record, std::string_view key, double least, double most,
              std::optional<double> when_absent = {}) {
  const json& stored = field(record, key);
  const auto value = stored.is_null() ? when_absent : as_number(stored);
  // The default stands in for an absent value only. One that is present but of the wrong type or
  // out of range is refused, even where a default exists.
  if (!value || *value < least || *value > most) refuse(key);
  return *value;
}

std::optional<int> optional_count(const json& record, std::string_view key) {
  const json& stored = field(record, key);
  const auto value = as_int(stored, -1000, 1000);
  // An absent count is allowed and gives an empty result; a wrong one is an error.
  if (!value && !stored.is_null()) refuse(key);
  return value;
}

point decode_point(const json& record) {
  return {number(record, "x", -farthest, farthest), number(record, "y", -farthest, farthest)};
}

scenery_record decode_scenery(const json& record) {
  const element_kind* kind = find_element_kind(as_text(field(record, "n")).value_or(""));
  if (!kind) refuse("n");
  // Checked against the kind's own number of variants, so that looking the variant up later cannot
  // run past its list.
  const auto variant = as_int(field(record, "i"), 1, kind->variant_count());
  if (!variant) refuse("i");
  scenery_record item{.kind = kind,
                      .variant = *variant,
                      .at = decode_point(record),
                      .rotation = number(record, "r", -3600, 3600, 0),
                      .scale_x = number(record, "xS", -100, 100, 1),
                      .scale_y = number(record, "yS", -100, 100, 1),
                      .anchor_y = number(record, "aY", 0, 1, 1)};
  for (const auto& [key, value] : record.items()) {
    if (std::ranges::find(scenery_fields, key) == std::end(scenery_fields)) {
      item.unknown_keys.push_back(key);
    }
  }
  return item;
}

/// Where a front element stands among the others: "f_e_<n>" by its number, since the keys of a
/// record come in text order ("f_e_10" before "f_e_2"), and any other key after all of them.
std::size_t front_element_place(std::string_view key) {
  constexpr std::string_view prefix = "f_e_";
  constexpr auto unnumbered = std::numeric_limits<std::size_t>::max();
  // At most six digits are accepted, which keeps the number far from overflowing and below the
  // value for unnumbered keys.
  if (!key.starts_with(prefix) || key.size() == prefix.size() || key.size() > prefix.size() + 6) {
    return unnumbered;
  }
  std::size_t number = 0;
  for (const char digit : key.substr(prefix.size())) {
    if (digit < '0' || digit > '9') return unnumbered;
    // For "f_e_12" this gives 1, then 1 * 10 + 2 = 12.
    number = number * 10 + static_cast<std::size_t>(digit - '0');
  }
  return number;
}

/// Whatever record has no key of its own is a front element; those are left to the caller.
bool decode_entry(hill_record& hill, std::string_view key, const json& entry) {
  const auto name = [](const auto& pair) { return pair.first; };
  if (const auto* own = std::ranges::find(scenery_keys, key, name); own != std::end(scenery_keys)) {
    hill.*own->second = decode_scenery(entry);
  } else if (const auto* cluster = std::ranges::find(cluster_keys, key, name);
             cluster != std::end(cluster_keys)) {
    hill.*cluster->second = decode_point(entry);
  } else {
    return false;
  }
  return true;
}

/// In the order in which they were placed, which is also the order in which they are drawn.
std::vector<scenery_record> decode_front_elements(
    std::vector<std::pair<std::string, const json*>> entries) {
  // Being stable, the sort leaves keys of equal place, such as all the unnumbered ones, in the
  // order they came in.
  std::ranges::stable_sort(entries, {},
                           [](const auto& each) { return front_element_place(each.first); });
  // Cut after sorting, so the lowest numbers stay. The rest are dropped without being decoded, and
  // errors in them go unnoticed.
  if (entries.size() > most_front_elements) entries.resize(most_front_elements);
  std::vector<scenery_record> items;
  for (const auto& [key, entry] : entries) items.push_back(decode_scenery(*entry));
  return items;
}

hill_record decode_hill(const json& record) {
  const auto* type = std::ranges::find(type_names, as_text(field(record, "h_t")).value_or(""));
  if (type == type_names.end()) refuse("h_t");
  hill_record hill{.type = static_cast<hill_type>(type - type_names.begin()),
                   .amplitude = number(record, "h_a", 0.05, 10),
                   .height = number(record, "h_h", -1000, 1000),
                   .x = number(record, "x", -farthest, farthest),
                   .y = number(record, "y", -1000, 1000),
                   .coin_segment = optional_count(record, "c_s"),
                   .coin_count = optional_count(record, "c_a").value_or(0),
                   .gas_segment = optional_count(record, "g_s")};
  // The pointers lead into `record`, which outlives their use here.
  std::vector<std::pair<std::string, const json*>> front_entries;
  for (const auto& [key, entry] : record.items()) {
    // The order of the tests matters. An entry under a known key reaches its decoder whatever its
    // type, while plain fields such as "h_a" match no table and are then passed over for not being
    // objects.
    if (!entry.is_null() && !decode_entry(hill, key, entry) && entry.is_object()) {
      front_entries.emplace_back(key, &entry);
    }
  }
  hill.front_elements = decode_front_elements(std::move(front_entries));
  // decode_scenery accepts any kind in the catalogue, so a tree or a balloon under "o" is caught
  // only here.
  if (hill.obstacle && !is_ground_obstacle(hill.obstacle->kind->name)) refuse("o");
  return hill;
}

/// Whole numbers are written without a fraction.
json plain(double value) {
  return value == std::floor(value) ? json(static_cast<std::int64_t>(value)) : json(value);
}

json rounded(double value) {
  // Values over 100 become whole, those above 0 keep one decimal, and zero and negative ones two:
  // 123.6 becomes 124, 12.34 becomes 12.3 and -0.347 becomes -0.35.
  const double steps = value > 100 ? 1 : value > 0 ? 10 : 100;
  return plain(std::floor(value * steps + 0.5) / steps);
}

json encode_scenery(const scenery_record& item) {
  return {{"x", rounded(item.at.x)},     {"y", rounded(item.at.y)},
          {"r", rounded(item.rotation)}, {"xS", rounded(item.scale_x)},
          {"yS", rounded(item.scale_y)}, {"aY", rounded(item.anchor_y)},
          {"n", item.kind->name},        {"i", item.variant}};
}

json encode_hill(const hill_record& hill) {
  // The hill's own shape and position are written unrounded, unlike the scenery on it.
  json record{{"h_t", to_string(hill.type)},
              {"h_a", plain(hill.amplitude)},
              {"h_h", plain(hill.height)},
              {"x", plain(hill.x)},
              {"y", plain(hill.y)}};
  // A coin count means nothing without its segment, so it is left out too.
  if (hill.coin_segment) record.update({{"c_s", *hill.coin_segment}, {"c_a", hill.coin_count}});
  if (hill.gas_segment) record["g_s"] = *hill.gas_segment;
  for (const auto& [key, member] : scenery_keys) {
    if (const auto& item = hill.*member) record[key] = encode_scenery(*item);
  }
  for (const auto& [key, member] : cluster_keys) {
    if (const auto& at = hill.*member) record[key] = {{"x", rounded(at->x)}, {"y", rounded(at->y)}};
  }
  for (std::size_t i = 0; i < hill.front_elements.size(); ++i) {
    // Numbered afresh from 1 in drawing order, which front_element_place restores on reading even
    // past nine elements.
    record[fmt::format("f_e_{}", i + 1)] = encode_scenery(hill.front_elements[i]);
  }
  return record;
}

}  // namespace

std::string_view to_string(hill_type type) {
  return type_names.at(static_cast<std::size_t>(type));
}

std::string level_file_name(int island, int level) {
  return fmt::format("level_{}_{}", island, level);
}

level_file decode_level(const json& document) {
  if (as_list(document).empty()) throw bad_level_file("it is missing, or no list of hills");
  level_file track;
  for (const json& record : document) {
    try {
      track.push_back(decode_hill(record));
    } catch (const bad_level_file& error) {
      // The failing hill has not been added yet, so after two good ones the message says hill 3.
      throw bad_level_file(fmt::format("hill {}: {}", track.size() + 1, error.what()));
    }
  }
  return track;
}

json encode_level(const level_file& track) {
  // Made an array from the start, so that an empty track is written as an empty list and not as
  // null.
  json document = json::array();
  for (const hill_record& hill : track) document.push_back(encode_hill(hill));
  return document;
}

}  // namespace zumbelo
