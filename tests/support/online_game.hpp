#pragma once

#include <fstream>
#include <sstream>

#include "platform/device/files.hpp"
#include "support/loopback_server.hpp"
#include "support/test_game.hpp"

namespace zumbelo {

/// The maker's three servers played by one, over TLS, and an installation that knows them.
struct maker_servers : loopback_server {
  maker_servers() : loopback_server(security::tls) {}

  /// Starts the game; what it has asked for by the time of its menu is answered by `settle`.
  test_game start(std::vector<std::string> options = {}) {
    options.insert(options.end(), {"--ca-file", ca_file(), "--set", "web_host=" + host(), "--set",
                                   "privacy_host=" + host(), "--set", "ad_host=" + host()});
    return test_game(home, std::move(options));
  }

  void serve_json(const std::string& path, const nlohmann::json& body) {
    serve(path, {.body = body.dump()});
  }

  /// The paths and queries of the requests so far that start like this.
  std::vector<std::string> asked(std::string_view start) const {
    std::vector<std::string> targets;
    for (const request& each : requests()) {
      if (each.target.starts_with(start)) targets.push_back(each.target);
    }
    return targets;
  }

  bool has_document(const std::string& name) const {
    return std::filesystem::exists(home.documents / name);
  }

  installation home;
};

/// A reply with one of the game's own pictures.
inline loopback_server::reply png_reply(const std::string& resource = "cross_v3/blubbeli.png") {
  std::ostringstream bytes;
  bytes << std::ifstream(resources_beside_program() + "/" + resource, std::ios::binary).rdbuf();
  return {.body = bytes.str(), .content_type = "image/png"};
}

/// The sum that the open parental gate asks for.
inline int gate_sum(test_game& game) {
  for (const screen_node& node : game.tree()) {
    int first = 0;
    int second = 0;
    char plus = 0;
    std::istringstream(node.text) >> first >> plus >> second;
    if (plus == '+' && node.text.ends_with(" = ")) return first + second;
  }
  throw std::runtime_error("the parental gate is not open");
}

/// Types a number into the parental gate and presses continue.
inline void answer_gate(test_game& game, int number, milliseconds then_wait = 1100ms) {
  for (const char digit : std::to_string(number)) {
    game.press(fmt::format("parental_gate/{}.png", digit), 0ms);
  }
  game.press("parental_gate/continue.png", then_wait);
}

}  // namespace zumbelo
