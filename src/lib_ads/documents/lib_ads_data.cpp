/*
 * Keeps the mediation's memory in one JSON file: three time stamps, a counter of displayed ads and
 * the show times of each placement. Decoding and encoding are free functions on `ads_memory`, and
 * the class changes its copy and writes the whole document back. Loading must therefore come
 * before the first change, or that change would overwrite what the file held.
 */
#include "lib_ads/documents/lib_ads_data.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "lib_ads/ad_milestones.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

constexpr std::string_view file_name = "lib_ads_data.json";
constexpr std::int64_t seconds_per_hour = 3600;
constexpr std::int64_t seconds_per_day = 86400;

// Ties a key in the file to its member, so that decoding, encoding and access by `ads_stamp` share
// one table.
struct stamp_facts {
  std::string_view key;
  std::optional<std::int64_t> ads_memory::*time;
};

/// In the order of `ads_stamp`.
constexpr std::array<stamp_facts, 3> stamps{
    {{"last_update", &ads_memory::last_update},
     {"last_banner_update", &ads_memory::last_banner_update},
     {"last_suspend", &ads_memory::last_suspend}}};

std::optional<std::int64_t> ads_memory::*stamp_field(ads_stamp which) {
  return stamps.at(static_cast<std::size_t>(which)).time;
}

/// A damaged file may hold a list under these keys, which belong to no placement.
bool is_own_key(std::string_view key) {
  return key == "ads_counter" ||
         std::ranges::any_of(stamps, [&](const stamp_facts& stamp) { return stamp.key == key; });
}

std::optional<displayed_ads> decode_counter(const json& stored) {
  // Absent is kept apart from a count of 0, so a caller can tell that no counter was ever stored.
  if (!stored.is_object()) return std::nullopt;
  displayed_ads counter{.count = as_int(field(stored, "cnt"), 0).value_or(0)};
  for (const int milestone : ad_milestones::milestones) {
    // Only a literal true counts, and only for a milestone still in the list; other members are
    // dropped at the next save.
    if (field(stored, ad_milestones::name_of(milestone)) == true) {
      counter.milestones.insert(milestone);
    }
  }
  return counter;
}

json encode_counter(const displayed_ads& counter) {
  json stored{{"cnt", counter.count}};
  for (const int milestone : counter.milestones) stored[ad_milestones::name_of(milestone)] = true;
  return stored;
}

std::vector<std::int64_t> decode_times(const json& stored) {
  std::vector<std::int64_t> times;
  for (const json& entry : stored) {
    // A bad entry is skipped alone; the other times of the placement survive.
    if (const auto time = as_epoch_seconds(entry)) times.push_back(*time);
  }
  return times;
}

}  // namespace

ads_memory decode_ads_memory(const json& document) {
  ads_memory memory;
  for (const auto& [key, time] : stamps) memory.*time = as_epoch_seconds(field(document, key));
  memory.ads_counter = decode_counter(field(document, "ads_counter"));
  // Placements have no list of their own: any array at the top level under a foreign key is taken
  // for one.
  for (const auto& [name, value] : as_record(document).items()) {
    if (value.is_array() && !is_own_key(name)) {
      memory.shows[name] = decode_times(value);
    }
  }
  return memory;
}

json encode_ads_memory(const ads_memory& memory) {
  json document = json::object();
  for (const auto& [key, time] : stamps) {
    if (memory.*time) document[std::string(key)] = *(memory.*time);
  }
  if (memory.ads_counter) document["ads_counter"] = encode_counter(*memory.ads_counter);
  // Placement names share the top level with the stamps and "ads_counter", so a placement must not
  // bear one of those keys.
  for (const auto& [name, times] : memory.shows) document[name] = times;
  return document;
}

void lib_ads_data::load_data_file() {
  if (game_.utils.fileExists(file_name)) {
    memory_ = decode_ads_memory(game_.utils.loadTable(file_name));
  }
}

std::optional<std::int64_t>& lib_ads_data::stamped(ads_stamp which) {
  return memory_.*stamp_field(which);
}

void lib_ads_data::stamp(ads_stamp which) {
  stamped(which) = game_.platform.clock().now();
  save();
}

std::optional<std::int64_t> lib_ads_data::age(ads_stamp which) const {
  const auto& time = memory_.*stamp_field(which);
  // Never stamped, which differs from an age of 0.
  if (!time) return std::nullopt;
  return game_.platform.clock().now() - *time;
}

void lib_ads_data::set_ads_counter(displayed_ads counter) {
  memory_.ads_counter = std::move(counter);
  save();
}

void lib_ads_data::record_show(std::string_view hook_name) {
  memory_.shows[std::string(hook_name)].push_back(game_.platform.clock().now());
  save();
}

// Looks up without inserting, so asking about an unknown placement leaves the memory unchanged.
// What remains after the old times are erased is the day's count.
recent_shows lib_ads_data::count_shows(std::string_view hook_name) {
  const auto found = memory_.shows.find(hook_name);
  if (found == memory_.shows.end()) return {};
  const std::int64_t now = game_.platform.clock().now();
  std::vector<std::int64_t>& times = found->second;
  // With now at 100000, a show at 13600 is exactly a day old and stays, while 13599 goes. The file
  // is written only when something was erased.
  if (std::erase_if(times, [&](std::int64_t time) { return time < now - seconds_per_day; }) > 0) {
    save();
  }
  // Strict, unlike the day's limit: with now at 100000, a show at 96400 is outside the hour and
  // 96401 is inside.
  const auto in_the_hour = [&](std::int64_t time) { return time > now - seconds_per_hour; };
  return {.day = static_cast<int>(times.size()),
          .hour = static_cast<int>(std::ranges::count_if(times, in_the_hour))};
}

// The stamps stay. The file keeps the old counts until the next `save`, which writes the emptied
// state.
void lib_ads_data::forget_counts() {
  memory_.ads_counter.reset();
  memory_.shows.clear();
}

void lib_ads_data::save() const {
  game_.utils.saveTable(encode_ads_memory(memory_), file_name);
}

}  // namespace zumbelo
