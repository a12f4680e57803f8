/*
 * Builds one decoration as a stack of pictures, with whatever flashes, pulses, waves or trails
 * particles on it. The constructor adds the looks first, measures them, and then uses that size
 * for the shadow; the touch area comes last, from a table of polygons. Particles may be drawn in a
 * group outside the decoration, and then they need its scale set by hand.
 */
#include "car/decoration.hpp"

#include "car/constants.hpp"
#include "car/decoration_particles.hpp"
#include "core/context.hpp"
#include "platform/display/figures.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view log_tag = "LIB_DECORATIONS";
constexpr int lamp_decoration = 5;
constexpr int first_flag_decoration = 16;

}  // namespace

decoration::decoration(context& owner, int decoration_id, decoration_options options)
    : base_object(owner), id(decoration_id), options_(std::move(options)) {
  game.debug_log(log_tag, "Creating new decoration {}", id);
  add_looks();
  // Measured before the shadow and the touch polygons join, so neither can widen it.
  size = {width(), height()};
  add_shadow();
  add_touch_area();
}

void decoration::on_destroy() {
  game.debug_log(log_tag, "Destroying decoration {}", id);
}

// A fixed mount wins over the stored position and brings its own rotation; without one the
// decoration stays upright where it was dropped.
void decoration::place_on_car(int car_id, const placement& entry) {
  const auto mount = constants::decoration_coords(id, car_id);
  set_position(mount ? mount->at : point{entry.x, entry.y});
  rotation = mount ? mount->rotation : 0;
}

// From the bubble bottle on, the pictures are numbered one higher than the decorations.
void decoration::add_looks() {
  // clang-format off
  switch (id) {
    case 1: add_police_light(); break;
    case 2: add_picture("2", {110, 70}); add_particles(crown_sparkles, *this); break;
    case 3: add_picture("3", {150, 75}); break;
    case 4: add_picture("4", {150, 75}); break;
    case 5: add_picture("5", {90, 140}); add_picture("5_glow", {90, 140}); break;
    case 6: add_picture("6", {47.6, 54.6}); break;
    case 7: add_bubble_bottle(); break;
    case 8: add_picture("9", {160, 135}); add_particles(unicorn_stars, *this); break;
    case 9: add_picture("10", {150, 130}); break;
    case 10: add_taxi_sign(); break;
    case 11: add_emergency_light("12"); break;
    case 12: add_emergency_light("13"); break;
    case 13: add_picture("14", {145, 120}); break;
    case 14: add_rocket("15", 75, 48, {-40, -9.75}); break;
    case 15: add_rocket("16", 68, 53, {-62, -4.75}); break;
    // The flags, 16 to 20, become flag numbers 1 to 5.
    default: add_waving_flag(*this, id - first_flag_decoration + 1);
  }
  // clang-format on
}

ref<image> decoration::add_picture(std::string_view name, extent drawn_size, point at) {
  return add_image(decoration_image(name), drawn_size, at);
}

// The two lights have a group of their own, so that flash, which keeps bringing one to the front,
// reorders nothing else.
void decoration::add_police_light() {
  const auto police = add_group("police");
  const auto first = police->add_image(decoration_image("1_1"), {83, 40});
  const auto second = police->add_image(decoration_image("1_2"), {83, 40});
  flash(first, second);
}

// The coming picture fades in on top of the going one, which stays opaque below, so there is never
// a gap. On completion the two swap roles, and this repeats every 250ms.
void decoration::flash(const ref<image>& coming, const ref<image>& going) {
  coming->alpha = 0;
  coming->to_front();
  flash_ = coming->tween_to(
      {.time = 250ms, .alpha = 1, .on_complete = [=, this] { flash(going, coming); }});
}

void decoration::add_bubble_bottle() {
  // The layer is added before the bottle, so the bubbles' emitter lies behind its picture.
  add_particles(soap_bubbles, *add_layer("particles"));
  // Room on the shelf for the bubbles.
  add_rectangle({150, 60})->visible = false;
  add_picture("8", {25, 100});
}

void decoration::add_taxi_sign() {
  add_picture("11", {65, 26});
  const auto glow = add_picture("11_glow", {65, 26});
  glow->alpha = 0.7;
  pulse(*glow, {.time = 1500ms, .alpha = 0.6});
}

