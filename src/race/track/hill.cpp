/*
 * Turns a hill record into what the car drives over and past. The constructor does the building:
 * ground first, then the bridge, water or gap scenery the type calls for, then fog, scenery and
 * pickups. Scenery and clouds stand in the race's layers, so the hill notes them in borrowed_ and
 * the pickups' tickets in pickups_, and on_destroy gives both back. Water and fog work through
 * sensors, which keep counts on the car rig and set its damping from them.
 */
#include "race/track/hill.hpp"

#include <algorithm>
#include <cmath>

#include "race/track/scenery.hpp"
#include "race/track/scenery_planner.hpp"

namespace zumbelo {

// The services are kept by reference and must outlive the hill. The record is the hill's own copy.
hill::hill(const hill_services& services, int index, hill_record record, double start_x)
    : base_object(services.race.app),
      type(record.type),
      shape(record, start_x),
      services_(services),
      race_(services.race) {
  race_.debug_log("Making hill type: {} HillOffset: {} INDEX: {} AMP: {}", to_string(type), start_x,
                  index, record.amplitude);
  // The bridge is jointed to floor bodies that this creates, so the ground has to exist before
  // add_bridge runs.
  const auto ground = add<hill_ground>(race_, shape, type == hill_type::jump);
  if (type == hill_type::bridge) add_bridge(*ground);
  if (type == hill_type::water) add_water(-record.height);
  if (type == hill_type::jump) {
    // The planner writes front elements into the record, so it must run before add_scenery, which
    // draws them.
    scenery_planner(record, shape, race_.definition, game.edges(), race_.random(),
                    race_.debug_lines())
        .add_front_elements_beside_gap();
  }
  if (record.fog) add_fog();
  add_scenery(record);

  race_.debug_log("Coins and gas");
  // The generator notes where pickups land by calling this same layout, so both calls have to keep
  // agreeing.
  for (const auto& spot : lay_out_pickups(record, shape, index, race_.island, race_.definition)) {
    pickups_.push_back(services_.pickups.add(spot));
  }
  race_.debug_log("Path making finished");
}

void hill::on_destroy() {
  for (const pickups::ticket& placed : pickups_) services_.pickups.take_back(placed);
  for (const auto& [key, object] : borrowed_) race_.pool.recycle(key, object);
}

void hill::add_sign(std::string_view name, int segment) {
  add_item(race_.pool.pooled_image(*race_.layer.hills_front, name, {33, 70},
                                   shape.segment(segment).marker() - point{0, 10}));
}

// A chain of heavy boards, each hung on the one before it.
void hill::add_bridge(const hill_ground& ground) {
  add_sign("sign_1", 2);
  const auto any_kind = static_cast<board_kind>(race_.random().between(0, 2));
  const bridge_board& kind = bridge_boards(race_.definition.bridge.value_or(any_kind));
  // A bridge's gap is segments 4 to 14, so the banks are 3 and 15, which have ground and therefore
  // a floor body to hang the chain on.
  const int near_bank = shape.gap().first - 1;
  const int far_bank = shape.gap().last + 1;
  const point from = shape.segment(near_bank).end;
  const double span = shape.segment(far_bank).start.x - from.x;
  // Rounding to whole boards leaves a remainder, which span / count spreads over the chain. A span
  // of 275 with a space of 30 gives 9 boards, about 30.6 apart.
  const int count = std::max(1, static_cast<int>(std::lround(span / kind.space)));

  const extent box{kind.size.width, kind.p_height};
  // The density is divided by the box's area, so a board's weight does not depend on its size.
  // This factor lightens the boards as their number grows, down to a tenth at the least.
  const double lightening = std::max(0.1, 1 - count / kind.space / 10);
  const body_def def{.type = object_type::bridge,
                     .fixtures = {{.shape = box_shape{box},
                                   .density = 10000 / (box.width * box.height) * lightening,
                                   .friction = 0.3,
                                   .bounce = 0.3}}};

  physics_world& world = platform.physics();
  body previous = ground.floor(near_bank);
  for (int i = 0; i < count; ++i) {
    const point at = from + point{kind.space / 2 + span / count * i, box.height / 2 + 1};
    const auto picture =
        race_.pool.pooled_image(*race_.layer.hills_front, kind.image, kind.size, at);
    const body board = world.add_body(*add_item(picture), def);
    board.set_angular_damping(3500);
    board.set_linear_damping(0.4);
    // The first board is joined to the near bank's floor, each later one to the board before it.
    world.add_pivot_joint(std::exchange(previous, board), board, at);
  }
  world.add_pivot_joint(previous, ground.floor(far_bank), previous.position() + point{1, 0});
}

// Two sheets of water, one behind the car and one in front of it.
void hill::add_water(double depth) {
  add_sign("sign_3", 1);
  const double left = shape.marker_x(1);
  const double right = shape.marker_x(segment_count);
  const extent size{right - left + 1, 150};
  // The depth must be at least 15, or the upper bound falls below 1. A depth of 30 draws 1 to 16
  // and puts the surface 19 to 4 above ground_y.
  const point top{(left + right) / 2,
                  ground_y - 20 + race_.random().between(1, static_cast<int>(depth) - 14)};
  const auto add_sheet = [&](group& layer, std::string_view name) {
    auto sheet = add_item(race_.pool.pooled_image(layer, name, size, top));
    sheet->anchor_y = 0;
    sheet->effect = {"water_shader"};
    return sheet;
  };
  add_sheet(*race_.layer.water, "water_1");
  const auto front = add_sheet(*this, "water_2");
  front->to_back();

  const box_shape pool{{size.width - 20, 100}, {0, 85}};
  // Several parts of the car can be in the water at once, so they are counted, and the damping
  // ends only when the count is back at 0. Two contacts give 2.6.
  count_contacts(*front, object_type::water, pool, [this, top](int change) {
    car_rig& rig = race_.rig();
    rig.water += change;
    rig.chassis.set_linear_damping(rig.water > 0 ? 2 + 0.3 * rig.water : 0);
    services_.on_water_contact(top.y);
  });
}

void hill::add_fog() {
  random_source& random = race_.random();
  const std::string name = fmt::format("obstacle_fog_{}", race_.definition.fog);
  const point middle{(shape.marker_x(1) + shape.marker_x(segment_count)) / 2,
                     shape.segment(9).marker().y};
  for (int n = random.between(5, 10); n > 0; --n) {
    const extent size = extent{104, 56} * (random.between(90, 110) / 100.0);
    const point at = middle + point{random.between(-99, 100), -random.between(15, 80)};
    const auto cloud = race_.pool.pooled_image(*race_.layer.hills_front, name, size, at);
    cloud->to_back();
    borrowed_.emplace_back(name, cloud);
    // Each cloud has its own sensor, so a part inside two clouds counts twice. Four contacts give
    // a damping of 1.04.
    count_contacts(*cloud, object_type::fog, object_box{}, [this](int change) {
      car_rig& rig = race_.rig();
      rig.fog += change;
      rig.chassis.set_linear_damping(rig.fog > 0 ? 1 + 0.01 * rig.fog : 0);
    });
  }
}

void hill::count_contacts(display_object& object, object_type kind, fixture_shape area,
                          std::function<void(int)> on_change) {
  const body sensor = platform.physics().add_body(
      object, {.motion = body_motion::fixed,
               .type = kind,
               .fixtures = {{.shape = std::move(area), .is_sensor = true}}});
  sensor.on_collision(*this, [on_change = std::move(on_change)](const collision_event& contact) {
    if (contact.other.is(object_type::car))
      on_change(contact.phase == collision_phase::began ? 1 : -1);
  });
}

void hill::draw_obstacle(const scenery_record& item) {
  race_.debug_log("Obstacle: {}", item.kind->name);
  // The shapes lie around the picture's centre, and the body at its anchor.
  const point centre{0, (0.5 - item.anchor_y) * item.look().size.height};
  body_def def{.motion = body_motion::fixed, .type = object_type::obstacle, .fixtures = {}};
  for (std::vector<point>& corners : obstacle_shapes(item.kind->name)) {
    // With an anchor_y of 1 and a height of 40, the centre is 20 above the body, so the corners
    // move up by 20.
    for (point& corner : corners) corner = corner + centre;
    def.fixtures.push_back({.shape = polygon_shape{std::move(corners)}});
  }
  platform.physics().add_body(*add_element(race_, *this, item), def);
}

void hill::add_scenery(const hill_record& record) {
  if (!race_.app.generation_mode) race_.debug_log("Loading path from file");
  if (record.obstacle) draw_obstacle(*record.obstacle);
  if (record.balloons) services_.clusters.add_balloons(*record.balloons);
  if (record.bubbles) {
    add_sign("sign_2", 2);
    services_.clusters.add_bubbles({shape.marker_x(8), shape.segment(8).mid_y()});
  }

  if (record.back_tree) add_pooled_element(*race_.layer.hills_back, *record.back_tree);
  if (record.back_element) add_pooled_element(*race_.layer.hills_back, *record.back_element);

  // What stands lower on the screen is nearer; what is only a pattern on the ground lies under all.
  std::vector<scenery_record> in_front = record.front_elements;
  if (record.front_tree) in_front.push_back(*record.front_tree);
  // False sorts before true, so the dots come first and the rest follow by rising y. Equal items
  // keep the order of the list.
  std::ranges::stable_sort(in_front, {}, [](const scenery_record& item) {
    return std::pair{item.kind->name != "dots_ground", item.at.y};
  });
  for (const scenery_record& item : in_front) add_pooled_element(*race_.layer.hills_front, item);
}

void hill::add_pooled_element(group& layer, const scenery_record& item) {
  borrowed_.emplace_back(element_key(item), add_element(race_, layer, item));
}

}  // namespace zumbelo
