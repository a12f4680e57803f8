#pragma once

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/settings/make_settings.hpp"
#include "platform/device/journal.hpp"
#include "platform/display/group.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {

/// The journal's entries of one kind since it was last read; it drops the others.
inline std::vector<nlohmann::json> take_journal(runtime& platform, std::string_view kind) {
  std::vector<nlohmann::json> found;
  for (nlohmann::json& entry : platform.journal().take()) {
    if (entry["kind"] == kind) found.push_back(std::move(entry));
  }
  return found;
}

/// The core of a new installation, without start-up or scenes, for testing one component.
struct test_context {
  explicit test_context(const build_choice& build = {},
                        const std::function<void(runtime_options&)>& adjust_device = {})
      : platform(options(adjust_device)), game(platform, make_settings(build)) {
    game.utils.load_session();
    game.utils.init_firebase_analytics();
    game.stats.load();
    platform.journal().take();
  }

  void wait(milliseconds time) { run_for(platform, time); }

  temporary_directory documents;
  runtime platform;
  context game;

 private:
  runtime_options options(const std::function<void(runtime_options&)>& adjust) const {
    runtime_options chosen = test_options(documents);
    if (adjust) adjust(chosen);
    return chosen;
  }
};

}  // namespace zumbelo
