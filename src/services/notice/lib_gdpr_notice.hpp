#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;
struct http_response;
struct notice_params;
class display_object;
class parental_gate;

/// The privacy notice has appeared or gone. Ad banners are to stay hidden while it is shown.
struct privacy_notice_event {
  bool shown;
};

/// The banner that the service's reply asks for; nothing when the reply has no text for it.
std::optional<notice_params> decode_notice(const nlohmann::json& reply);

/// The privacy text that the maker's service may want shown, once per installation.
class lib_gdpr_notice {
 public:
  lib_gdpr_notice(context& game, parental_gate& gate);

  /// Asks for the notice unless it has been seen. Only the first call of a run does anything.
  void init();
  /// Takes the notice down and asks no more; for when the scene that started it begins to hide.
  void destroy();

  /// Asks, behind the gate, whether to open a privacy policy: by default the maker's own page.
  void offer_privacy_policy(const std::optional<std::string>& url = {});

 private:
  std::string service_url() const;
  void on_reply(const http_response& response);
  void show(const notice_params& params);
  void on_shown(bool notify);
  void on_gone(bool notify);
  void mark_seen();

  context& game_;
  parental_gate& gate_;
  scope tasks_;
  bool started_ = false;
  slot request_;
  std::weak_ptr<display_object> notice_;
};

}  // namespace zumbelo
