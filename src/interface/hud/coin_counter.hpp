#pragma once

#include "core/base_object.hpp"

namespace zumbelo {

class progress_store;

/// Adds to the child's coins, up to their limit, and saves them.
void add_saved_coins(progress_store& stats, int amount = 1);

/// Saves a score that beats the stored one.
void update_highscore(progress_store& stats, double score);

/// A coin and a number on a pill that stretches to fit it.
class coin_pill : public base_object {
 protected:
  struct look {
    const char* right_cap;
    double height;
    /// How much of the number's width lies on the caps.
    double overlap;
    /// The number's centre, less half the middle piece.
    double number_x;
  };

  coin_pill(context& owner, look chosen);
  void show(int number);

 private:
  look look_;
  ref<image> middle_;
  ref<image> right_;

 public:
  /// The number; picked coins fly to it.
  const ref<text> coins;
};

/// The child's coins. Every gain and spend goes through it, so that the stored number, its limits
/// and the display change together.
class saved_coin_counter : public coin_pill {
 public:
  explicit saved_coin_counter(context& owner);

  void add_coins(int amount = 1);
  /// Saves the whole progress, so whatever the coins buy is written down first.
  void take_coins(int amount = 1);
  void update();
};

/// The coins picked in one race.
class coin_tally : public coin_pill {
 public:
  explicit coin_tally(context& owner);

  void add_coins(int amount = 1);
  int count() const { return count_; }
  void update() { show(count_); }

 private:
  int count_ = 0;
};

}  // namespace zumbelo
