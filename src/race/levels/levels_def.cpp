/*
 * Holds the plans of the levels in a constant table of islands and turns one entry into a
 * level_def on request. An island gives the look and the usual amounts; a level gives its length,
 * hill height and feature words, and may replace some of the amounts. levels_def() first fills in
 * what the two plans state outright, then has add_feature() work through the words, and only then
 * sets the chances, since these depend on what the words switched on. Nothing is kept between
 * calls.
 */
#include "race/levels/levels_def.hpp"

#include <sstream>

#include "core/progress/stats_data.hpp"

namespace zumbelo {
namespace {

/// One level. `features` are words: "bridge", "jump", "water", "snowfall", "fog" (white), "mist"
/// (yellow fog) and obstacle kinds.
struct level_plan {
  double length;
  int max_hill_height;
  std::string_view features;
  /// In place of the island's own.
  std::optional<double> gas_amount;
  // Rows are filled by position, so {} keeps the island's value where a later field is needed:
  // {12000, 35, "jump", 2.4, {}, 20, 1} takes the coin chance of 38 from its island but sets its
  // own jump difficulty.
  std::optional<int> coin_chance;
  // Counts only in a level whose features name "bridge". Rows that go on to the jump difficulty
  // repeat the 20, as this field has no empty value.
  int bridge_chance = 20;
  /// In place of the island's own, for narrower gaps where a small child missed them too often.
  std::optional<double> jump_difficulty;
};

// The order of the fields is the format of the table, here and in level_plan. A number put in the
// middle would shift the later ones into the wrong fields, often without an error; a new field of
// level_plan fits best at its end, with a default.
struct island_plan {
  std::string_view sky_item;
  bool is_night;
  std::string_view trees;
  /// The last one that is not front-only also stands behind the road.
  std::string_view front_items;
  board_kind boards;
  // Gas, coins and jump difficulty are defaults that a level can replace; the obstacle chance has
  // no such override.
  double gas_amount;
  int coin_chance;
  int obstacle_chance;
  double jump_difficulty;
  by_id<level_plan, levels_per_island> levels;
};

constexpr bool day = false;
constexpr bool night = true;
using enum board_kind;

// Each new thing is met alone, on a short and gentle level, before it is mixed with the others.
// clang-format off
constexpr by_id<island_plan, island_count> islands{{{
    // The meadow needs nothing but the gas pedal.
    {"sun_orange", day, "tree_pine", "bonbon grass", green, 2, 24, 20, 1, {{{
        {5000, 20, "", 2, 20},              {8000, 30, "", 1.8, 22},
        {7500, 25, "bridge", 1.7, 24, 25},  {8500, 30, "bridge", 2, 21, 35},
        {10000, 30, "fog", 1.6, 21},        {7500, 25, "balloon"},
        {8500, 35, "bridge"},               {7500, 25, "water"},
        {9000, 30, "bridge balloon"},       {9000, 30, "water balloon"},
        {9500, 30, "bridge water"},         {10500, 35, "bridge water balloon"}}}}},
    // Bubblegum land brings bubbles and the first bumps.
    {"sun_pink", day, "tree_pink tree_back_2", "dots_ground bonbon bush_pink lolipop",
     pink, 2, 26, 20, 1, {{{
        {7000, 25, ""},                     {7500, 25, "bubbles"},
        {8000, 30, "bridge bubbles"},       {8500, 30, "balloon"},
        {7500, 20, "jelly"},                {8500, 30, "water bubbles"},
        {9000, 25, "bridge jelly"},         {9000, 35, "balloon bubbles"},
        {9500, 30, "water jelly"},          {9500, 35, "bridge balloon"},
        {10000, 30, "jelly bubbles"},       {11000, 35, "bridge water jelly balloon"}}}}},
    // The waffle desert teaches the jump.
    {"sun_white", day, "tree_cactus", "sand_8 salted popcorn", orange, 2, 28, 20, 1, {{{
        {7500, 30, ""},                     {8000, 25, "sand_1"},
        {8500, 30, "bridge sand_1"},        {6500, 20, "jump"},
        {8000, 20, "jump"},                 {9000, 30, "sand_2"},
        {9000, 20, "jump sand_1"},          {9500, 35, "bridge mist"},
        {9000, 25, "rock"},                 {9500, 25, "jump bridge"},
        {10000, 35, "sand_1 sand_2"},       {11000, 25, "jump bridge sand_1 rock"}}}}},
    // The ice-cream night.
    {"moon_smiling", night, "tree_winter tree_back_4", "dots_ground candy_stick_winter ice_cream",
     pink, 2, 30, 22, 1, {{{
        {8000, 30, ""},                     {8500, 30, "snow"},
        {9000, 30, "snowfall bridge"},      {9000, 30, "bubbles water"},
        {9000, 25, "jump"},                 {9500, 35, "snowfall snow"},
        {9500, 35, "bridge bubbles"},       {10000, 25, "jump snow"},
        {10000, 35, "snowfall water"},      {10500, 25, "jump bridge"},
        {10500, 40, "snow bubbles"},        {11500, 30, "snowfall jump water snow"}}}}},
    // The jelly funfair.
    {"sun_orange", day, "tree_green", "grass bush_green lolipop jelly_bear",
     green, 2, 32, 22, 1, {{{
        {8500, 30, "balloon"},              {9000, 30, "jelly"},
        {9000, 35, "water balloon"},        {8500, 20, "mushroom"},
        {9500, 25, "jump balloon"},         {10000, 35, "bridge jelly"},
        {10000, 25, "jump water"},          {10000, 30, "mushroom balloon"},
        {10500, 40, "bridge water"},        {10500, 30, "jump jelly"},
        {11000, 35, "jelly mushroom"},      {12000, 30, "jump bridge water balloon"}}}}},
    // The caramel canyon.
    {"sun_white", day, "tree_pine_chocolate tree_cactus", "dots_ground popcorn salted candy_stick",
     orange, 2, 34, 24, 1, {{{
        {9000, 35, "bridge"},               {9000, 30, "rock"},
        {9500, 25, "jump bridge"},          {10000, 35, "jelly"},
        {10000, 35, "water rock"},          {10000, 30, "jump"},
        {10500, 30, "bridge mushroom"},     {10500, 40, "rock jelly"},
        {11000, 30, "jump rock"},           {11000, 40, "bridge water"},
        {11500, 30, "jump jelly"},          {12000, 35, "jump bridge rock mushroom"}}}}},
    // The lemonade beach is mostly water.
    {"sun_orange", day, "tree_palm", "sand_7 sea_star umbrella", orange, 2.1, 36, 24, 1, {{{
        {9000, 30, "water"},                {9500, 30, "water bubbles"},
        {10000, 35, "bridge sand_1"},       {10000, 35, "water balloon"},
        {10000, 30, "jump water"},          {10500, 40, "bridge water"},
        {10500, 35, "sand_1 bubbles"},      {11000, 30, "jump balloon", 2.4},
        {11000, 35, "water sand_1"},        {11500, 30, "jump bridge water"},
        {11500, 40, "water balloon bubbles"}, {12500, 30, "jump water sand_1 balloon", 2.4}}}}},
    // The desert night has wider gaps.
    {"moon_half", night, "tree_cactus tree_palm", "sand_8 salted", orange, 2, 38, 26, 1.2, {{{
        {9500, 35, "sand_2"},               {9000, 20, "jump"},
        {10000, 40, "bridge rock"},         {10500, 25, "jump sand_2"},
        {10500, 40, "sand_2 mist"},         {11000, 30, "jump bridge"},
        {11000, 40, "rock sand_2"},         {11500, 30, "jump rock", 2.4},
        {11500, 40, "bridge sand_2"},       {12000, 35, "jump", 2.4, {}, 20, 1},
        {12000, 35, "jump bridge rock", 2.4}, {13000, 35, "jump bridge sand_2 rock"}}}}},
    // The peppermint peaks.
    {"sun_white", day, "tree_winter tree_back_9 tree_pine", "candy_stick_winter snowman",
     green, 2, 40, 28, 1.2, {{{
        {10000, 40, "snowfall"},            {10000, 35, "snowfall snow"},
        {10500, 30, "jump bridge"},         {11000, 40, "snowfall water"},
        {11000, 35, "rock snow"},           {11500, 25, "snowfall jump snow", 2.4},
        {11500, 40, "bridge rock"},         {12000, 35, "snowfall jump water"},
        {12000, 40, "snowfall bridge snow"}, {12500, 35, "jump rock"},
        {12500, 40, "snowfall water snow rock"}, {13500, 35, "snowfall jump bridge water snow"}}}}},
    // The chocolate cake has a bit of everything.
    {"moon_planet", night, "tree_pine_chocolate tree_pink",
     "chocolate dots_ground candy_stick ice_cream", pink, 2, 42, 30, 1.3, {{{
        {10500, 35, "jelly balloon"},       {11000, 30, "jump bubbles", 2.4, {}, 20, 1},
        {11000, 40, "bridge water rock"},   {11500, 35, "jump jelly", 2.8, {}, 20, 0.7},
        {12000, 40, "water balloon bubbles"}, {12000, 35, "jump bridge rock", {}, {}, 20, 1},
        {12500, 40, "jelly rock balloon"},  {12500, 35, "jump water bubbles", 2.4, {}, 20, 1},
        {13000, 40, "bridge water jelly"},  {13000, 35, "bridge balloon bubbles", 2.4},
        {13500, 35, "jump rock jelly", 2.8, {}, 20, 1},
        {15000, 40, "jump bridge water jelly balloon bubbles", 2.8, {}, 20, 1}}}}},
}}};
// clang-format on

template <class Use>
void for_each_word(std::string_view words, Use use) {
  // The stream works on a copy of the text and skips runs of spaces, so a text without words makes
  // no call. `word` is reused on each turn: a callback may read it but must not keep a reference
  // to it.
  std::istringstream stream{std::string(words)};
  for (std::string word; stream >> word;) use(word);
}

// Order and repeats carry over into the list; the order matters for front items, where the last
// suitable one also stands behind the road. The list holds the addresses of what element_named()
// returns, so those kinds must outlive it.
kind_list kinds_named(std::string_view names) {
  kind_list kinds;
  for_each_word(names, [&](const std::string& name) { kinds.push_back(&element_named(name)); });
  return kinds;
}

// A word that matches none of the fixed ones is looked up as an obstacle kind, so a new sort of
// feature needs its own branch before the last one. "fog" and "mist" write the same field; if a
// level named both, the later word would win.
void add_feature(level_def& def, const std::string& feature, const island_plan& island) {
  if (feature == "bridge") {
    def.bridge = island.boards;
  } else if (feature == "jump") {
    def.jump = true;
  } else if (feature == "water") {
    def.water = true;
  } else if (feature == "snowfall") {
    def.snow = true;
  } else if (feature == "fog") {
    def.fog = "white";
  } else if (feature == "mist") {
    // The desert's fog is the colour of its sand.
    def.fog = "yellow";
  } else {
    def.obstacles.push_back(&element_named(feature));
  }
}

}  // namespace

level_def levels_def(int island, int level) {
  const island_plan& theme = islands[island];
  const level_plan& plan = theme.levels[level];
  // Island 8, level 10 shows the overrides: gas 2.4 instead of 2 and jump difficulty 1 instead of
  // 1.2, while the coin chance is left out and stays at 38. Fields not named here keep their
  // defaults, so there is no snow, obstacle, fog or chance until a feature word brings it.
  level_def def{.sky_item = &element_named(theme.sky_item),
                .stars = theme.is_night,
                .clouds = !theme.is_night,
                .length = plan.length,
                .front_items = kinds_named(theme.front_items),
                .jump_difficulty = plan.jump_difficulty.value_or(theme.jump_difficulty),
                .max_hill_height = plan.max_hill_height,
                .gas_amount = plan.gas_amount.value_or(theme.gas_amount),
                .coin_chance = plan.coin_chance.value_or(theme.coin_chance),
                .tree = kinds_named(theme.trees)};
  for_each_word(plan.features, [&](const std::string& word) { add_feature(def, word, theme); });

  // A plan has a bridge chance even without a bridge, and this test keeps it out: island 1, level
  // 6 is "balloon", so its 20 is dropped and the chance stays 0. Level 3 of that island has
  // "bridge" and 25, which weighs 25 against the 75 of a normal hill.
  if (def.bridge) def.bridge_chance = plan.bridge_chance;
  if (def.jump) def.jump_chance = 15;
  if (def.water) def.water_chance = 20;
  // Fog counts like an obstacle here: the "fog" level of island 1 gets a chance of 20 although its
  // obstacle list is empty, while "bridge" alone leaves it at 0.
  if (!def.obstacles.empty() || !def.fog.empty()) def.obstacle_chance = theme.obstacle_chance;
  return def;
}

}  // namespace zumbelo
