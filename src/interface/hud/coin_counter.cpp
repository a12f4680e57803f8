#include "interface/hud/coin_counter.hpp"

#include <algorithm>

#include "core/context.hpp"
#include "interface/style.hpp"

namespace zumbelo {
namespace {

constexpr double left_cap_width = 31;
constexpr double right_cap_width = 26;

int limited_sum(int coins, int amount) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{coins} + amount, 0, max_coins));
}

}  // namespace

void add_saved_coins(progress_store& stats, int amount) {
  stats.data.coins = limited_sum(stats.data.coins, amount);
  stats.save();
}

void update_highscore(progress_store& stats, double score) {
  if (score <= stats.data.highscore) return;
  stats.data.highscore = score;
  stats.save();
}

coin_pill::coin_pill(context& owner, look chosen)
    : base_object(owner),
      look_(chosen),
      middle_(add_ui_image(*this, "coin_counter_middle", {5, look_.height})),
      right_(add_ui_image(*this, look_.right_cap, {right_cap_width, look_.height})),
      coins(add_label(*this, "", {.at = {0, 2.5}, .size = font_size::counter})) {
  add_ui_image(*this, "coin_counter_end1", {left_cap_width, look_.height}, {left_cap_width / 2, 0})
      ->to_back();
  set_position({game.edges().left + 3, -4});
}

void coin_pill::show(int number) {
  coins->set_content(std::to_string(number));
  const double stretch = std::max(0.0, coins->width() - look_.overlap);
  middle_->size.width = stretch;
  middle_->x = left_cap_width + stretch / 2;
  right_->x = left_cap_width + stretch + right_cap_width / 2;
  coins->x = look_.number_x + stretch / 2;
}

saved_coin_counter::saved_coin_counter(context& owner)
    : coin_pill(owner,
                {.right_cap = "coin_counter_end3", .height = 33, .overlap = 20, .number_x = 36}) {
  x += game.utils.get_safe_offset();
  update();
}

void saved_coin_counter::add_coins(int amount) {
  add_saved_coins(game.stats, amount);
  update();
}

void saved_coin_counter::take_coins(int amount) {
  add_coins(-amount);
}

void saved_coin_counter::update() {
  show(game.stats.data.coins);
}

coin_tally::coin_tally(context& owner)
    : coin_pill(owner,
                {.right_cap = "coin_counter_end2", .height = 32, .overlap = 0, .number_x = 27}) {
  update();
}

void coin_tally::add_coins(int amount) {
  count_ = limited_sum(count_, amount);
  update();
}

}  // namespace zumbelo
