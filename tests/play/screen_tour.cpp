/*
 * Brings the game's screens up one after another and hands each to the caller's look function,
 * with a view that names it and lists the pictures to be checked. tour picks the walk for a part:
 * three walks share one way of starting a plain game, while services starts its game from servers
 * of its own. The steps of a walk have a fixed order, since each relies on the scene, coins or
 * popup that the step before it left. The waits let movement end before a look.
 */
#include "play/screen_tour.hpp"

#include "core/scene_names.hpp"
#include "interface/game_interface.hpp"
#include "interface/popups/popup.hpp"
#include "lib_ads/house/lib_ads_tarvik.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "services/crosspromo/lib_crosspromo_v3.hpp"
#include "support/online_game.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;
using look_at = std::function<void(test_game&, const screen_view&)>;

// The second room is where the tour also opens the padlock's popups, and its car is not asked to
// be whole.
constexpr int wheel_room = 2;
constexpr int room_count = 6;
/// The car's pictures, which the rooms must show whole.
const std::vector<std::string> whole_car{"_multiply.png", "_normal.png", "_eye.png"};
// A named empty list, because a bare {} cannot stand as one side of a conditional expression.
const std::vector<std::string> no_pictures;

// Searches depth first and returns the first interface met. A child is tested before its own
// children, so an outer interface wins over one nested in it. The pointer is borrowed from the
// tree, and null means that no interface hangs below this group.
game_interface* interface_of(group& within) {
  for (const auto& child : within.children()) {
    if (auto* const found = dynamic_cast<game_interface*>(child.get())) return found;
    if (child->as_group()) {
      if (auto* const found = interface_of(*child->as_group())) return found;
    }
  }
  return nullptr;
}

// Searches from the stage on each call, so that callers need not keep a reference across a change
// of scene. It throws instead of returning null, which ends the tour with the cause.
game_interface& shown_interface(test_game& game) {
  game_interface* const found = interface_of(game.platform().stage());
  if (!found) throw std::runtime_error("no interface on the screen");
  return *found;
}

/// Opens a popup, looks at it once it has bounced open, and closes it again.
void look_at_popup(test_game& game, const look_at& look, const screen_view& view,
                   const std::function<ref<popup>(game_interface&)>& open) {
  // Kept until the end, because is_destroyed is asked after a wait and a look during which the
  // popup may have gone.
  const ref<popup> shown = open(shown_interface(game));
  game.wait(1s);
  look(game, view);
  if (!shown->is_destroyed()) shown->close_popup(true);
  game.wait(500ms);
}

void menu_and_map(test_game& game, const look_at& look) {
  game.stats().coins = max_coins;
  game.enter(scene_names::menu);
  game.wait(2s);
  look(game, {"menu"});
  game.press("button_settings.png");
  look(game, {"settings popup", {"ui_box.png"}});
  game.press("button_close.png", 600ms);

  game.enter(scene_names::game_map);
  game.wait(2500ms);
  look(game, {"daily bonus popup"});
  // The tap deals with the daily bonus, which would otherwise still cover the map in the next
  // look.
  game.tap(content_centre);
  game.wait(4s);
  look(game, {"world map"});
  for (const auto& [view, open] :
       std::initializer_list<std::pair<screen_view, std::function<ref<popup>(game_interface&)>>>{
           {{"level select popup"},
            [](game_interface& ui) { return ui.new_level_select_popup(1); }},
           {{"island unlocked popup"},
            [](game_interface& ui) { return ui.new_island_unlocked_popup(2); }},
           {{"shop", {"store_bg_box.png", "store_sign.png"}},
            [](game_interface& ui) { return ui.new_shop(); }},
       }) {
    // The table says only how to open each popup. look_at_popup finds the interface, waits, looks
    // and closes, so one popup is gone before the next opens.
    look_at_popup(game, look, view, open);
  }
}

/// The wheel under the padlock furthest left on the screen.
point first_padlock(test_game& game) {
  // Keeps the smallest x, passing over locks less than 20 units inside the left edge or beyond it.
  // With the edge at 0, locks at x 15, 140 and 90 give 90, and a lock at (90, 100) gives the point
  // (72, 121).
  std::optional<point> found;
  for (const screen_node& lock : game.find_all("locker_shadow.png")) {
    const point at = lock.centre();
    if (at.x > game.game().edges().left + 20 && (!found || at.x < found->x)) found = at;
  }
  if (!found) throw std::runtime_error("no padlock on the screen");
  // The padlock hangs at the wheel's upper right.
  return *found + point{-18, 21};
}

