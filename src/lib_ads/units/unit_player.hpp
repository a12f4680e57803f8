#pragma once

#include "lib_ads/provider_lib.hpp"
#include "lib_ads/units/play_list.hpp"

namespace zumbelo {

class mediation;

/// Works through the play list of one ad unit, asking one adapter at a time for an ad.
class unit_player {
 public:
  unit_player(mediation& owner, ad_unit which);
  virtual ~unit_player() = default;

  const ad_unit unit;
  play_list road_map;
  /// The unit's first preload timer since the last settings has fired.
  bool can_serve_ads = false;

  /// The build shows this kind of ad, and the settings have a hook for it.
  bool is_enabled() const;
  bool can_serve() const;

  void set_preload_timer(milliseconds delay);
  void cancel_preload_timer() { preload_timer_.reset(); }

 protected:
  virtual void on_preload_timer() { run_pass(); }
  virtual void on_event(const unit_event& event) = 0;
  /// Looks at the next hook; true when the pass goes straight on.
  virtual bool step() = 0;

  /// Steps until a load has started or the pass has ended.
  void run_pass();
  /// Also when the timer has fired already.
  bool has_preload_timer() const { return preload_timer_.has_value(); }

  /// Whether the hook has had its rest after a failed load.
  bool is_rested(const listed_hook& entry) const;
  /// The hook's adapter, when it has been started and offers the hook's type.
  provider_lib* adapter_for(const hook& entry) const;
  /// Asks for the current hook's ad. Without an adapter for it the list rests.
  void load_current();
  /// Notes a load's answer on the current hook; false when there is none.
  bool record_answer(bool success);
  /// As `record_answer`, but only from the provider that the list waits for.
  bool accept_answer(const unit_event& event);

  /// For the lists with caps: starts the current hook's load, or answers false to pass it over.
  bool try_current();
  /// Begins a new cycle: soon when a cap has ended this one, later when nothing would load.
  void restart_cycle();

  mediation& core;
  context& game;
  scope tasks;

 private:
  std::optional<slot> preload_timer_;
  bool passing_ = false;
  bool step_due_ = false;
};

}  // namespace zumbelo
