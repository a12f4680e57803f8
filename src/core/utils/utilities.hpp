#pragma once

#include "core/debug/debug_tools.hpp"
#include "core/debug/memory_monitor.hpp"
#include "core/languages/languages.hpp"
#include "core/storage/data_files.hpp"
#include "core/utils/analytics_facade.hpp"
#include "core/utils/error_handler.hpp"
#include "core/utils/rate_dialog.hpp"
#include "core/utils/screen_helpers.hpp"

namespace zumbelo {

/// The small services that most modules use, gathered under one name. Each part keeps its own
/// state and says in its own header what it offers.
struct utilities : data_files,
                   analytics_facade,
                   error_handler,
                   rate_dialog,
                   screen_helpers,
                   languages,
                   debug_tools,
                   memory_monitor {
  explicit utilities(context& game);
};

}  // namespace zumbelo
