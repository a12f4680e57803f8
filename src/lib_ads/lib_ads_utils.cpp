/*
 * Keeps the state that the adapters share and decides which of their actions go on to analytics.
 * The advertising id lives both in a file and in `ADID`; loading and saving bring the two
 * together, while deleting touches the file alone.
 */
#include "lib_ads/lib_ads_utils.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view lib_ads_utils_tag = "LIB_ADS_UTILS";
constexpr std::string_view rule = "----------------------------------------";

// Compared as whole strings, so an adapter must use exactly these spellings. An action such as
// "interstitial_loaded" gets no further than the debug log.
constexpr std::string_view reported_actions[]{"interstitial_displayed", "interstitial_clicked",
                                              "rewarded_finished", "rewarded_displayed",
                                              "rewarded_clicked"};

constexpr int android_test_devices = 91;
constexpr int ios_test_devices = 31;

bool is_android_store(app_store store) {
  return store == app_store::play || store == app_store::amazon || store == app_store::huawei;
}

}  // namespace

// `game` must stay the first of these members in the class, since the others are initialised from
// it. Both consent flags are false unless the debug setting is on, whatever their own settings
// say.
lib_ads_utils::lib_ads_utils(context& owner)
    : game(owner),
      use_android_plugins(is_android_store(game.tarvik_settings.targetPlatform)),
      gdpr_consent(game.tarvik_settings.debug && game.tarvik_settings.gdpr_consent),
      gdpr_request(game.tarvik_settings.debug && game.tarvik_settings.gdpr_request) {}

void lib_ads_utils::log(std::string_view category, std::string_view action) const {
  // This setting silences analytics as well as the debug lines, because the return comes before
  // both.
  if (game.tarvik_settings.lib_ads_logging_disabled) return;
  game.debug_log(lib_ads_utils_tag, "{}", rule);
  game.debug_log(lib_ads_utils_tag, "category: {}, action: {}", category, action);
  game.debug_log(lib_ads_utils_tag, "{}", rule);
  if (std::ranges::count(reported_actions, action) == 0) {
    game.debug_log(lib_ads_utils_tag, "event not logged (not on list): {} / {}", action, category);
    return;
  }
  game.utils.logEvent(action, "network", category);
}

// The three Android stores share one list and `itunes` has its own; for any other store the result
// is absent, not an empty list.
std::optional<std::vector<std::string>> lib_ads_utils::get_test_devices(
    std::optional<app_store> store) const {
  const app_store chosen = store.value_or(game.tarvik_settings.targetPlatform);
  const bool android = is_android_store(chosen);
  if (!android && chosen != app_store::itunes) return std::nullopt;
  // The ids are made up: a running number in each system's form.
  std::vector<std::string> devices;
  for (int n = 1; n <= (android ? android_test_devices : ios_test_devices); ++n) {
    // Six fixed characters and a number padded to 26 hexadecimal digits make 32 in all, in
    // capitals for Android and small letters for iOS. The last Android id, number 91, ends in 5B.
    devices.push_back(android ? fmt::format("DEC0DE{:026X}", n) : fmt::format("dec0de{:026x}", n));
  }
  return devices;
}

// An entry that is missing or not a text leaves an id set earlier in place.
bool lib_ads_utils::load_adid() {
  const auto stored = as_text(field(game.utils.loadTable(ADID_FILENAME), "adid"));
  if (stored) ADID = stored;
  return stored.has_value();
}

// `ADID` takes the new id without regard to how the saving went, so it is in use for this run in
// any case.
void lib_ads_utils::save_adid(const std::string& adid, bool uuid) {
  game.utils.saveTable({{"adid", adid}, {"uuid", uuid}}, ADID_FILENAME);
  ADID = adid;
}

void lib_ads_utils::delete_adid() {
  game.platform.files().remove(ADID_FILENAME);
}

}  // namespace zumbelo
