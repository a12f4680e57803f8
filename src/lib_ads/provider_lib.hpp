#pragma once

#include "lib_ads/hook.hpp"
#include "lib_ads/unit_event.hpp"
#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;
class debug_column;
class lib_ads_utils;

/// An ad network as the mediation drives it. Every answer is a `unit_event`; the functions of a
/// type that the adapter does not offer are never called. It lives until the game ends.
class provider_lib {
 public:
  provider_lib(lib_ads_utils& shared, std::string_view key, std::set<ad_type> offered);
  virtual ~provider_lib() = default;

  const std::string provider;

  bool offers(ad_type type) const { return offered_.contains(type); }

  /// Called again after every new settings document; only the first call that succeeds acts.
  virtual void init(const init_params& params) = 0;

  virtual void load_interstitial(const hook&) {}
  virtual void show_interstitial(const hook&) {}

  /// Shows the banner as well.
  virtual void load_banner(const hook&) {}
  virtual void show_banner(const hook&) {}
  virtual void hide_banner(const hook&) {}
  virtual void destroy_banner(const hook& entry) { hide_banner(entry); }

  /// The skippable video, which is answered like an interstitial.
  virtual void load_video(const hook&) {}
  virtual void show_video(const hook&) {}

  virtual void load_rewarded_video(const hook&) {}
  /// False when the network turns out to have no video to show after all.
  virtual bool show_rewarded_video(const hook&) { return false; }
  virtual bool is_rewarded_video_ready(const hook&) { return false; }

  virtual void load_panel(const hook&) {}
  virtual void show_panel(const hook&) {}
  virtual void hide_panel(const hook&) {}

  /// No play list asks for these.
  virtual void load_native_ad(const hook&) {}
  virtual void show_native_ad() {}

  virtual void onSystemEvent(system_event_type) {}

  /// A column of buttons on the stage that works the adapter by hand.
  ref<debug_column> test(point at = {});

 protected:
  virtual void add_debug_buttons(debug_column&) {}

  /// Hands a step such as "interstitial_load" to the analytics filter.
  void log(std::string_view action) const;
  /// A debug line under the provider's tag.
  void print(std::string_view message) const;
  /// Raises the event in this provider's name.
  void raise(unit_event event) const;

  lib_ads_utils& utils;
  context& game;
  scope tasks;

 private:
  std::set<ad_type> offered_;
};

}  // namespace zumbelo
