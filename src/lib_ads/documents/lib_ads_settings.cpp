/*
 * Checks a settings document and decodes the part that concerns this build's store.
 * `read_settings` validates first, and `read_hook` relies on that when it reads a priority without
 * a test. Each hook has its "par" merged in, is decoded field by field, and last has its provider
 * key brought up to date.
 */
#include "lib_ads/documents/lib_ads_settings.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/settings/settings.hpp"
#include "core/storage/json_fields.hpp"
#include "core/text.hpp"
#include "lib_ads/numeric_text.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

/// Keys that the server still sends for older builds, which no adapter answers to any more.
constexpr std::string_view retired_keys[]{"mobvista", "superawesome"};
constexpr std::pair<std::string_view, std::string_view> renamed_keys[]{
    {"mobvista3", "mobvista"}, {"superawesome2", "superawesome"}};

const json& store_hooks(const json& document, const settings& build) {
  return field(field(document, "s"), to_string(build.targetPlatform));
}

// The priority must be readable as a number, not just present, because `read_hook` and
// `normalise_priorities` dereference it unchecked.
bool is_complete(const json& entry) {
  const auto has = [&](std::string_view key) { return !field(entry, key).is_null(); };
  return has("p") && has("pid") && has("ty") && as_numeric(field(entry, "pr"));
}

// "a, b,,c" gives a, b and c: white space goes first, then the empty names that stray commas
// leave.
std::vector<std::string> read_hook_names(std::string list) {
  std::erase_if(list, [](unsigned char c) { return std::isspace(c); });
  auto names = split(list, ",");
  std::erase(names, "");
  return names;
}

/// The number 5 and the text "5" are different groups.
std::optional<std::string> read_group(const json& value) {
  // A "mid" of 0, as in the default document, means no group.
  if (!is_set(value) || value == 0) return std::nullopt;
  return value.is_number() ? as_word(value) : json_text(value);
}

json with_parameters(json entry) {
  const json parameters = parse_json(as_text(field(entry, "par")).value_or("")).value_or(nullptr);
  for (const auto& [key, value] : as_record(parameters).items()) {
    // The entry's own members win; "par" fills only those that are missing or null.
    if (field(entry, key).is_null()) entry[key] = value;
  }
  return entry;
}

void rewrite_legacy_key(hook& entry, const json& sent) {
  // Must come before the renaming: otherwise "mobvista3" would become "mobvista" and then be
  // disabled as a retired key.
  if (std::ranges::count(retired_keys, entry.provider) > 0) entry.provider += "_disabled";
  for (const auto& [old_key, key] : renamed_keys) {
    if (entry.provider == old_key) entry.p_orig = std::exchange(entry.provider, key);
  }
  // Looks at the entry as sent, so a "tid" that came only from "par" does not make a house ad.
  // With a "tid" of "101", the provider becomes `house_provider`, `p_orig` keeps "chartboost", and
  // all three ids are "101".
  if (entry.provider == "chartboost" && !as_word(field(sent, "tid")).value_or("").empty()) {
    entry.p_orig = std::exchange(entry.provider, house_provider);
    entry.pid = entry.sid = entry.tid;
  }
}

hook read_hook(const json& sent) {
  const json entry = with_parameters(sent);
  const auto word = [&](std::string_view key) { return as_word(field(entry, key)); };
  const auto number = [&](std::string_view key) { return as_numeric(field(entry, key)); };

  hook read{.provider = word("p").value_or(""),
            .pid = word("pid"),
            .sid = word("sid"),
            .tid = word("tid"),
            .ty = parse_ad_type(word("ty").value_or("")),
            .priority = *number("pr"),
            .shows_at_once = number("s") == 1,
            .count_group = read_group(field(entry, "mid")),
            .not_after_own_provider = as_number(field(entry, "fpe")) == 1,
            .yAlign = word("yAlign") == "bottom" ? banner_align::bottom : banner_align::top,
            .banner_width = number("banner_width"),
            .url_params = word("url_params").value_or("")};
  // Here and below, a missing value leaves the default that `hook` declares.
  read.cap = number("cap").value_or(read.cap);
  read.size = word("size").value_or(read.size);
  read.banner_size = word("banner_size").value_or(read.banner_size);
  read.banner_height = number("banner_height").value_or(read.banner_height);
  for (const auto& [name, value] : entry.items()) {
    // Any member that is an object is taken for a placement's limits, whether it stood in the
    // entry or came from "par".
    if (!value.is_object()) continue;
    read.limits[name] = {as_numeric(field(value, "shows_per_day")),
                         as_numeric(field(value, "shows_per_hour"))};
  }
  rewrite_legacy_key(read, sent);
  return read;
}

}  // namespace

// One incomplete hook rejects the whole document. An empty list passes, and a store that the
// document lacks fails because its hooks are no array.
bool is_settings_valid(const json& document, const settings& build) {
  const json& hooks = store_hooks(document, build);
  return as_text(field(document, "a")) == build.more_games_app_id && hooks.is_array() &&
         std::ranges::all_of(hooks, is_complete);
}

// Call only after `is_settings_valid`: indexing would insert missing members, and the conversion
// is not tested. A "pr" of "2" becomes 2.
void normalise_priorities(json& document, const settings& build) {
  for (json& entry : document["s"][std::string(to_string(build.targetPlatform))]) {
    if (entry["pr"].is_string()) entry["pr"] = *as_numeric(entry["pr"]);
  }
}

std::optional<lib_ads_settings> read_settings(const json& document, const settings& build) {
  if (!is_settings_valid(document, build)) return std::nullopt;
  const json& hooks = store_hooks(document, build);
  lib_ads_settings read{.is_eu = as_word(field(document, "eu")) == "1",
                        .refresh_hours = as_numeric(field(document, "uh")).value_or(0),
                        .hook_names = read_hook_names(as_text(field(document, "h")).value_or("")),
                        .seconds_between_ads = as_numeric(field(document, "tba")),
                        .version = as_word(field(element(hooks, 0), "v")).value_or("0")};
  // An absent value also compares as less than 0, so resetting it changes nothing; "120" stays
  // 120, and "0" becomes no limit.
  if (read.seconds_between_ads <= 0) read.seconds_between_ads.reset();
  for (const json& entry : hooks) read.hooks.push_back(read_hook(entry));
  return read;
}

}  // namespace zumbelo
