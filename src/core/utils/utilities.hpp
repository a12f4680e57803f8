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
/// state and says in its own header what it offers; the parts are private, and only the calls
/// named here are passed on, so that no part's other members show through.
class utilities : data_files,
                  analytics_facade,
                  error_handler,
                  rate_dialog,
                  screen_helpers,
                  languages,
                  debug_tools,
                  memory_monitor {
 public:
  explicit utilities(context& game);

  using data_files::fileExists, data_files::saveTable, data_files::loadTable, data_files::Save,
      data_files::Load, data_files::load_session, data_files::saveSession;

  using analytics_facade::init_google_analytics, analytics_facade::init_firebase_analytics,
      analytics_facade::init_gameanalytics, analytics_facade::logEvent, analytics_facade::logScreen,
      analytics_facade::log;

  using error_handler::handleErrors;

  /// The rate dialog's own switch; the dialog also waits for the remote configuration's.
  using rate_dialog::rateDialog, rate_dialog::showRateDialog;

  using screen_helpers::getSuffix, screen_helpers::get_safe_offset, screen_helpers::get_safe_width,
      screen_helpers::get_safe_origin, screen_helpers::get_left_safe_offset,
      screen_helpers::get_right_safe_offset, screen_helpers::calcY, screen_helpers::calcYBottom,
      screen_helpers::show_loading, screen_helpers::is_loading_shown,
      screen_helpers::loading_screen;

  using languages::default_language, languages::is_language_enabled,
      languages::get_active_languages, languages::get_selected_language,
      languages::get_device_language, languages::set_language, languages::get_text;

  using debug_tools::print_r, debug_tools::show_coords, debug_tools::simulateAds,
      debug_tools::removeSimulateAds;

  using memory_monitor::memUsage, memory_monitor::monitorMem, memory_monitor::displayMemUsage,
      memory_monitor::mem_running;
};

}  // namespace zumbelo
