#pragma once

#include <array>
#include <string>

namespace zumbelo {

struct context;
class lib_ads_data;

/// Tells analytics, once an installation, of the 1st, 5th, 10th, ... 50th network ad.
class ad_milestones {
 public:
  ad_milestones(context& game, lib_ads_data& data) : game_(game), data_(data) {}

  /// Counts of displayed ads that analytics hears of.
  static constexpr std::array milestones{1, 5, 10, 20, 30, 40, 50};
  /// The analytics event, and the key under which the state file remembers that it was sent.
  static std::string name_of(int milestone);

  void log_ads_displayed();

  void set_ads_displayed_logging(bool on) { logging_ = on; }
  bool get_ads_displayed_logging() const { return logging_; }

 private:
  context& game_;
  lib_ads_data& data_;
  bool logging_ = true;
};

}  // namespace zumbelo
