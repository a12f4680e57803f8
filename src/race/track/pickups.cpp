/*
 * Places coins and fuel cans, senses the car touching them, and returns them to the pool. A
 * touched coin flies to the counter and is then banked and parked, while a touched can is hidden,
 * refuels at once and waits for its hill to take it back. The number in `use` goes up when a coin
 * flies off and when an item is parked, so a ticket from before that no longer matches.
 */
#include "race/track/pickups.hpp"

#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"

namespace zumbelo {
namespace {

constexpr double coin_scale = 0.75;

const char* pool_key(bool is_coin) {
  return is_coin ? "coin" : "gas";
}

// Frames are 26 high and start at 2, 32, 62, 92, 122 and 152. The next top, 182, is past the
// sheet's end, so there are six.
sheet_layout coin_sheet() {
  sheet_layout sheet{.size = {28, 178}};
  for (double top = 2; top < 178; top += 30) sheet.frames.push_back({2, top, 28, top + 26});
  return sheet;
}

}  // namespace

pickup::pickup(context& owner, bool is_a_coin) : base_object(owner), is_coin(is_a_coin) {
  if (!is_coin) {
    add_image("images/ui/fuel_can.png", {40, 47});
    return;
  }
  const std::vector<sprite_sequence> spin{{"coin", {6, 2, 3, 4, 1}, 600ms}};
  add_item<sprite>("coin", *this, "images/ui/coin_sprite.png", coin_sheet(), spin)->play();
}

void pickup::start_bobbing(milliseconds delay) {
  timer = after(delay, [this, base_y = y] { bob(base_y, true); });
}

// Swings between 4 above and 2 below `base_y`, each half starting the other as it ends. The base
// is passed along unchanged, so the coin does not drift.
void pickup::bob(double base_y, bool upwards) {
  transition = tween_to({.time = 1350ms,
                         .y = base_y + (upwards ? -4 : 2),
                         .ease = easing::in_out_sine,
                         .on_complete = [=, this] { bob(base_y, !upwards); }});
}

void pickup::stop() {
  cancel_timer();
  cancel_transition();
  flight_x.cancel();
  flight_y.cancel();
}

pickups::ticket pickups::add(const pickup_spot& spot) {
  group& layer = *race_.layer.coins_and_gas;
  auto item = race_.pool.take_recycled<pickup>(pool_key(spot.is_coin));
  if (!item) item = race_.add_item<pickup>({}, layer, spot.is_coin);
  layer.insert(item);
  item->set_position(spot.at);
  item->set_scale(spot.is_coin ? coin_scale : 1);
  item->visible = true;
  item->start_bobbing(spot.order * 150ms);

  const body sensor = race_.platform.physics().add_body(
      *item, {.motion = body_motion::fixed,
              .type = spot.is_coin ? object_type::coin : object_type::gas,
              .fixtures = {{.friction = 0.1, .bounce = 0, .is_sensor = true}}});
  sensor.on_collision(race_, [this, item, sensor](const collision_event& contact) {
    if (!sensor || contact.phase != collision_phase::began) return;
    if (!contact.other.is(object_type::car)) return;
    sensor.remove();
    item->is_coin ? pick_coin(item) : pick_gas(*item);
  });
  return {item, item->use};
}

void pickups::take_back(const ticket& placed) {
  // A coin that has flown, or an item already parked, has a higher `use` and is left alone.
  if (placed.item->use == placed.use) park(placed.item);
}

void pickups::pick_coin(const ref<pickup>& coin) {
  race_.debug_log("picked coin {}", ++race_.picked_coins);
  race_.app.sounds.play_sound(sound_id::coin_pickup);
  race_.interface->picked_coin_counter()->add_coins(1);
  race_.car->face.set_animation(car_animation::pick_1);

  ++coin->use;
  coin->stop();
  // The screen position is read while the coin is still in its old layer, before the move to the
  // flying one.
  coin->set_position(coin->local_to_content());
  race_.layer.coins_fly->insert(coin);
  flying_.push_back(coin);

  const point counter = race_.interface->coin_counter().coins->local_to_content();
  // Only x is given an easing here, and the end of the y tween banks the coin.
  coin->flight_x =
      coin->tween_to({.time = 500ms, .x = counter.x, .scale = 0.5, .ease = easing::in_sine});
  coin->flight_y =
      coin->tween_to({.time = 500ms, .y = counter.y, .on_complete = [this, coin] { bank(coin); }});
  coin->timer = coin->after(400ms, [this, coin] { race_.layer.interface->insert(coin); });
}

void pickups::pick_gas(pickup& can) {
  race_.debug_log("Picked up gas");
  can.visible = false;
  on_refuel();
  race_.car->face.set_animation(car_animation::pick_1);
  race_.app.sounds.play_sound(sound_id::moto_refill);
}

void pickups::bank(const ref<pickup>& coin) {
  std::erase(flying_, coin);
  park(coin);
  race_.interface->coin_counter().add_coins(1);
}

void pickups::bank_flying_coins() {
  // Goes through a copy, because `bank` erases from `flying_`.
  for (const auto& coin : std::vector(flying_)) bank(coin);
}

void pickups::park(const ref<pickup>& item) {
  ++item->use;
  item->stop();
  race_.pool.recycle(pool_key(item->is_coin), item);
}

}  // namespace zumbelo
