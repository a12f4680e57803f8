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
/// state and says in its own header what it offers; this only passes the calls on, so that no part
/// sees another's members.
class utilities {
 public:
  explicit utilities(context& game);

  // Files
  bool fileExists(std::string_view name, directory where = directory::documents) const;
  bool saveTable(const nlohmann::json& table, std::string_view name) const;
  nlohmann::json loadTable(std::string_view name, directory where = directory::documents) const;
  bool Save(const text_records& records, std::string_view name = "data.txt") const;
  std::optional<text_records> Load(std::string_view name = "data.txt",
                                   directory where = directory::documents) const;
  void load_session();
  bool saveSession() const;

  // Analytics
  bool init_google_analytics();
  bool init_firebase_analytics();
  bool init_gameanalytics();
  bool logEvent(std::string_view category, std::string_view action,
                std::optional<std::string_view> label = {});
  bool logEvent(std::string_view category, std::string_view action, int label);
  bool logEvent(std::string_view category, const analytics_params& parameters);
  bool logScreen(std::string_view name);
  bool log(std::string_view event, std::string_view category = "design");

  // Errors
  void handleErrors(bool remove = false);

  // The rate dialog
  bool rateDialog();

  // Screen
  art_size getSuffix() const;
  double get_safe_offset(screen_orientation orientation = screen_orientation::landscape) const;
  double get_safe_width() const;
  double get_safe_origin() const;
  double get_left_safe_offset() const;
  double get_right_safe_offset() const;
  double calcY(double y) const;
  double calcYBottom(double y) const;
  void show_loading(bool on);
  bool is_loading_shown() const;
  void loading_screen(bool on);

  // Languages
  int default_language() const;
  bool is_language_enabled(int index) const;
  std::vector<language_definition> get_active_languages() const;
  int get_selected_language() const;
  int get_device_language();
  void set_language(std::optional<int> request = {});
  looked_up_text get_text(std::string_view key, std::string_view group = {},
                          const std::vector<std::string>& arguments = {});
  looked_up_text get_text(int number, std::string_view group,
                          const std::vector<std::string>& arguments = {});

  // Debugging
  void print_r(const nlohmann::json& value, std::string_view prefix = {}) const;
  bool show_coords(display_object& object, point offset = {}, const std::string& id = {});
  void simulateAds(touch_listener listener = {}, bool black_bar = false);
  void removeSimulateAds();

  // Memory
  std::string memUsage(std::string_view prefix = {});
  void monitorMem(bool stop = false);
  void displayMemUsage(bool hide = false);
  bool mem_running() const;

 private:
  data_files files_;
  analytics_facade analytics_;
  error_handler errors_;
  rate_dialog rating_;
  screen_helpers screen_;
  languages languages_;
  debug_tools debug_;
  memory_monitor memory_;

 public:
  /// The rate dialog's own switch; the dialog also waits for the remote configuration's.
  bool& showRateDialog = rating_.showRateDialog;
};

}  // namespace zumbelo
