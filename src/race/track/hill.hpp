#pragma once

#include "race/track/clusters.hpp"
#include "race/track/hill_ground.hpp"
#include "race/track/pickups.hpp"

namespace zumbelo {

/// The parts of a race that a hill hands things to.
struct hill_services {
  race_base& race;
  zumbelo::pickups& pickups;
  zumbelo::clusters& clusters;
  /// A part of the car has entered or left water whose surface lies at that y.
  std::function<void(double)> on_water_contact;
};

/// One hill of the track, built from its record, with everything on it in the race's layers.
class hill : public base_object {
 public:
  hill(const hill_services& services, int index, hill_record record, double start_x);

  const hill_type type;
  const hill_shape shape;

 private:
  void on_destroy() override;

  void add_sign(std::string_view name, int segment);
  void add_bridge(const hill_ground& ground);
  void add_water(double depth);
  void add_fog();
  void draw_obstacle(const scenery_record& item);
  void add_scenery(const hill_record& record);
  void add_pooled_element(group& layer, const scenery_record& item);
  void count_contacts(display_object& object, object_type kind, fixture_shape area,
                      std::function<void(int change)> on_change);

  const hill_services& services_;
  race_base& race_;
  std::vector<pickups::ticket> pickups_;
  /// What goes back to the pool with the hill, and under which key.
  std::vector<std::pair<std::string, ref<display_object>>> borrowed_;
};

}  // namespace zumbelo
