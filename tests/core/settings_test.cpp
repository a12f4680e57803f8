/*
 * Builds settings from a store, a device description and a list of text overrides, and checks the
 * values derived from them. The first test fixes the defaults store by store, and the later ones
 * change one input at a time against those defaults. Overrides are key and value texts, applied by
 * make_settings, which throws bad_setting for those it cannot use.
 */
#include <gtest/gtest.h>

#include "core/settings/make_settings.hpp"

namespace zumbelo {
namespace {

using namespace std::chrono_literals;

settings settings_for(app_store store, std::vector<setting_override> overrides = {}) {
  return make_settings({.store = store, .overrides = std::move(overrides)});
}

TEST(settings, each_store_gets_its_own_ads_analytics_and_review_page) {
  struct expectation {
    app_store store;
    bool ads, banners_disabled, firebase, rewarded;
    std::string review_page;
  };
  // The values follow the field order of expectation. The windows row has ads off but rewarded
  // video on, so neither value can be derived from the other.
  const expectation table[] = {
      {app_store::amazon, true, true, false, true,
       "https://www.amazon.com/gp/mas/dl/android?p=com.tarvik.mirtovan"},
      {app_store::play, true, true, true, true,
       "https://play.google.com/store/apps/details?id=com.tarvik.mirtovan"},
      {app_store::itunes, true, true, true, true, "https://apps.apple.com/app/zumbelo"},
      {app_store::windows, false, false, true, true, "zune:reviewapp?appid="},
      {app_store::morrigalto, false, true, false, false, ""},
  };
  for (const expectation& row : table) {
    SCOPED_TRACE(to_string(row.store));
    const settings made = settings_for(row.store);
    const bool distributor = row.store == app_store::morrigalto;
    EXPECT_EQ(made.showAds, row.ads);
    EXPECT_EQ(made.ads_free, !row.ads);
    // ads_provider_mode is optional, and an empty optional equals no text, so the rows without ads
    // pass whether it is empty or holds another mode.
    EXPECT_EQ(made.ads_provider_mode == "config", row.ads);
    EXPECT_EQ(made.banners_disabled, row.banners_disabled);
    EXPECT_EQ(made.google_firebase, row.firebase);
    EXPECT_EQ(made.enable_rewarded_video, row.rewarded);
    EXPECT_EQ(made.ReviewURL, row.review_page);
    // Comparing two truth values checks both directions: itunes must have the 180 seconds and no
    // other row may.
    EXPECT_EQ(made.push_notifications_delay == 180s, row.store == app_store::itunes);
    EXPECT_EQ(made.use_device_language, distributor);
    EXPECT_EQ(made.nativeExtensions, !distributor);
    EXPECT_EQ(made.button_delay, distributor ? 1000ms : 3000ms);
    EXPECT_FALSE(made.parental_gate);
  }
}

TEST(settings, follow_the_device_and_the_debug_switch) {
  // Level 19 alone gets plain http; its neighbours 18 and 20 show that this is a single level and
  // not a threshold.
  for (const int level : {18, 19, 20}) {
    EXPECT_EQ(make_settings({}, {.android_api_level = level}).network_mode,
              level == 19 ? "http://" : "https://");
  }
  EXPECT_TRUE(make_settings({}, {.side_cutout = true}).show_ad_loading_screen);
  EXPECT_FALSE(make_settings({}, {.simulator = true}).force_simulated_ads);

  // The simulator alone did not force simulated ads above; together with debug it does. Debug also
  // cuts the itunes notification delay from 180 to 60 seconds.
  const settings debug = make_settings({app_store::itunes, true}, {.simulator = true});
  EXPECT_TRUE(debug.force_simulated_ads);
  EXPECT_TRUE(debug.ads_test_mode);
  EXPECT_EQ(debug.push_notifications_delay, 60s);
}

TEST(settings, derived_settings_follow_an_override_unless_overridden_themselves) {
  // With ads, itunes has no parental gate in the table above, so the gate here follows from the
  // overridden showAds.
  const settings ad_free = settings_for(app_store::itunes, {{"showAds", "false"}});
  EXPECT_TRUE(ad_free.parental_gate);
  EXPECT_EQ(ad_free.ads_provider_mode, std::nullopt);

  // Starting from windows, which has no ads, shows that the new targetPlatform is applied before
  // the values that depend on the store are worked out.
  const settings renamed = settings_for(
      app_store::windows, {{"targetPlatform", "play"}, {"sku", "a.b"}, {"appName", "Vroom"}});
  EXPECT_TRUE(renamed.showAds);
  EXPECT_TRUE(renamed.ReviewURL.ends_with("?id=a.b"));
  EXPECT_EQ(renamed.rate_dialog_title, "Rate Vroom");

  // debug would switch ads_test_mode on, but the explicit false wins although it stands earlier in
  // the list. An empty text clears the optional mode that play otherwise sets to config.
  const settings pinned = settings_for(
      app_store::play, {{"ads_test_mode", "false"}, {"debug", "true"}, {"ads_provider_mode", ""}});
  EXPECT_FALSE(pinned.ads_test_mode);
  EXPECT_EQ(pinned.ads_provider_mode, std::nullopt);
}

TEST(settings, refuse_unknown_keys_and_unfit_values) {
  // showads differs from the real key only in its capitals, and 99999999999 is beyond a 32-bit
  // integer. An empty text, accepted for the optional mode above, is refused for a number.
  const setting_override table[] = {
      {"showads", "true"},        {"debug", "yes"},          {"button_delay", "3s"},
      {"button_delay", "-1"},     {"rate_after_days", ""},   {"ads_offset", "99999999999"},
      {"targetPlatform", "shop"}, {"orientation", "upside"},
  };
  // One change goes into each call, so a row cannot pass because of its neighbour's error.
  for (const setting_override& change : table) {
    EXPECT_THROW(settings_for(app_store::play, {change}), bad_setting) << change.key;
  }
}

}  // namespace
}  // namespace zumbelo
