/*
 * Builds the settings document used when no valid one is cached. Each row of the store table
 * becomes a list of three hooks under "s", in the shape that a downloaded document has, so
 * `read_settings` decodes both alike. The app id is copied from the build and so passes the check
 * on "a"; a store without a row has no list, which makes the document invalid for it.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/settings/settings.hpp"
#include "lib_ads/documents/lib_ads_settings.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

// Kept as text because it travels in "par": `with_parameters` parses it, and each member then
// becomes the limits of the placement it names.
constexpr const char* play_limits = R"({
  "shop_video": {"shows_per_hour": 1, "shows_per_day": 2},
  "gift_box_video": {"shows_per_hour": 30, "shows_per_day": 100},
  "minigame_game_over_video": {"shows_per_hour": 30, "shows_per_day": 100}})";

constexpr const char* other_limits = R"({
  "shop_video": {"shows_per_hour": 10, "shows_per_day": 50},
  "gift_box_video": {"shows_per_hour": 1, "shows_per_day": 10},
  "minigame_game_over_video": {"shows_per_hour": 30, "shows_per_day": 1000}})";

struct store_defaults {
  const char* store;
  /// Tells the stores' made-up account ids apart.
  int account;
  std::string settings::*chartboost_signature;
  const char* house_cap;
  // Written into every hook of the store, though `read_settings` takes it from the first one; the
  // next download request then sends it.
  const char* version;
  const char* video_limits;
};

constexpr store_defaults stores[]{
    {"play", 1, &settings::chartboost_signature_play, "1", "8", play_limits},
    {"itunes", 2, &settings::chartboost_signature_itunes, "2", "3", other_limits},
    {"amazon", 3, &settings::chartboost_signature_amazon, "1", "3", other_limits}};

json hooks_of(const store_defaults& row, const settings& build) {
  const auto hook_with = [&](const json& own) {
    json entry{{"tid", ""}, {"t", "60"}, {"s", 0},     {"f", 0},           {"we", "1"},
               {"mid", 0},  {"fpe", 0},  {"cap", "1"}, {"v", row.version}, {"par", ""}};
    // Members of `own` replace the shared ones: the first itunes hook ends with a "cap" of "2",
    // not "1".
    entry.update(own);
    return entry;
  };
  const std::string admob_app = fmt::format("ca-app-pub-{:016}~{:010}", 0, row.account);
  const auto admob_unit = [&](int unit) {
    // Nine digits of account and then the unit: account 2 with unit 1 ends in "/0000000021".
    return fmt::format("ca-app-pub-{:016}/{:09}{}", 0, row.account, unit);
  };
  // The filled "tid" makes `rewrite_legacy_key` turn this entry into a house ad; on play, "101"
  // then serves as all three ids.
  return {hook_with({{"p", "chartboost"},
                     {"pid", fmt::format("{:024}", row.account)},
                     {"sid", build.*row.chartboost_signature},
                     {"tid", std::to_string(100 + row.account)},
                     {"pr", 1},
                     {"ty", "interstitial"},
                     {"cap", row.house_cap}}),
          hook_with({{"p", "admob"},
                     {"pid", admob_unit(1)},
                     {"sid", admob_app},
                     {"pr", 2},
                     {"ty", "interstitial"}}),
          hook_with({{"p", "admob"},
                     {"pid", admob_unit(2)},
                     {"sid", admob_app},
                     {"pr", 1},
                     {"ty", "rewarded_video"},
                     {"par", row.video_limits}})};
}

}  // namespace

json default_settings_document(const settings& build) {
  json document{{"c", "-- Default Country --"},
                {"cc", "00"},
                {"eu", "0"},
                {"d", "2018-12-05"},
                {"ts", "2018-12-06 08:57:16"},
                {"a", build.more_games_app_id},
                {"u", "1"},
                {"uh", "6"},
                {"h", "change_scene"},
                {"tba", "120"}};
  for (const store_defaults& row : stores) document["s"][row.store] = hooks_of(row, build);
  return document;
}

}  // namespace zumbelo
