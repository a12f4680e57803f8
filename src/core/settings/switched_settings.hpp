#pragma once

namespace zumbelo {

/// The settings that may change during a run. They start as the build's, which stay as they were
/// made: the maker's server switches the first two through the remote configuration, and the ad
/// module's removal of its ads turns `showAds` off, which everything that shows ads or counts
/// them reads here.
struct switched_settings {
  bool rateDialog = false;
  bool more_tarvik_games = false;
  bool showAds = false;
};

}  // namespace zumbelo
