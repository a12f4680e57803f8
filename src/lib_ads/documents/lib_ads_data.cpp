#include "lib_ads/documents/lib_ads_data.hpp"

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

constexpr std::string_view file_name = "lib_ads_data.json";
constexpr std::int64_t seconds_per_hour = 3600;
constexpr std::int64_t seconds_per_day = 86400;

}  // namespace

void lib_ads_data::load_data_file() {
  if (game_.utils.fileExists(file_name)) data_ = as_record(game_.utils.loadTable(file_name));
}

const json& lib_ads_data::get_data(std::string_view key) const {
  return field(data_, key);
}

void lib_ads_data::set_data(std::string_view key, json value) {
  data_[std::string(key)] = std::move(value);
  game_.utils.saveTable(data_, file_name);
}

void lib_ads_data::stamp(std::string_view key) {
  set_data(key, game_.platform.clock().now());
}

std::optional<std::int64_t> lib_ads_data::age(std::string_view key) const {
  const auto stamped = as_epoch_seconds(get_data(key));
  if (!stamped) return std::nullopt;
  return game_.platform.clock().now() - *stamped;
}

void lib_ads_data::record_show(std::string_view hook_name) {
  json times = as_list(get_data(hook_name));
  times.push_back(game_.platform.clock().now());
  set_data(hook_name, std::move(times));
}

recent_shows lib_ads_data::count_shows(std::string_view hook_name) {
  const std::int64_t now = game_.platform.clock().now();
  const json& stored = as_list(get_data(hook_name));
  recent_shows count;
  json kept = json::array();
  for (const json& entry : stored) {
    const auto time = as_epoch_seconds(entry);
    if (!time || *time < now - seconds_per_day) continue;
    kept.push_back(*time);
    ++count.day;
    if (*time > now - seconds_per_hour) ++count.hour;
  }
  if (kept.size() != stored.size()) set_data(hook_name, std::move(kept));
  return count;
}

void lib_ads_data::forget_counts() {
  std::erase_if(data_.get_ref<json::object_t&>(),
                [](const auto& member) { return member.second.is_structured(); });
}

}  // namespace zumbelo
