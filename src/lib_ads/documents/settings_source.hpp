#pragma once

#include "lib_ads/documents/lib_ads_settings.hpp"
#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;
struct http_response;
class lib_ads_data;

/// Keeps the ads settings document: the last valid download, else the built-in one.
class settings_source {
 public:
  /// `on_updated` hears when a download has ended, whatever came of it.
  settings_source(context& game, lib_ads_data& data, std::function<void()> on_updated);

  /// Absent before `load_settings`, and on a store that no document knows.
  const std::optional<lib_ads_settings>& settings() const { return settings_; }

  void load_settings();
  bool should_update_settings() const;
  void get_remote_settings();

  std::optional<std::string> download_settings_url;
  bool get_remote_settings_disabled = false;

 private:
  std::string request_url() const;
  void on_remote_settings(const http_response& response);

  context& game_;
  lib_ads_data& data_;
  std::function<void()> on_updated_;
  std::optional<lib_ads_settings> settings_;
  scope tasks_;
  slot request_;
};

}  // namespace zumbelo
