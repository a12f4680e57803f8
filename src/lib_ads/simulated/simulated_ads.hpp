#pragma once

#include <memory>

#include "lib_ads/provider_lib.hpp"

namespace zumbelo {

/// Fake networks for a debug build on the simulator: every load succeeds, and every show puts up a
/// placeholder.
class simulated_ads {
 public:
  explicit simulated_ads(lib_ads_utils& utils);

  /// An adapter that goes by the provider's key.
  std::unique_ptr<provider_lib> get_lib_ads_simulated_plugin(std::string_view provider);

  /// Lets fake rewarded videos answer the game in the mediation's place, or ends that. Only on the
  /// simulator unless forced; false in a build that is not for debugging.
  bool load_simulated_ads(bool force = false, bool on = true);
  bool is_loaded() const { return loaded_; }

  void preload(ad_type type, bool success = true, milliseconds delay = 2s,
               std::string provider = {});
  void show_fake_ad(ad_type type, std::string provider = {});
  /// Shared by all fake adapters.
  bool rewarded_video_ready() const { return rewarded_video_ready_; }

 private:
  void finish(ad_type type, bool success);

  lib_ads_utils& utils_;
  context& game_;
  scope tasks_;
  bool rewarded_video_ready_ = false;
  bool loaded_ = false;
};

}  // namespace zumbelo
