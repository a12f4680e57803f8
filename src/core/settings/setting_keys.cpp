/*
 * Sets a field of `settings` from a name and a text. `apply_override` looks the name up in `keys`,
 * whose row holds a function made by `assign` for that one field; the field's type picks the
 * `parse` overload at compile time. A refused text comes back as false and becomes a
 * `bad_setting`. A parser may write the field before it refuses the text, so after a throw the
 * field may no longer hold its earlier value.
 */
#include "core/settings/setting_keys.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "core/settings/settings.hpp"

namespace zumbelo {
namespace {

// Each `parse` answers whether the text was a value of the field's type.

bool parse(std::string_view text, bool& field) {
  // An unknown word such as "yes" leaves false in the field, and only the answer tells it from a
  // real "false". The match is exact, so "True" is refused.
  field = text == "true" || text == "1";
  return field || text == "false" || text == "0";
}

bool parse(std::string_view text, int& field) {
  // `from_chars` accepts no leading space or plus sign and fails on empty or too large text. It
  // stops at the first character that is not a digit, so "12px" yields 12, but `end` falls short
  // of the text's end and the answer is false. "-5" is read and then refused, since numbers here
  // may not be negative.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
  return error == std::errc{} && end == text.data() + text.size() && field >= 0;
}

// Takes any text, an empty one included; only the optional form below treats empty text as absent.
bool parse(std::string_view text, std::string& field) {
  field = text;
  return true;
}

bool parse(std::string_view text, app_store& field) {
  const auto store = parse_app_store(text);
  // An unknown name leaves the store as it was.
  field = store.value_or(field);
  return store.has_value();
}

bool parse(std::string_view text, screen_orientation& field) {
  // Any text but "portrait" first becomes landscape, and the comparison with the result's name
  // then sorts out the rest: "square" gives landscape, whose name differs, so the answer is false.
  field = text == "portrait" ? screen_orientation::portrait : screen_orientation::landscape;
  return text == to_string(field);
}

// The number counts the field's own unit: "1500" is 1500 ms for `button_delay`, while "60" is one
// minute for `push_notifications_delay`. The rules for `int` hold here too, so fractions and unit
// names are refused.
template <class Rep, class Period>
bool parse(std::string_view text, std::chrono::duration<Rep, Period>& field) {
  int count = 0;
  const bool valid = parse(text, count);
  field = std::chrono::duration<Rep, Period>{count};
  return valid;
}

// Empty text means absent and is accepted, so an optional string cannot be set to an empty string.
// Any other text is parsed into a fresh value. This template has to stand below the overloads for
// plain types and durations: the inner call finds those only if they are declared earlier, as
// argument-dependent lookup does not search this namespace for types of `std`.
template <class Value>
bool parse(std::string_view text, std::optional<Value>& field) {
  field.reset();
  return text.empty() || parse(text, field.emplace());
}

// The field is a template argument, so each instance has the same plain signature and its address
// fits in the `keys` table, whatever the field's type.
template <auto Field>
bool assign(settings& target, std::string_view text) {
  return parse(text, target.*Field);
}

struct setting_key {
  std::string_view name;
  bool (*assign)(settings&, std::string_view);
};

// A setting without a row cannot be overridden: `notifications` has none, so naming it throws.
// Names match exactly, with case: "appurl" does not find `appURL`. The search takes the first
// match, so a name must be unique for its row to be reached.
constexpr setting_key keys[] = {
    {"app_version", assign<&settings::app_version>},
    {"targetPlatform", assign<&settings::targetPlatform>},
    {"nativeExtensions", assign<&settings::nativeExtensions>},
    {"debug", assign<&settings::debug>},
    {"ads_test_mode", assign<&settings::ads_test_mode>},
    {"force_simulated_ads", assign<&settings::force_simulated_ads>},
    {"debug_osd", assign<&settings::debug_osd>},
    {"animations_demo", assign<&settings::animations_demo>},
    {"simulateAds", assign<&settings::simulateAds>},
    {"allow_pitch", assign<&settings::allow_pitch>},
    {"design_game_width", assign<&settings::design_game_width>},
    {"design_game_height", assign<&settings::design_game_height>},
    {"orientation", assign<&settings::orientation>},
    {"lib_system_ui_min_api", assign<&settings::lib_system_ui_min_api>},
    {"showAds", assign<&settings::showAds>},
    {"ads_free", assign<&settings::ads_free>},
    {"ads_provider_mode", assign<&settings::ads_provider_mode>},
    {"ads_offset", assign<&settings::ads_offset>},
    {"banners_disabled", assign<&settings::banners_disabled>},
    {"tarvik_banner_disabled", assign<&settings::tarvik_banner_disabled>},
    {"force_show_rewarded", assign<&settings::force_show_rewarded>},
    {"enable_rewarded_video", assign<&settings::enable_rewarded_video>},
    {"child_directed", assign<&settings::child_directed>},
    {"dff", assign<&settings::dff>},
    {"button_delay", assign<&settings::button_delay>},
    {"show_ad_loading_screen", assign<&settings::show_ad_loading_screen>},
    {"parental_gate", assign<&settings::parental_gate>},
    {"change_scene_max_counter", assign<&settings::change_scene_max_counter>},
    {"preload_time_banner", assign<&settings::preload_time_banner>},
    {"preload_time_interstitial", assign<&settings::preload_time_interstitial>},
    {"preload_time_video", assign<&settings::preload_time_video>},
    {"preload_time_panel", assign<&settings::preload_time_panel>},
    {"ironsource_mediation", assign<&settings::ironsource_mediation>},
    {"ironsource_adquality", assign<&settings::ironsource_adquality>},
    {"ironsource_adquality_app_key", assign<&settings::ironsource_adquality_app_key>},
    {"nativeutils_disabled", assign<&settings::nativeutils_disabled>},
    {"applovin_max", assign<&settings::applovin_max>},
    {"lib_ads_logging_disabled", assign<&settings::lib_ads_logging_disabled>},
    {"gdpr_request", assign<&settings::gdpr_request>},
    {"gdpr_consent", assign<&settings::gdpr_consent>},
    {"chartboost_signature_play", assign<&settings::chartboost_signature_play>},
    {"chartboost_signature_itunes", assign<&settings::chartboost_signature_itunes>},
    {"chartboost_signature_amazon", assign<&settings::chartboost_signature_amazon>},
    {"inmobi_account_id", assign<&settings::inmobi_account_id>},
    {"mobvista_app_key", assign<&settings::mobvista_app_key>},
    {"appodeal_test_app_key", assign<&settings::appodeal_test_app_key>},
    {"fyber_test_app_id", assign<&settings::fyber_test_app_id>},
    {"fyber_test_security_token", assign<&settings::fyber_test_security_token>},
    {"startapp_test_app_id", assign<&settings::startapp_test_app_id>},
    {"google_firebase", assign<&settings::google_firebase>},
    {"google_analytics", assign<&settings::google_analytics>},
    {"gaId", assign<&settings::gaId>},
    {"gameanalytics_game_key", assign<&settings::gameanalytics_game_key>},
    {"gameanalytics_secret_key", assign<&settings::gameanalytics_secret_key>},
    {"ios_use_vendor_identifier_for_gameanalytics",
     assign<&settings::ios_use_vendor_identifier_for_gameanalytics>},
    {"push_notifications", assign<&settings::push_notifications>},
    {"push_notifications_delay", assign<&settings::push_notifications_delay>},
    {"push_notifications_smart", assign<&settings::push_notifications_smart>},
    {"push_notifications_duplicates", assign<&settings::push_notifications_duplicates>},
    {"push_notifications_days", assign<&settings::push_notifications_days>},
    {"rateDialog", assign<&settings::rateDialog>},
    {"more_tarvik_games", assign<&settings::more_tarvik_games>},
    {"rate_after_days", assign<&settings::rate_after_days>},
    {"rate_after_first_run", assign<&settings::rate_after_first_run>},
    {"rate_dialog_title", assign<&settings::rate_dialog_title>},
    {"rate_dialog_message", assign<&settings::rate_dialog_message>},
    {"appName", assign<&settings::appName>},
    {"appLongName", assign<&settings::appLongName>},
    {"sku", assign<&settings::sku>},
    {"more_games_app_id", assign<&settings::more_games_app_id>},
    {"network_mode", assign<&settings::network_mode>},
    {"web_host", assign<&settings::web_host>},
    {"privacy_host", assign<&settings::privacy_host>},
    {"ad_host", assign<&settings::ad_host>},
    {"appURL", assign<&settings::appURL>},
    {"AmazonURL", assign<&settings::AmazonURL>},
    {"AndroidURL", assign<&settings::AndroidURL>},
    {"IOSURL", assign<&settings::IOSURL>},
    {"WindowsURL", assign<&settings::WindowsURL>},
    {"WindowsReviewURL", assign<&settings::WindowsReviewURL>},
    {"shortAmazonURL", assign<&settings::shortAmazonURL>},
    {"shortAndroidURL", assign<&settings::shortAndroidURL>},
    {"shortIOSURL", assign<&settings::shortIOSURL>},
    {"shortWindowsURL", assign<&settings::shortWindowsURL>},
    {"ReviewURL", assign<&settings::ReviewURL>},
    {"BuyURL", assign<&settings::BuyURL>},
    {"shortURL", assign<&settings::shortURL>},
    {"premium_version", assign<&settings::premium_version>},
    {"full_version", assign<&settings::full_version>},
    {"hide_crosspromo", assign<&settings::hide_crosspromo>},
    {"hide_gdpr_notice", assign<&settings::hide_gdpr_notice>},
    {"hide_privacy_button", assign<&settings::hide_privacy_button>},
    {"disable_remote_config", assign<&settings::disable_remote_config>},
    {"use_device_language", assign<&settings::use_device_language>},
    {"default_language", assign<&settings::default_language>},
    {"lockedItems", assign<&settings::lockedItems>},
    {"game_services_enabled", assign<&settings::game_services_enabled>},
    {"crosspromo_version", assign<&settings::crosspromo_version>},
    {"session_data_file", assign<&settings::session_data_file>},
    {"credits_data_file", assign<&settings::credits_data_file>},
    {"minigame_data_file", assign<&settings::minigame_data_file>},
    {"unlocked_items_data_file", assign<&settings::unlocked_items_data_file>},
    {"attachment_filename", assign<&settings::attachment_filename>},
    {"email_subject", assign<&settings::email_subject>},
    {"email_message", assign<&settings::email_message>},
    {"gallery_save_message", assign<&settings::gallery_save_message>},
};

}  // namespace

void apply_override(settings& target, const setting_override& change) {
  // The projection compares the key with each row's `name`, and the result is a pointer into
  // `keys`, equal to its end if nothing matches.
  const auto* const key = std::ranges::find(keys, change.key, &setting_key::name);
  if (key == std::end(keys)) {
    throw bad_setting(fmt::format("there is no setting '{}'", change.key));
  }
  // For example, ads_offset=abc finds its row but fails here with "the setting 'ads_offset' cannot
  // be 'abc'".
  if (!key->assign(target, change.value)) {
    throw bad_setting(fmt::format("the setting '{}' cannot be '{}'", change.key, change.value));
  }
}

}  // namespace zumbelo
