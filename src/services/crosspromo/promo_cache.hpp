#pragma once

#include "platform/device/files.hpp"
#include "platform/time/scope.hpp"
#include "services/crosspromo/promo_list.hpp"

namespace zumbelo {

struct context;
struct http_response;

/// Whether the list holds games that this device has not shown yet.
struct new_crosspromo_apps {
  bool status = false;
};

/// What the cache needs of a screen that waits for the list. The screen calls `cancel_check_timer`
/// before it ends.
class promo_view {
 public:
  virtual void show_loading_indicator() = 0;
  /// Checks the list again and shows it.
  virtual void generate() = 0;
  virtual void create_cross_slider(promo_list list, directory icons) = 0;

 protected:
  ~promo_view() = default;
};

/// The list of the maker's other games and their icons, kept in the documents directory and
/// refreshed at most once a day.
class promo_cache {
 public:
  explicit promo_cache(context& game);

  /// The list when it can be shown now. Otherwise an empty one: what is lacking is asked for, and
  /// the screen is called back when it has come, or with the shipped list after ten seconds.
  promo_list check_list(promo_view* screen);
  /// Brings the list up to date without downloading icons, so that new games can be announced.
  void check_list_only();
  /// Stores the list and goes on fetching its icons.
  void save_list(promo_list list);
  void cancel_check_timer() { download_check_timer_.cancel(); }

 private:
  enum class download_mode { complete, refresh };

  promo_list stored_list() const;
  bool has_icon(const promo_game& game) const;
  bool icons_downloaded(const promo_list& list) const;
  bool is_refresh_due() const;
  void save_version(const nlohmann::json& version) const;
  std::string local_version() const;

  void askForDownload(download_mode mode, promo_view* screen);
  void request_list();
  void on_list_response(const http_response& response);
  void mark_new_games(promo_list& list) const;
  void download_next_icon();
  void check_downloads(int current_check, promo_view* screen);
  void show_fallback(promo_view& screen) const;

  context& game_;
  scope tasks_;
  /// The list last saved in this run.
  std::optional<promo_list> data_;
  slot icon_download_;
  slot download_check_timer_;
  int refresh_count_ = 0;
  bool skip_icon_download_ = false;
};

}  // namespace zumbelo
