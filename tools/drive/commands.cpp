/*
 * Turns a line of text into calls on the driver and a JSON reply. The first word picks an entry of
 * `commands`; its function takes the remaining words through `arguments`, works the game, and adds
 * to the reply if it has something to tell. Errors travel as exceptions, from wrong usage to a
 * refusal by the game, and `run_command` makes each standard one into a failed reply. Functions
 * read and check their words before they act, so a mistyped command leaves the game as it was.
 */
#include "drive/commands.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/debug/layout_aids.hpp"
#include "drive/driver.hpp"
#include "platform/device/alerts.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

/// The words after a command's name. Whatever does not fit throws the command's usage.
class arguments {
 public:
  // Keeps a reference to the stream, which must outlive this object.
  arguments(std::istream& words, std::string usage) : words_(words), usage_(std::move(usage)) {}

  // Skips blanks on the way, so it moves the stream, but never past the start of a word. It may be
  // asked again at the end and stays false.
  bool has_more() { return !(words_ >> std::ws).eof(); }

  std::string word() {
    std::string found;
    require(static_cast<bool>(words_ >> found));
    return found;
  }

  /// May hold blanks.
  std::string rest() {
    // `has_more` drops the blanks in front; those inside are kept.
    std::string found;
    require(has_more() && std::getline(words_, found));
    return found;
  }

  // Both limits are allowed. The whole word must be used up, so "12px" fails, and so does "1.5"
  // where an integer is wanted. A number too large for the type fails too.
  template <class Number>
  Number number(Number least, Number most) {
    std::istringstream digits(word());
    Number value{};
    require(digits >> value && digits.eof() && value >= least && value <= most);
    return value;
  }

  point position() {
    const double x = number(-1e6, 1e6);
    return {x, number(-1e6, 1e6)};
  }

  // Matches the whole word, case included. `Value` has to be named by the caller, as it cannot be
  // deduced from nested braces.
  template <class Value>
  Value choice(std::initializer_list<std::pair<std::string_view, Value>> choices) {
    const auto* found = std::ranges::find(choices, word(), [](auto& each) { return each.first; });
    require(found != choices.end());
    return found->second;
  }

  void end() { require(!has_more()); }

 private:
  void require(bool holds) const {
    if (!holds) throw std::runtime_error("usage: " + usage_);
  }

  std::istream& words_;
  std::string usage_;
};

void wait(driver& game, arguments& given, json&) {
  const milliseconds time{given.number(0.0, 1e9)};
  given.end();
  game.wait(time);
}

void touch(driver& game, arguments& given, json&) {
  using enum touch_phase;
  const auto phase = given.choice<touch_phase>(
      {{"down", began}, {"move", moved}, {"up", ended}, {"cancel", cancelled}});
  const point at = given.position();
  // Without an ID the touch belongs to finger 1, the same default as in `driver::touch`.
  const int id = given.has_more() ? given.number(0, 1'000'000) : 1;
  given.end();
  game.touch(phase, at, id);
}

void tap(driver& game, arguments& given, json&) {
  const point at = given.position();
  given.end();
  game.tap(at);
}

void key(driver& game, arguments& given, json&) {
  const std::string name = given.word();
  const auto phase = given.choice<key_phase>({{"down", key_phase::down}, {"up", key_phase::up}});
  given.end();
  game.key(name, phase);
}

void system(driver& game, arguments& given, json&) {
  const auto type = given.choice<system_event_type>(
      {{"suspend", system_event_type::suspend}, {"resume", system_event_type::resume}});
  given.end();
  game.system(type);
}

// Unlike the commands for input, this runs no frame.
void clock(driver& game, arguments& given, json&) {
  const auto seconds = given.number<std::int64_t>(0, wall_clock::latest);
  given.end();
  game.platform().clock().set(seconds);
}

// Buttons count from 1. A frame is run only when an alert took the answer.
void answer(driver& game, arguments& given, json&) {
  const int button = given.number(1, 100);
  given.end();
  if (!game.platform().alerts().answer(button)) {
    throw std::runtime_error("no open alert has that button");
  }
  game.step();
}

// The name is checked first, so an unknown scene changes nothing. ISLAND and LEVEL go together:
// with one alone, reading the second number throws the usage. The reply comes once the change has
// started, not when it is over.
void scene(driver& game, arguments& given, json&) {
  const std::string name = given.word();
  if (!game.platform().scenes().is_defined(name)) throw std::runtime_error("no scene " + name);
  if (given.has_more()) {
    const int island = given.number(1, island_count);
    const int level = given.number(1, levels_per_island);
    given.end();
    // Start-up or a change already under way is given time to finish before the ids are replaced.
    game.wait_for_scene();
    game.game().island_id = island;
    game.game().level_id = level;
  }
  if (!game.go_to(name)) throw std::runtime_error("the scene cannot be changed now");
}

