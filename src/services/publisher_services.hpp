#pragma once

#include "services/crosspromo/lib_crosspromo_v3.hpp"
#include "services/gate/parental_gate.hpp"
#include "services/lib_notification.hpp"
#include "services/notice/lib_gdpr_notice.hpp"
#include "services/remote_config.hpp"

namespace zumbelo {

/// The publisher's services of one run. None sends or shows anything until it is asked to. What
/// they have put on the screen must be destroyed before they are.
struct publisher_services {
  explicit publisher_services(context& game)
      : parental_gate(game),
        lib_gdpr_notice(game, parental_gate),
        lib_crosspromo_v3(game, parental_gate),
        lib_notification(game),
        lib_remote_config(game) {}

  zumbelo::parental_gate parental_gate;
  zumbelo::lib_gdpr_notice lib_gdpr_notice;
  zumbelo::lib_crosspromo_v3 lib_crosspromo_v3;
  zumbelo::lib_notification lib_notification;
  remote_config lib_remote_config;
};

}  // namespace zumbelo