void factory_and_garage(test_game& game, const look_at& look) {
  game.stats().coins = max_coins;
  game.enter(scene_names::game_factory);
  game.wait(1s);
  look(game, {"factory"});

  game.enter(scene_names::game_customization);
  // Waits on the state of the scene, not for a fixed time, so the loop starts right however long
  // the entrance takes.
  game.wait_until([&] { return game.game().step_id == 1; });
  game.wait(500ms);
  for (int room = 1; room <= room_count; ++room) {
    // The garage opens in room 1, so six rooms take five presses.
    if (room > 1) game.press("button_next.png", 5s);
    // Lifted 100 units by the hooks, every car's roof, and what it wears there, reaches above the
    // top of the screen: on a 4:3 screen by 5 to 49 units, on the wider ones by 20 more.
    look(game, {fmt::format("garage room {}", room), room == wheel_room ? no_pictures : whole_car});
    // The other rooms are done after one look; what follows is for room 2 alone.
    if (room != wheel_room) continue;

    // Without coins, the tick of the unlock popup leads on to the out-of-coins popup.
    game.stats().coins = 0;
    game.tap(first_padlock(game));
    game.wait(1500ms);
    look(game, {"unlock popup", {"ui_box.png"}});
    game.press("button_tick.png");
    look(game, {"out of coins popup", {"ui_box.png"}});
    // Two popups are open by now, so the close button is pressed once for each before the tour
    // moves on to the next room.
    game.press("button_close.png", 600ms);
    game.press("button_close.png", 600ms);
    // The empty purse was for these popups; rooms 3 to 6 are seen with full coins again, like room
    // 1.
    game.stats().coins = max_coins;
  }
}

void race(test_game& game, const look_at& look) {
  game.stats().coins = max_coins;
  // Both numbers are set before the scene is entered, since they say which track the race is to
  // load.
  game.game().island_id = game.game().level_id = 1;
  game.enter(scene_names::game_racing);
  game.wait(1s);
  look(game, {"race"});
  for (const auto& [view, open] :
       std::initializer_list<std::pair<screen_view, std::function<ref<popup>(game_interface&)>>>{
           {{"pause popup", {"ui_box.png"}},
            [](game_interface& ui) { return ui.new_game_pause_popup(); }},
           {{"continue popup", {"ui_box.png"}},
            [](game_interface& ui) { return ui.new_continue_popup(12); }},
           {{"game over popup", {"ui_box.png"}},
            [](game_interface& ui) { return ui.new_game_over_popup(12); }},
           {{"level completed popup", {"ui_box.png"}},
            [](game_interface& ui) { return ui.new_level_completed_popup(123); }},
           {{"island finished popup"},
            [](game_interface& ui) { return ui.new_island_finished_popup(); }},
       }) {
    // The interface opens these popups directly, so nothing has to be won or lost, and one race
    // serves for all five.
    look_at_popup(game, look, view, open);
  }

  // Only the island is set anew; the level stays as the first race left it.
  game.game().island_id = 9;
  game.enter(scene_names::game_racing);
  // The finger rests on the gas pedal, so the car is driving during the look, and it is lifted
  // only afterwards.
  game.touch(touch_phase::began, {400, 200});
  // Long enough for the snow to have filled the sky.
  game.wait(8s);
  look(game, {"race on island 9"});
  game.touch(touch_phase::ended, {400, 200});
}

