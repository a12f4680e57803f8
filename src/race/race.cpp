/*
 * Runs a race frame by frame: on_frame() lets the drivetrain act, moves the camera after the car,
 * then measures the distance and streams the track. The race stops by finishing or by failing; a
 * failed one waits for continue_race(), which puts the car back on its way with a full tank.
 * Pausing, failing and continuing share apply_pause().
 */
#include "race/race.hpp"

namespace zumbelo {

race::race(game_context& owner, int island_id, int level_id, level_file records)
    : race_base(owner, island_id, level_id),
      track_({*this, pickups_, clusters_,
              [this](double surface_y) {
                particles_.water_surface_y = surface_y;
                sounds_.play_water_sound();
              }},
             std::move(records)) {
  pickups_.on_refuel = [this] { tank_.refill(); };
  pedals_.on_released = [this] { open_level_completed_popup(); };
  layer.interface->insert(interface);
  interface->race_ui([this] { toggle_pause(); }, [this] { continue_race(); });
  loop_ = each_frame([this] { on_frame(); });
}

// Carries the car along in steps of 50 and runs a frame at each, so that the track streams in as
// if driven. A length of 5000 takes 120 steps, 6000 units in all, which is 1000 past the finish.
const level_file& race::generate() {
  constexpr double stride = 50;
  for (double covered = 1; covered <= definition.length + 1000; covered += stride) {
    drivetrain_.put_back(chassis().position() + point{stride, 0});
    on_frame();
  }
  return track_.records();
}

void race::leave() {
  loop_.cancel();
  platform.physics().pause();
  pickups_.bank_flying_coins();
  sounds_.stop_engine_sounds();
}

void race::on_destroy() {
  debug_log("Destroy racing game {} {}", island, level);
  sounds_.cancel_all_loops();
  pickups_.bank_flying_coins();
  pool.clear();
  pool.release_textures();
}

double race::camera_lag() const {
  return layer.screen_x(chassis().x) - car_screen_x;
}

void race::on_frame() {
  const double dx = camera_lag();
  drivetrain_.hold_level();
  pedals_.panel().set_monitor(motor_speed());
  sounds_.update(pedals_.state() == pedal::forward && tank_.level() > 0.01);
  if (gas_started && !race_stopped) {
    drive(dx);
  } else {
    drivetrain_.halt();
    // After the finish the frames go on until the car has come to rest.
    if (finished && drivetrain_.stands_still()) loop_.cancel();
  }
  drivetrain_.right_itself();

  layer.move_camera(dx);
  measure_distance();
  track_.stream();
  layer.hide_backdrop_below(track_.solid_below());
  sky_.move_clouds(dx);
  clusters_.tidy_up();
  particles_.follow_speed(dx);
  if (dx > 0) backdrop_.scroll(dx);
}

void race::drive(double dx) {
  tank_.burn(dx);
  drivetrain_.drive(pedals_.state(), !tank_.is_empty());
  if (pedals_.state() != pedal::forward || tank_.is_empty()) sounds_.fade_when_slow();

  if (chassis().y > app.edges().bottom) {
    fail_race();
    app.sounds.play_sound(sound_id::hill_fall);
  }
}

void race::measure_distance() {
  // The small floor keeps the bar's scale above zero even when the car stands behind the start.
  const double share = (chassis().x - content_centre.x) / definition.length + 0.000001;
  interface->distance_bar()->fill->scale_x = std::max(share, 0.000001);
  if (share < 1 || finished) return;

  finished = race_stopped = true;
  // A car that rolls over the line in the moment after it has failed has still made it.
  show_over_.cancel();
  car->face.set_animation(car_animation::finish_1);
  if (pedals_.state() == pedal::non) open_level_completed_popup();
}

// It waits for the last pedal, so that the finger that drove does not press one of its buttons.
void race::open_level_completed_popup() {
  // `finished` is tested first, so a pedal let go during the race does not use up the one
  // celebration.
  if (finished && !std::exchange(has_celebrated_, true)) {
    interface->new_level_completed_popup(picked_coins);
  }
}

void race::toggle_pause() {
  paused_by_player_ = !paused_by_player_;
  apply_pause();
}

void race::apply_pause() {
  // Either reason is enough to hold the race, so the player's toggle alone can't resume it while
  // the continue popup waits.
  const bool paused = paused_by_player_ || awaits_continue_;
  if (paused) pedals_.release_all();
  pause(paused);
  loop_.set_paused(paused);
  if (paused) {
    platform.physics().pause();
    platform.particles().freeze();
  } else {
    platform.physics().start();
    platform.particles().wake_up();
  }
}

void race::fail_race() {
  // Set before the pedals are released, this also keeps new presses out during the 250 ms until
  // the popup.
  if (race_stopped) return;
  race_stopped = true;
  pedals_.release_all();
  car->face.set_animation(car_animation::fail_1);
  tank_.stop_warning();
  sounds_.stop_engine_sounds();
  show_over_ = after(250ms, [this] {
    awaits_continue_ = true;
    apply_pause();
    interface->new_continue_popup(picked_coins);
  });
}

void race::continue_race() {
  debug_log("Game continue");
  app.utils.logEvent("game_progress", "continue", app.level_label());
  debug_log("Checking jump");
  if (const auto safe = track_.rescue_point(chassis().position())) {
    drivetrain_.put_back(*safe);
    particles_.catch_up_with_car();
    // At once, or the next frame would burn fuel for the way that the car was carried.
    layer.move_camera(camera_lag());
  } else {
    drivetrain_.boost();
  }
  tank_.refill();
  car->face.set_animation();
  // Both flags must be cleared before apply_pause(), which would otherwise keep the race paused.
  race_stopped = awaits_continue_ = false;
  apply_pause();
}

}  // namespace zumbelo
