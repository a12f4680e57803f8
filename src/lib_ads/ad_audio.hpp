#pragma once

#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;

/// Silences the game while an ad is on the screen. Only iOS needs it: elsewhere the system does.
class ad_audio {
 public:
  explicit ad_audio(context& game);

  /// `mode` is false when an ad has appeared and true when it has gone.
  void on_ios_ads_event(bool mode);
  void pause() { on_ios_ads_event(false); }
  void resume() { on_ios_ads_event(true); }

 private:
  void restore();

  context& game_;
  scope restoring_;
};

}  // namespace zumbelo