void shot(driver& game, arguments& given, json&) {
  const std::string path = given.rest();
  if (!game.shot(path)) throw std::runtime_error("cannot write " + path);
}

// An empty image path marks a text, so the key is either "text" or "image". Measures are rounded
// to thousandths: 12.34567 is given as 12.346.
void tree(driver& game, arguments&, json& reply) {
  const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
  json& nodes = reply["nodes"] = json::array();
  for (const screen_node& node : game.tree()) {
    const bool is_text = node.image.empty();
    nodes.push_back({{is_text ? "text" : "image", is_text ? node.text : node.image},
                     {"x", rounded(node.centre().x)},
                     {"y", rounded(node.centre().y)},
                     {"w", rounded(node.box.width())},
                     {"h", rounded(node.box.height())},
                     {"alpha", rounded(node.alpha)}});
  }
}

void state(driver& game, arguments&, json& reply) {
  const live_counts live = game.counts();
  // Null while no scene has a name to give.
  reply.update({{"scene", game.scene().empty() ? json() : json(game.scene())},
                {"objects", live.objects},
                {"timers", live.timers},
                {"tweens", live.tweens},
                {"listeners", live.listeners},
                {"bodies", live.bodies},
                {"emitters", live.emitters},
                {"textures", live.textures}});
}

/// Puts up one of the developers' aids, which nothing in the game calls.
void aid(driver& game, arguments& given, json&) {
  enum class kind { grid, safe_frame, screenshots, memory };
  const kind chosen = given.choice<kind>({{"grid", kind::grid},
                                          {"safe_frame", kind::safe_frame},
                                          {"screenshotButton", kind::screenshots},
                                          {"displayMemUsage", kind::memory}});
  // Only the screenshot button takes a mode. After any other aid the extra word is left for `end`,
  // so "grid 2" is answered with the usage.
  const auto mode = chosen == kind::screenshots && given.has_more()
                        ? static_cast<screenshot_mode>(given.number(1, 3))
                        : screenshot_mode::screen;
  given.end();
  game_context& shown = game.game();
  if (!shown.tarvik_settings.debug) throw std::runtime_error("only in a debug build");
  switch (chosen) {
    case kind::grid:
      grid(shown);
      break;
    case kind::safe_frame:
      safe_frame(shown);
      break;
    case kind::screenshots:
      screenshotButton(shown, mode);
      break;
    case kind::memory:
      shown.utils.displayMemUsage();
      break;
  }
  game.step();
}

// `parameters` is both the text shown as usage and a switch: when it is empty, `run_command`
// itself refuses further words, and the function need not call `end`.
struct command {
  std::string_view name;
  std::string_view parameters;
  void (*run)(driver& game, arguments& given, json& reply);
};

constexpr command commands[]{
    {"wait", "MS", wait},
    {"settle", "", [](driver& game, arguments&, json&) { game.settle(); }},
    {"touch", "down|move|up|cancel X Y [ID]", touch},
    {"tap", "X Y", tap},
    {"key", "NAME down|up", key},
    {"system", "suspend|resume", system},
    {"clock", "EPOCH_SECONDS", clock},
    {"answer", "N", answer},
    {"scene", "NAME [ISLAND LEVEL]", scene},
    {"shot", "FILE.png", shot},
    {"tree", "", tree},
    {"state", "", state},
    {"log", "", [](driver& game, arguments&, json& reply) { reply["events"] = game.log(); }},
    {"aid", "grid|safe_frame|screenshotButton [MODE]|displayMemUsage", aid},
};

}  // namespace

json run_command(driver& game, const std::string& line) {
  try {
    // Trailing blanks and a carriage return are cut here because `rest` would make them part of a
    // file name. For a blank line the search gives `npos`, and adding 1 wraps it to 0, so the name
    // is empty and is reported as unknown.
    std::istringstream words(line.substr(0, line.find_last_not_of(" \t\r") + 1));
    std::string name;
    words >> name;
    const auto* known = std::ranges::find(commands, name, &command::name);
    if (known == std::end(commands)) throw std::runtime_error("unknown command \"" + name + "\"");

    arguments given(words, fmt::format("{} {}", name, known->parameters));
    if (known->parameters.empty()) given.end();
    json reply{{"ok", true}};
    known->run(game, given, reply);
    return reply;
  } catch (const std::exception& error) {
    // Also reached when the game throws during the command. Whatever the reply held by then is
    // dropped.
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace zumbelo
