#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/time/scope.hpp"

namespace zumbelo {

class display_object;

/// The user's language and region; all empty when the system names none.
struct device_locale {
  /// "pt"
  std::string language;
  /// "BR"
  std::string country;
  /// "pt_BR"
  std::string identifier;
};

/// Reads "pt_BR", "pt-BR", "pt" or "pt_BR.UTF-8@euro".
device_locale parse_locale(std::string_view name);

/// True for a web page or an app store's page, the only addresses that the game may open.
bool is_openable_url(std::string_view url);

/// What the game may know about the device, and the few things it may ask of it.
class device {
 public:
  explicit device(runtime& platform);

  operating_system system() const { return platform_.options().system; }
  /// "android", "ios" or "windows"; "simulator" there.
  std::string_view platform_name() const;
  bool is_simulator() const { return platform_.options().simulator; }
  /// The simulator is not an Android device, whichever store it stands for.
  bool is_android() const { return system() == operating_system::android && !is_simulator(); }
  /// Absent on anything but an Android device.
  std::optional<int> api_level() const;

  const std::string& bundle_id() const { return platform_.options().bundle_id; }
  const std::string& app_version() const { return platform_.options().app_version; }
  /// Of the platform itself.
  static std::string build_number() { return "1"; }
  const device_locale& locale() const { return locale_; }
  /// Everything known about the device as names and values, for a debug console.
  std::vector<std::pair<std::string, std::string>> facts() const;

  /// Hands the address to the browser or the store; false when it is refused or nothing opens it.
  bool open_url(const std::string& url);

  /// Hides the system's bars, until an alert or a suspend brings them back.
  void set_immersive(bool on) { immersive_ = on; }
  bool is_immersive() const { return immersive_; }

  /// A spinner above everything, which takes all touches while it shows.
  void set_activity_indicator(bool on);
  bool has_activity_indicator() const;

  /// The number on the application's icon.
  void set_badge(int number) { badge_ = number; }
  int badge() const { return badge_; }

  void request_exit() { platform_.request_exit(); }

 private:
  runtime& platform_;
  scope tasks_{platform_};
  device_locale locale_;
  std::weak_ptr<display_object> indicator_;
  bool immersive_ = false;
  int badge_ = 0;
};

}  // namespace zumbelo
