/*
 * Turns `stats_data` into a JSON document and back. Decoding starts from a new player's progress
 * and lays the usable stored values over it, so a bad value does not cost the rest of the
 * document. The `read` overloads are picked by the type of their target and nest as the data does,
 * from islands down to levels, adding up how many values they took. That sum tells a document with
 * progress from one without.
 */
#include "core/progress/stats_json.hpp"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

// Far beyond any car, yet harmless to draw at.
constexpr double max_coordinate = 1e6;

/// Calls `visit` with the stored name of each price list and the list.
template <class Prices, class Visit>
void for_each_list(Prices& prices, Visit visit) {
  // These names are keys in saved documents. Under a changed name an old list would not be found,
  // and its items would go back to their default prices, locked again although they were paid for.
  visit("sprays", prices.sprays);
  visit("wheels", prices.wheels);
  visit("stickers", prices.stickers);
  visit("decorations", prices.decorations);
  visit("engines", prices.engines);
  visit("tanks", prices.tanks);
  visit("cars", prices.cars);
}

/// In its shortest form: 12 and 12.3, not 12.0 and 12.300000190734863.
template <class Number>
json encode_number(Number value) {
  // JSON has no NaN or infinity, and parsing their printed form would throw, so they become 0.
  return std::isfinite(value) ? json::parse(fmt::format("{}", value)) : json(0);
}

json encode(const placement_list& placements) {
  // Made an array at once, so that an empty list is stored as [] and not as null.
  json list = json::array();
  for (const placement& entry : placements) {
    list.push_back(
        {{"id", entry.id}, {"x", encode_number(entry.x)}, {"y", encode_number(entry.y)}});
  }
  return list;
}

json encode(const car_progress& car) {
  json record{{"tint", car.tint},
              {"wheel1", car.wheel1},
              {"wheel2", car.wheel2},
              {"engine", car.engine},
              {"tank", car.tank},
              {"stickers", encode(car.stickers)},
              {"decorations", encode(car.decorations)}};
  if (car.snapshot) record["snapshot"] = *car.snapshot;
  if (car.disable_snapshot) record["disable_snapshot"] = true;
  if (car.eye_tint) {
    // The first `push_back` turns the new, null "eye_tint" into an array.
    for (const float channel : *car.eye_tint) record["eye_tint"].push_back(encode_number(channel));
  }
  return record;
}

json encode(island_state state) {
  // Three states in one field: false is locked, "new" is fresh and true is visited.
  return state == island_state::fresh ? json("new") : json(state == island_state::visited);
}

/// The list ends with the last level that is not locked; a locked one before it is null.
json encode(const by_id<level_state, levels_per_island>& levels) {
  json list = json::array();
  for (int level = 1; level <= levels_per_island; ++level) {
    if (levels[level] == level_state::locked) continue;
    // Assigning past the end of a JSON array fills the gap with nulls. With level 1 open, 2
    // locked, 3 done and the rest locked, the list is [true, null, "done"].
    list[static_cast<std::size_t>(level) - 1] =
        levels[level] == level_state::done ? json("done") : json(true);
  }
  return list;
}

// Each `read` overwrites a default with the stored value when that is usable, and counts the
// values that it took: a document that gives none is no progress at all.

int read(const json& stored, int& value, int min, int max) {
  const auto number = as_int(stored, min, max);
  value = number.value_or(value);
  return number ? 1 : 0;
}

template <class Value>
int read(std::optional<Value> stored, std::optional<Value>& value) {
  // Unlike the overload for plain numbers, this one clears `value` when nothing usable was stored.
  value = std::move(stored);
  return value ? 1 : 0;
}

std::optional<float> as_float(const json& stored, double min, double max) {
  const auto number = as_number(stored);
  // The range is checked on the double, before it is narrowed to a float.
  if (!number || *number < min || *number > max) return std::nullopt;
  return static_cast<float>(*number);
}

int read(const json& stored, placement_list& placements) {
  int taken = 0;
  for (const json& entry : as_list(stored)) {
    const auto id = as_int(field(entry, "id"), 1, shelf_item_count);
    const auto x = as_float(field(entry, "x"), -max_coordinate, max_coordinate);
    const auto y = as_float(field(entry, "y"), -max_coordinate, max_coordinate);
    // An entry is taken whole or not at all: id 21 is dropped even when its point is good, as ids
    // end at 20.
    if (!id || !x || !y) continue;
    placements.add(*id, *x, *y);
    ++taken;
  }
  return taken;
}

