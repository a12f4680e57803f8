/*
 * Walks the loaded skeleton's "animations" once, saving each entry to its own file while gathering
 * the names and the [animation, event] pairs, which are saved after the loop. The skeleton itself
 * is changed last, and only when a target is given.
 */
#include "core/debug/animation_export.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "platform/device/log.hpp"

namespace zumbelo {

bool spine_export_animations(context& game, const std::string& source,
                             const std::optional<std::string>& target, const std::string& prefix) {
  using nlohmann::json;
  json skeleton = game.utils.loadTable(source, directory::resource);
  if (!skeleton.is_object()) return false;

  bool saved = true;
  json names = json::array();
  json events = json::array();
  for (const auto& [name, animation] : as_record(field(skeleton, "animations")).items()) {
    const std::string file = prefix + name + ".json";
    log_line("EXPORTING ANIMATION: " + file);
    // `&=` does not short-circuit, so a failed save turns the result false while the remaining
    // files are still attempted.
    saved &= game.utils.saveTable(animation, file);
    names.push_back(name);
    for (const json& event : as_list(field(animation, "events"))) {
      events.push_back(json::array({name, field(event, "name")}));
    }
  }
  saved &= game.utils.saveTable(names, "_" + prefix + "animation_list.json");
  saved &= game.utils.saveTable(events, "_" + prefix + "animation_events.json");
  if (target) {
    // Emptied only after the loop has read it. The key stays, holding an empty object.
    skeleton["animations"] = json::object();
    saved &= game.utils.saveTable(skeleton, *target);
  }
  return saved;
}

}  // namespace zumbelo
