#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/time/scope.hpp"

namespace zumbelo {

struct plugin_call {
  std::string plugin;
  std::string name;
  /// An array; an argument that was left out is null.
  const nlohmann::json& args;
};

/// What a plugin says of its own accord, on the event bus. A plugin that takes a listener in place
/// of raising a named event uses its own name.
struct plugin_event {
  std::string name;
  /// An object.
  const nlohmann::json& fields;
};

/// Plays a plugin's part: answers a call with its result, and may `post` events for later.
using plugin_script = std::function<nlohmann::json(const plugin_call&)>;

/// Native plugins by name. Every call is written to the journal; a plugin that nobody scripts
/// answers null and raises nothing.
class plugins {
 public:
  explicit plugins(runtime& platform);
  ~plugins();

  nlohmann::json call(const std::string& plugin, const std::string& name);
  /// `args` is an array: write `json::array({...})`, since two texts in braces may be an object.
  nlohmann::json call(const std::string& plugin, const std::string& name,
                      const nlohmann::json& args);

  /// Answers for every plugin whose name starts with `prefix`. The newest script that fits holds.
  handle script(scope& owner, std::string prefix, plugin_script answer);

  /// A plugin has every function but those that it is said to lack, as an older version would.
  bool offers(const std::string& plugin, const std::string& name) const {
    return !lacking_.contains({plugin, name});
  }
  void set_lacking(const std::string& plugin, const std::string& name) {
    lacking_.insert({plugin, name});
  }

  /// Queues a `plugin_event` for the start of the next frame.
  void post(std::string event_name, nlohmann::json fields);
  void deliver();

 private:
  struct script_task;
  struct queued_event;

  runtime& platform_;
  std::vector<std::shared_ptr<script_task>> scripts_;
  std::vector<queued_event> queue_;
  std::set<std::pair<std::string, std::string>> lacking_;
};

}  // namespace zumbelo
