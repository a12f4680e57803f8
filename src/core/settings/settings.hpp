#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/app_store.hpp"

namespace zumbelo {

enum class screen_orientation { landscape, portrait };

constexpr std::string_view to_string(screen_orientation orientation) {
  return orientation == screen_orientation::portrait ? "portrait" : "landscape";
}

/// One of the reminders that invite the child back to the game.
struct reminder_entry {
  std::string alert;
  int badge = 1;
  std::map<std::string, std::string> custom{{"msg", "bar"}};
  int category = 1;
};

/// The settings of one build. The values here are the base that `make_settings` adjusts to the
/// store and the device; a new setting also gets a line in `setting_keys.cpp`.
struct settings {
  // Build and debug
  std::string app_version = "1.29";
  app_store targetPlatform = app_store::play;
  bool nativeExtensions = true;
  bool debug = false;
  bool ads_test_mode = false;
  bool force_simulated_ads = false;
  bool debug_osd = false;
  bool animations_demo = false;  ///< Keeps the labels of sounds out of the debug labels.
  bool simulateAds = false;
  bool allow_pitch = false;

  // Screen
  int design_game_width = 360;   ///< The short side of the design area.
  int design_game_height = 704;  ///< The long side of the design area.
  screen_orientation orientation = screen_orientation::landscape;
  int lib_system_ui_min_api = 19;

  // Ads
  bool showAds = false;  ///< Also switches analytics; the run's own is in `switched_settings`.
  bool ads_free = true;
  std::optional<std::string> ads_provider_mode;
  int ads_offset = 0;
  bool banners_disabled = false;
  bool tarvik_banner_disabled = true;  ///< Keeps the house banner away until a build lets it in.
  bool force_show_rewarded = false;
  bool enable_rewarded_video = true;
  bool child_directed = true;
  bool dff = false;
  std::chrono::milliseconds button_delay{3000};
  bool show_ad_loading_screen = false;
  bool parental_gate = false;
  int change_scene_max_counter = 7;
  std::chrono::seconds preload_time_banner{1};
  std::chrono::seconds preload_time_interstitial{7};
  std::chrono::seconds preload_time_video{5};
  std::chrono::seconds preload_time_panel{5};
  bool ironsource_mediation = false;
  bool ironsource_adquality = false;
  std::optional<std::string> ironsource_adquality_app_key;
  bool nativeutils_disabled = false;
  bool applovin_max = false;
  bool lib_ads_logging_disabled = false;
  bool gdpr_request = false;
  bool gdpr_consent = false;

  // Accounts with the ad networks
  std::string chartboost_signature_play = "d0d0e1e1f2f2a3a3b4b4c5c5d6d6e7e7f8f8a9a9";
  std::string chartboost_signature_itunes = "1b1b2c2c3d3d4e4e5f5f6a6a7b7b8c8c9d9d0e0e";
  std::string chartboost_signature_amazon = "a0b1a0b1c2d3c2d3e4f5e4f5a6b7a6b7c8d9c8d9";
  std::string inmobi_account_id = "00000000000000000000000000000001";
  std::string mobvista_app_key = "00000000000000000000000000000002";
  std::string appodeal_test_app_key = "000000000000000000000000000000000000000000000003";
  std::string fyber_test_app_id = "00004";
  std::string fyber_test_security_token = "00000000000000000000000000000005";
  std::string startapp_test_app_id = "000000006";

  // Analytics
  bool google_firebase = false;
  bool google_analytics = false;
  std::optional<std::string> gaId;
  std::optional<std::string> gameanalytics_game_key;
  std::optional<std::string> gameanalytics_secret_key;
  bool ios_use_vendor_identifier_for_gameanalytics = false;

  // Reminders
  bool push_notifications = true;
  std::optional<std::chrono::seconds> push_notifications_delay;
  bool push_notifications_smart = false;
  bool push_notifications_duplicates = false;
  std::optional<int> push_notifications_days;
  std::vector<reminder_entry> notifications;

  // Where `context::switched` starts, which the remote configuration may change
  bool rateDialog = false;
  bool more_tarvik_games = false;

  // Rate dialog
  int rate_after_days = 1;
  std::optional<std::chrono::seconds> rate_after_first_run{600};
  std::string rate_dialog_title;
  std::string rate_dialog_message;

  // Identity and services
  std::string appName = "Zumbelo";
  std::string appLongName = "Zumbelo";
  std::string sku = "com.tarvik.mirtovan";
  std::string more_games_app_id = "mirtovan";
  std::string network_mode = "https://";  ///< Goes in front of each of the three hosts.
  std::string web_host = "www.tarvik.invalid";
  std::string privacy_host = "privacy.tarvik.invalid";
  std::string ad_host = "ads.tarvik.invalid";
  std::string appURL;

  // The game's pages in the stores, and those of this build's store
  std::string AmazonURL;
  std::string AndroidURL;
  std::string IOSURL = "https://apps.apple.com/app/zumbelo";
  std::string WindowsURL = "zune:navigate?appid=";
  std::string WindowsReviewURL = "zune:reviewapp?appid=";
  std::string shortAmazonURL;
  std::string shortAndroidURL;
  std::string shortIOSURL;
  std::string shortWindowsURL;
  std::string ReviewURL;
  std::string BuyURL;
  std::string shortURL;

  // Edition
  bool premium_version = false;
  bool full_version = false;
  bool hide_crosspromo = false;
  bool hide_gdpr_notice = false;
  bool hide_privacy_button = false;
  bool disable_remote_config = false;
  bool use_device_language = false;
  int default_language = 1;
  bool lockedItems = true;
  bool game_services_enabled = false;
  std::optional<int> crosspromo_version;

  // Files and sharing
  std::string session_data_file = "session.dat";
  std::string credits_data_file = "credits.dat";
  std::string minigame_data_file = "minigame.dat";
  std::string unlocked_items_data_file = "uitems.dat";
  std::string attachment_filename = "image.jpg";
  std::string email_subject;
  std::string email_message;
  std::string gallery_save_message = "Image was saved to Photo library";
};

}  // namespace zumbelo
