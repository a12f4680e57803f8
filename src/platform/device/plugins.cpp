/*
 * Passes each plugin call to the journal and then to the newest running script whose prefix fits.
 * Events take the other direction: `post` queues them and `deliver` dispatches them on the event
 * bus.
 */
#include "platform/device/plugins.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/journal.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {

using nlohmann::json;

struct plugins::script_task : task {
  std::string prefix;
  plugin_script answer;
};

struct plugins::queued_event {
  std::string name;
  json fields;
};

plugins::plugins(runtime& platform) : platform_(platform) {}

plugins::~plugins() = default;

json plugins::call(const std::string& plugin, const std::string& name) {
  return call(plugin, name, json::array());
}

json plugins::call(const std::string& plugin, const std::string& name, const json& args) {
  platform_.journal().record("plugin", {{"plugin", plugin}, {"call", name}, {"args", args}});
  // The search runs from the back, so of scripts for "plugin." and "plugin.a" the one added last
  // answers "plugin.a", not the longer prefix. A script that is not running is passed over, and an
  // older one may answer.
  const auto found = std::find_if(scripts_.rbegin(), scripts_.rend(), [&](const auto& held) {
    return held->is_running() && plugin.starts_with(held->prefix);
  });
  if (found == scripts_.rend()) return nullptr;
  // Held on to, because a script may replace itself.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::shared_ptr<script_task> chosen = *found;
  return chosen->answer({plugin, name, args});
}

handle plugins::script(scope& owner, std::string prefix, plugin_script answer) {
  // Ended scripts are removed only here, which keeps the list from growing as scripts are
  // replaced.
  std::erase_if(scripts_, [](const auto& held) { return !held->is_active(); });
  auto added = std::make_shared<script_task>();
  added->prefix = std::move(prefix);
  added->answer = std::move(answer);
  return owner.adopt(scripts_.emplace_back(std::move(added)));
}

void plugins::post(std::string event_name, json fields) {
  queue_.push_back({std::move(event_name), std::move(fields)});
}

void plugins::deliver() {
  // The queue is emptied before the first dispatch, so an event posted by a listener waits for the
  // next `deliver` and cannot disturb this loop.
  for (const queued_event& queued : std::exchange(queue_, {})) {
    platform_.events().dispatch(plugin_event{queued.name, queued.fields});
  }
}

}  // namespace zumbelo
