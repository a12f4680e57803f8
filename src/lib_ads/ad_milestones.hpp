#pragma once

namespace zumbelo {

struct context;
class lib_ads_data;

/// Tells analytics, once an installation, of the 1st, 5th, 10th, ... 50th network ad.
class ad_milestones {
 public:
  ad_milestones(context& game, lib_ads_data& data) : game_(game), data_(data) {}

  void log_ads_displayed();

  void set_ads_displayed_logging(bool on) { logging_ = on; }
  bool get_ads_displayed_logging() const { return logging_; }

 private:
  context& game_;
  lib_ads_data& data_;
  bool logging_ = true;
};

}  // namespace zumbelo
