#pragma once

#include "lib_ads/hook.hpp"
#include "services/modal_overlay.hpp"

namespace zumbelo {

/// Covers the screen where a network's ad would: it names the type and the provider, and has an
/// "X" to close it.
class placeholder_ad : public modal_overlay {
 public:
  /// Hears true when the ad has played to its end, false when it was closed.
  using finish_listener = std::function<void(bool success)>;

  placeholder_ad(context& owner, ad_type type, const std::string& provider, color background,
                 finish_listener on_finish);

  /// Counts down three seconds and finishes.
  void play();

 protected:
  void finish(bool success);
  ref<text> add_caption(std::string words, double font_size, point at);

  const extent size;
  /// Between the background and the captions.
  const ref<group> content;

 private:
  void add_close_mark();

  finish_listener on_finish_;
};

}  // namespace zumbelo