/// The maker's servers, with a privacy notice and one house ad to show.
struct publishing_servers : maker_servers {
  // Registers the answers before a game can ask for them. For number 3 the loop serves
  // /new_icons/game3.png and /new_icons/game3-hd.png, and lists a game with the app_id game3.
  publishing_servers() {
    serve_json("/get_gdpr_config.php",
               {{"t", "We care for your privacy.\\nTap here to read how."}, {"n", 0}});
    for (const char* name : {"/poster-hd.png", "/cross-hd.png"}) serve(name, png_reply());
    json games = json::array();
    for (int number = 1; number <= 7; ++number) {
      const std::string name = fmt::format("game{}", number);
      for (const char* variant : {".png", "-hd.png"})
        serve("/new_icons/" + name + variant, png_reply());
      const std::string icon = host() + "/icons/" + name;
      games.push_back({{"app_id", name},
                       {"app_name", "Game " + name},
                       {"url_icon", icon + ".png"},
                       {"url_icon_hd", icon + "-hd.png"},
                       {"url_store", "store.invalid/" + name}});
    }
    serve_json("/velmora_games/list.php", {{"version", 1}, {"games", games}});
    // The version named here and the one in the shape below are both 3; change them together.
    const json creative{
        {"template", "plain.json"},
        {"tpl_version", "3"},
        {"assets", {{"poster", host() + "/poster.png"}, {"cross", host() + "/cross.png"}}},
        {"url", "https://store.invalid/other"},
        {"sku", "com.tarvik.other"}};
    const json layout = json::parse(R"({"items": {
        "poster": {"asset": "poster", "w": 200, "h": 200, "touch_id": "action"},
        "cross": {"asset": "cross", "w": 30, "h": 30, "x": 200, "z": 2, "touch_id": "close"}}})");
    const std::string ad = json{{"success", true}, {"request_id", 7}, {"assets", creative}}.dump();
    const std::string shape =
        json{{"success", true}, {"template", {{"version", 3}, {"layout", layout}}}}.dump();
    // The handler outlives this constructor, so it captures both texts by value. One path answers
    // three kinds of request, told apart by the query: cn or ref gets a bare success, otherwise
    // tpl gets the layout, and a query with none of them gets the ad.
    serve_with("/tarvik_xp.php", [=](const request& asked) {
      if (asked.query.contains("cn") || asked.query.contains("ref")) {
        return reply{.body = R"({"success":true})"};
      }
      return reply{.body = asked.query.contains("tpl") ? shape : ad};
    });
  }
};

void services(const screen_shape& shape, const look_at& look) {
  // Declared before the game, so it is destroyed after it and can answer for as long as the game
  // runs.
  publishing_servers maker;
  test_game game = maker.start({"--size", shape.size, "--safe-inset", shape.safe_inset, "--set",
                                "parental_gate=true", "--set", "showAds=false"});
  game.settle();
  game.wait(100ms);
  game.settle();
  look(game, {"privacy notice"});
  // What the banner does over the screens opened later is not a matter of layout.
  game.press("gdpr_notice/cancel.png");

  game.game().parental_gate.show_dialog({});
  game.wait(1s);
  look(game, {"parental gate", {"parental_gate/bg.png"}});
  game.press_back();
  game.wait(1s);

  game.game().lib_crosspromo_v3.new_crosspromo();
  // Waiting and settling take turns, because one answer can lead to the next request: the list
  // must arrive before the icons it names can be asked for.
  for (int second = 0; second < 3; ++second) {
    game.wait(1s);
    game.settle();
  }
  look(game, {"more games"});
  game.press_back();
  game.wait(1s);

  // This ad is driven by hand, in the order init, load, settle, show: the answers to load have to
  // be in before there is anything to show. utils comes first because house is built from it.
  lib_ads_utils utils{game.game()};
  lib_ads_tarvik house{utils, game.game().parental_gate};
  house.init({.pid = "9"});
  house.load_interstitial({.pid = "9"});
  game.settle();
  house.show_interstitial({});
  game.wait(1500ms);
  look(game, {"house ad"});
  game.press_back();
  game.wait(1s);
}

}  // namespace

// The value of the part is the index, so the names must stand in the order of the enumerators:
// services has the value 3 and gives the fourth name. The views point at literals and stay valid.
std::string_view name_of(tour_part part) {
  constexpr std::string_view names[]{"menu_and_map", "factory_and_garage", "race", "services"};
  return names[static_cast<int>(part)];
}

void tour(tour_part part, const screen_shape& shape, const look_at& look) {
  // This part must have its servers up before its game starts, so it leaves before the plain game
  // below is built.
  if (part == tour_part::services) return services(shape, look);
  test_game game({"--size", shape.size, "--safe-inset", shape.safe_inset});
  switch (part) {
    case tour_part::menu_and_map:
      return menu_and_map(game, look);
    case tour_part::factory_and_garage:
      return factory_and_garage(game, look);
    // Only race gets here, as services has returned above; a new part needs a case of its own, or
    // it would run as a race.
    default:
      return race(game, look);
  }
}

}  // namespace zumbelo