std::optional<std::array<float, 3>> as_eye_tint(const json& stored) {
  std::array<float, 3> tint{};
  for (std::size_t i = 0; i < tint.size(); ++i) {
    const auto channel = as_float(element(stored, i), 0, 255);
    // One bad channel discards the whole tint, so a colour is never mixed from stored and missing
    // parts.
    if (!channel) return std::nullopt;
    tint.at(i) = *channel;
  }
  return tint;
}

int read(const json& stored, car_progress& car) {
  const auto disable_snapshot = as_bool(field(stored, "disable_snapshot"));
  car.disable_snapshot = disable_snapshot.value_or(false);
  // The parts are added, not joined with `||`, so that each field is read whatever the ones before
  // it gave.
  return read(field(stored, "tint"), car.tint, 1, color_count) +
         read(field(stored, "wheel1"), car.wheel1, 1, shelf_item_count) +
         read(field(stored, "wheel2"), car.wheel2, 1, shelf_item_count) +
         read(field(stored, "engine"), car.engine, 1, upgrade_count) +
         read(field(stored, "tank"), car.tank, 1, upgrade_count) +
         read(field(stored, "stickers"), car.stickers) +
         read(field(stored, "decorations"), car.decorations) +
         read(as_int(field(stored, "snapshot"), 1, max_snapshot), car.snapshot) +
         read(as_eye_tint(field(stored, "eye_tint")), car.eye_tint) + (disable_snapshot ? 1 : 0);
}

int read(const json& stored, island_state& state) {
  for (const auto candidate : {island_state::locked, island_state::fresh, island_state::visited}) {
    // Comparing with the encoded form keeps reading in step with `encode`, whatever values that
    // uses.
    if (stored != encode(candidate)) continue;
    state = candidate;
    return 1;
  }
  return 0;
}

int read(const json& stored, level_state& state) {
  if (stored.is_null()) state = level_state::locked;
  if (as_bool(stored) == true) state = level_state::open;
  if (as_text(stored) == "done") state = level_state::done;
  // A null counts as a value taken, because it is how a locked level before an unlocked one is
  // stored.
  return stored.is_null() || as_bool(stored) == true || as_text(stored) == "done" ? 1 : 0;
}

// The list template below needs this declaration ahead of it. Argument-dependent lookup does not
// reach into an unnamed namespace, so the template can only call overloads declared before it, and
// the definition in turn needs the template for its levels.
int read(const json& stored, island_progress& island);

int read(const json& stored, int& price) {
  return read(stored, price, 0, std::numeric_limits<int>::max());
}

template <class Entry, int Count>
int read(const json& stored, by_id<Entry, Count>& list) {
  // A shorter stored list leaves the remaining entries at their defaults, and surplus stored
  // entries are ignored: three stored cars leave car 4 as a new player has it.
  const std::size_t count = std::min(as_list(stored).size(), list.entries.size());
  int taken = 0;
  for (std::size_t i = 0; i < count; ++i) taken += read(stored[i], list.entries.at(i));
  return taken;
}

int read(const json& stored, island_progress& island) {
  return read(field(stored, "unlocked"), island.unlocked) +
         read(field(stored, "levels"), island.levels);
}

}  // namespace

json encode_stats(const stats_data& data) {
  json document{{"coins", data.coins}, {"highscore", encode_number(data.highscore)}};
  for (const car_progress& car : data.cars) document["cars"].push_back(encode(car));
  for (int id = 1; id <= data.islands.size(); ++id) {
    json island{{"unlocked", encode(data.islands[id].unlocked)}};
    // The factory's entry is stored without levels; only its state is kept.
    if (id != factory_node) island["levels"] = encode(data.islands[id].levels);
    document["islands"].push_back(std::move(island));
  }
  for_each_list(data.prices, [&](const char* name, const auto& list) {
    document["prices"][name] = list.entries;
  });
  if (data.selected_car) document["selected_car"] = *data.selected_car;
  return document;
}

std::optional<stats_data> decode_stats(const json& document) {
  if (!document.is_object()) return std::nullopt;
  stats_data data;
  int taken =
      read(field(document, "cars"), data.cars) + read(field(document, "islands"), data.islands);
  for_each_list(data.prices, [&](const char* name, auto& list) {
    taken += read(field(field(document, "prices"), name), list);
  });
  taken += read(field(document, "coins"), data.coins, 0, max_coins);
  const auto highscore = as_number(field(document, "highscore"));
  data.highscore = highscore.value_or(data.highscore);
  taken += read(as_int(field(document, "selected_car"), 1, car_count), data.selected_car);
  // The highscore is not part of `taken`, so it is asked about separately: a document holding only
  // a highscore is progress, while {} is not. An empty result lets `progress_store` go on to an
  // older row.
  if (taken == 0 && !highscore) return std::nullopt;
  return data;
}

}  // namespace zumbelo
