/*
 * Builds the settings of one build by passing a single object through a fixed chain of steps:
 * store first, then device, then links, texts and ad switches. Each step reads what earlier ones
 * left, so their order matters, and the overrides are applied after every one. With the store
 * `itunes` and the override showAds=false, the store step turns ads on, the override turns them
 * off again, `ads_free` comes out true and so does `parental_gate`.
 */
#include "core/settings/make_settings.hpp"

#include <fmt/core.h>

#include "core/languages/language_table.hpp"

namespace zumbelo {
namespace {

using namespace std::chrono_literals;

// The one level whose system cannot speak to today's TLS servers.
constexpr int api_level_without_tls = 19;

// Pairs the English texts with their categories by index; `badge` and `custom` keep the defaults
// of `reminder_entry`.
std::vector<reminder_entry> english_reminders() {
  constexpr std::array<int, reminder_count> categories{1, 1, 1, 2, 2, 1, 2, 1, 1, 2};
  std::vector<reminder_entry> entries;
  for (std::size_t i = 0; i < categories.size(); ++i) {
    entries.push_back({.alert = language_eng.notifications.at(i), .category = categories.at(i)});
  }
  return entries;
}

void choose_distributor_edition(settings& s) {
  s.nativeExtensions = false;
  s.banners_disabled = true;
  s.enable_rewarded_video = false;
  s.button_delay = 1000ms;
  s.premium_version = true;
  s.full_version = true;
  s.hide_crosspromo = true;
  s.hide_gdpr_notice = true;
  s.hide_privacy_button = true;
  s.disable_remote_config = true;
  s.use_device_language = true;
  s.lockedItems = false;
}

void choose_by_store(settings& s) {
  switch (s.targetPlatform) {
    case app_store::amazon:
      s.showAds = s.banners_disabled = true;
      break;
    case app_store::play:
      s.showAds = s.banners_disabled = true;
      // Firebase follows `nativeExtensions`, so an override that sets that to false in the first
      // step also turns Firebase off here.
      s.google_firebase = s.nativeExtensions;
      s.crosspromo_version = 3;
      break;
    case app_store::itunes:
      s.showAds = s.banners_disabled = true;
      s.google_firebase = s.nativeExtensions;
      s.push_notifications_delay = s.debug ? 60s : 180s;
      break;
    case app_store::windows:
      s.google_firebase = s.nativeExtensions;
      break;
    case app_store::huawei:
      break;
    case app_store::morrigalto:
      choose_distributor_edition(s);
      break;
  }
}

void derive_from_device(settings& s, const device_traits& device) {
  s.force_simulated_ads = s.debug && device.simulator;
  s.show_ad_loading_screen = device.side_cutout;
  if (device.android_api_level == api_level_without_tls) s.network_mode = "http://";
}

void derive_from_identity(settings& s) {
  s.AmazonURL = "https://www.amazon.com/gp/mas/dl/android?p=" + s.sku;
  s.AndroidURL = "https://play.google.com/store/apps/details?id=" + s.sku;
  s.appURL = s.network_mode + s.web_host;
  s.email_subject = s.appName;
  s.rate_dialog_title = "Rate " + s.appName;
  s.rate_dialog_message = fmt::format(
      "If you enjoy using {}, would you mind taking a moment to rate it? It wouldn't take more "
      "than a minute. Thanks for your support!",
      s.appName);
}

// A step after `derive_from_identity`, so an overridden store page also reaches its short link and
// the email text.
void derive_from_store_pages(settings& s) {
  s.shortAmazonURL = s.AmazonURL;
  s.shortAndroidURL = s.AndroidURL;
  s.shortIOSURL = s.IOSURL;
  s.shortWindowsURL = s.WindowsURL;
  s.email_message = fmt::format("App Store:\n{}\n\nGoogle Play:\n{}\n\nAmazon:\n{}", s.IOSURL,
                                s.AndroidURL, s.AmazonURL);
}

// Copies the links of this build's store through pointers to members. Stores without a row,
// `huawei` and `morrigalto`, keep the links they have, which are empty unless overridden.
void choose_store_links(settings& s) {
  struct store_links {
    app_store store;
    std::string settings::*review;
    std::string settings::*buy;
    std::string settings::*shortened;
  };
  constexpr store_links links[] = {
      {app_store::amazon, &settings::AmazonURL, &settings::AmazonURL, &settings::shortAmazonURL},
      {app_store::play, &settings::AndroidURL, &settings::AndroidURL, &settings::shortAndroidURL},
      {app_store::itunes, &settings::IOSURL, &settings::IOSURL, &settings::shortIOSURL},
      {app_store::windows, &settings::WindowsReviewURL, &settings::WindowsURL,
       &settings::shortWindowsURL},
  };
  for (const store_links& row : links) {
    if (row.store != s.targetPlatform) continue;
    s.ReviewURL = s.*row.review;
    s.BuyURL = s.*row.buy;
    s.shortURL = s.*row.shortened;
  }
}

void derive_ad_switches(settings& s) {
  s.ads_test_mode = s.debug;
  s.ads_free = !s.showAds;
}

// A step of its own, because `ads_free` may itself be overridden after `derive_ad_switches` has
// set it.
void derive_from_ads_free(settings& s) {
  if (!s.ads_free) s.ads_provider_mode = "config";
  s.parental_gate = s.ads_free && s.targetPlatform == app_store::itunes;
}

}  // namespace

settings make_settings(const build_choice& build, const device_traits& device) {
  settings made;
  // Overriding again after every step lets the later steps build on the overridden values.
  const auto step = [&](auto adjust) {
    adjust(made);
    // Applied in the given order, so the last of two overrides for one key wins. An unusable one
    // already throws in the first step.
    for (const setting_override& change : build.overrides) apply_override(made, change);
  };
  step([&](settings& s) {
    s.targetPlatform = build.store;
    s.debug = build.debug;
    s.notifications = english_reminders();
  });
  step(choose_by_store);
  step([&](settings& s) { derive_from_device(s, device); });
  step(derive_from_identity);
  step(derive_from_store_pages);
  step(choose_store_links);
  step(derive_ad_switches);
  step(derive_from_ads_free);
  return made;
}

}  // namespace zumbelo