void decoration::add_emergency_light(std::string_view name) {
  add_picture(name, {45, 45});
  const auto glow = add_picture(fmt::format("{}_glow", name), {45, 45});
  glow->blend = blend_mode::add;
  glow->set_scale(0.9);
  pulse(*glow, {.time = 500ms, .scale = 1, .alpha = 0.8});
}

void decoration::add_rocket(std::string_view name, double height, double fire_width,
                            point fire_at) {
  const auto fire = add_picture(fmt::format("{}_2", name), {fire_width, 30}, fire_at);
  // Anchored at its right edge, the fire shrinks and grows only at the left end.
  fire->anchor_x = 1;
  fire->alpha = 0.9;
  pulse(*fire, {.time = 500ms, .scale_x = 0.85, .alpha = 1});
  add_picture(fmt::format("{}_1", name), {143, height});
  add_picture("15_16_glow", {53, 30});
}

// Sets the easing and the endless repeat itself, so callers give only the time and the values to
// swing to. There is one pulse_ for the whole decoration, and no decoration pulses more than one
// part.
void decoration::pulse(image& part, tween spec) {
  spec.ease = easing::continuous_loop;
  spec.iterations = forever;
  pulse_ = part.tween_to(std::move(spec));
}

// The emitter itself goes into the given parent and so moves with the decoration, even when its
// particles are drawn elsewhere.
void decoration::add_particles(int kind, group& parent) {
  particles_ = start_decoration_emitter(platform.particles(), kind, options_.particle_parent);
  game.debug_log(log_tag, "Creating emitter {}", particles_->name());
  // Particles that are drawn inside the decoration shrink with it already.
  if (!options_.particle_parent.expired()) particles_->set_scale(options_.scale);
  parent.insert(particles_);
}

// The garage has one decoration of each kind, so its type can follow it between shelf and car.
// Those in flight stay where they were drawn and fade there.
void decoration::draw_particles_in(std::weak_ptr<group> parent) {
  // Stored first, because both the type's parent and the scale below are taken from it.
  options_.particle_parent = std::move(parent);
  if (!particles_) return;
  if (const auto type = platform.particles().find_type(particle_type_of(*particles_))) {
    type->parent = options_.particle_parent;
  }
  // The same rule as at creation: inside the decoration its own scale already applies, so the
  // emitter goes back to 1.
  particles_->set_scale(options_.particle_parent.expired() ? 1 : options_.scale);
}

void decoration::add_shadow() {
  // The shadow is centred on the lower edge, except for the lamp, where it sits 20 higher: with a
  // height of 140 that is 70 - 20 = 50.
  const double foot = size.height / 2 - (id == lamp_decoration ? 20 : 0);
  shadow = add_image("images/cars_costumization/wheel_shop/shadow.png", {0.9 * size.width, 12},
                     {0, foot});
  shadow->blend = blend_mode::multiply;
  // A hidden shadow still exists, so it can be shown later by its alpha alone.
  shadow->alpha = options_.show_shadow ? 1 : 0;
  shadow->to_back();
}

void decoration::add_touch_area() {
  touch = add_group("touch");
  // Never drawn, yet it must still answer touches, which is why hit_testable is set as well.
  touch->visible = false;
  touch->hit_testable = true;
  for (const auto& corners : constants::touch_polygons[constants::decoration_touches[id]]) {
    touch->add<polygon>(corners);
  }
}

ref<decoration> new_decoration(context& game, group& parent, int id, decoration_options options) {
  return parent.add<decoration>(game, id, std::move(options));
}

// Takes any group, so a flag can be drawn without a decoration around it. The stick is added first
// and lies behind the cloth.
void add_waving_flag(group& parent, int flag_number) {
  parent.add_image(decoration_image("7_stick"), {29, 84});
  const std::string path = decoration_image(fmt::format("7_flag{}", flag_number));
  // Flags 3 and 4, which are decorations 18 and 19, have a narrower and taller cloth and so need
  // their own size and place.
  const bool is_tall = flag_number == 3 || flag_number == 4;
  const auto flag = is_tall ? parent.add_image(path, {60, 46}, {-33, -12})
                            : parent.add_image(path, {62, 41}, {-35, -14});
  flag->rotation = -9;
  // Amount, intensity, speed and offset.
  flag->effect = {"flag_shader", {0.07, 5, 3, 0}};
}

std::string decoration_image(std::string_view name) {
  return fmt::format("images/cars_costumization/decoration_studio/decoration/decoration_{}.png",
                     name);
}

}  // namespace zumbelo
