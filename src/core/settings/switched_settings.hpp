#pragma once

namespace zumbelo {

/// The two settings that the maker's server may switch for one run. They start as the build's,
/// which stay as they were made; only the remote configuration changes these.
struct switched_settings {
  bool rateDialog = false;
  bool more_tarvik_games = false;
};

}  // namespace zumbelo
