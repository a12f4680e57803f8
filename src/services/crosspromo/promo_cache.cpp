/*
 * Keeps a list of games and their icon files on disk, and returns the list only once its icons are
 * there. Otherwise a check starts a request and a repeating timer. The reply stores the list,
 * which starts a chain of icon downloads, while the timer looks at the files until the set is
 * complete. Then the screen is told to generate, or gets the shipped list when the checks run out.
 */
#include "services/crosspromo/promo_cache.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "core/text.hpp"
#include "platform/net/http_client.hpp"
#include "platform/time/event_bus.hpp"
#include "platform/time/wall_clock.hpp"
#include "services/downloaded_image.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

constexpr std::string_view list_file = "crosspromo_v3.json";
constexpr std::string_view version_file = "crosspromo_v3_version_local.json";
constexpr std::chrono::seconds list_lifetime = 24h;
// Ends the loop of a refresh that gets no answer: the old icons are still there, so the timer
// calls generate, and the check made from there finds the refresh due again. After 20 rounds the
// stored list is used.
constexpr int most_refreshes = 20;
constexpr milliseconds check_period = 500ms;
constexpr int checkRetries = 20;

/// A version goes back to the service inside an address, so it must be a number or a plain word.
bool is_version(const json& value) {
  return value.is_number() || is_plain_file_name(as_text(value).value_or(""));
}

}  // namespace

promo_cache::promo_cache(context& game) : game_(game), tasks_(game.platform) {}

// An empty result means wait, not that there are no games. The refresh is tested first, so even a
// complete list is held back once it is a day old.
promo_list promo_cache::check_list(promo_view* screen) {
  promo_list stored = stored_list();
  if (!stored.games.empty() && is_refresh_due()) {
    ++refresh_count_;
    askForDownload(download_mode::refresh, screen);
    return {};
  }
  if (!icons_downloaded(stored)) {
    askForDownload(download_mode::complete, screen);
    return {};
  }
  if (stored.has_new_games()) game_.platform.events().dispatch(new_crosspromo_apps{true});
  return stored;
}

// The flag is set before check_list because save_list reads it when the reply comes, after this
// method has returned. The timer is stopped at once, as no screen is waiting.
void promo_cache::check_list_only() {
  skip_icon_download_ = true;
  check_list(nullptr);
  cancel_check_timer();
}

// data_ is set before download_next_icon, which picks the icons from it. The first list saved uses
// up the skip flag.
void promo_cache::save_list(promo_list list) {
  game_.utils.saveTable(encode_stored_list(list), list_file);
  data_ = std::move(list);
  if (std::exchange(skip_icon_download_, false)) {
    cancel_check_timer();
  } else {
    download_next_icon();
  }
}

promo_list promo_cache::stored_list() const {
  return decode_stored_list(game_.utils.loadTable(list_file));
}

bool promo_cache::has_icon(const promo_game& game) const {
  return game_.utils.fileExists(game.icon_file(game_.suffix));
}

// Having no list does not count: a screen without a network would ask again at every check, and
// never come to the shipped list.
bool promo_cache::icons_downloaded(const promo_list& list) const {
  return !list.games.empty() &&
         std::ranges::all_of(list.games, [this](const promo_game& game) { return has_icon(game); });
}

bool promo_cache::is_refresh_due() const {
  const json record = game_.utils.loadTable(version_file);
  // With last_update 1000 a refresh is due from 87400 on, a day being 86400 seconds. A missing
  // date reads as 0.
  const std::int64_t last_update = as_epoch_seconds(field(record, "last_update")).value_or(0);
  return last_update + list_lifetime.count() <= game_.platform.clock().now() &&
         refresh_count_ < most_refreshes;
}

void promo_cache::save_version(const json& version) const {
  game_.utils.saveTable({{"version", version}, {"last_update", game_.platform.clock().now()}},
                        version_file);
}

std::string promo_cache::local_version() const {
  const json version = field(game_.utils.loadTable(version_file), "version");
  if (is_version(version)) return as_text(version).value_or(json_text(version));
  save_version(0);
  return "0";
}

void promo_cache::askForDownload(download_mode mode, promo_view* screen) {
  if (screen) {
    // A screen needs the icons, also when the button's own request is unanswered or has failed.
    skip_icon_download_ = false;
    screen->show_loading_indicator();
  }
  if (mode == download_mode::refresh) {
    request_list();
  } else if (data_) {
    // The list was already saved in this run, so this takes up an icon chain that was skipped or
    // broke off.
    download_next_icon();
  } else {
    // Version 0 asks for the whole list. With the old version the service could answer that
    // nothing is newer, and that reply returns before save_list, so no icon download would start.
    save_version(0);
    request_list();
  }
  download_check_timer_ = tasks_.every(
      check_period, [this, screen](int count) { check_downloads(count, screen); }, checkRetries);
}

void promo_cache::request_list() {
  const settings& build = game_.tarvik_settings;
  const std::string url = fmt::format(
      "{}{}/velmora_games/list.php?store={}&app={}&version={}", build.network_mode, build.web_host,
      to_string(build.targetPlatform), build.more_games_app_id, local_version());
  game_.platform.http().get(tasks_, url,
                            [this](const http_response& response) { on_list_response(response); });
}

void promo_cache::on_list_response(const http_response& response) {
  if (!response.is_success()) return;
  const json reply = parse_json(response.body).value_or(nullptr);
  const json& records = field(reply, "games");
  auto games = decode_games(records.is_null() ? json::array() : records);
  // A list of nothing but broken games says nothing, least of all that there is nothing newer.
  if (!reply.is_object() || !games || (games->empty() && !as_list(records).empty())) return;

  // A version that cannot go back in an address is forgotten, and the next request asks for all.
  const json& version = field(reply, "version");
  const bool garbled = !version.is_null() && !is_version(version);
  // An empty list is how the service says that it has nothing newer.
  if (games->empty()) {
    if (!garbled) save_version(version);
    return;
  }
  save_version(garbled ? json(0) : version);
  promo_list list{.games = std::move(*games), .from_web = true};
  // Has to come before save_list, which overwrites the stored list that the new one is compared
  // with.
  mark_new_games(list);
  if (list.has_new_games()) game_.platform.events().dispatch(new_crosspromo_apps{true});
  save_list(std::move(list));
}

// With a and b stored from the service, a reply of a, b and c marks only c. A first list marks
// none, or every game in it would be announced.
void promo_cache::mark_new_games(promo_list& list) const {
  const promo_list known = stored_list();
  const bool is_first_list = !known.from_web || known.games.empty();
  for (promo_game& game : list.games) {
    game.is_new = !is_first_list && std::ranges::find(known.games, game.app_id,
                                                      &promo_game::app_id) == known.games.end();
  }
}

void promo_cache::download_next_icon() {
  if (!data_ || icon_download_) return;
  const auto lacking = std::ranges::find_if_not(
      data_->games, [this](const promo_game& game) { return has_icon(game); });
  if (lacking == data_->games.end()) return;

  icon_download_ = game_.platform.http().download(
      tasks_,
      game_.tarvik_settings.network_mode +
          replace_all(lacking->icon_url(game_.suffix), "/icons/", "/new_icons/"),
      lacking->icon_file(game_.suffix),
      [this](const http_response& response) {
        // The slot is freed first, or the next call would return at its guard.
        icon_download_.release();
        // After a failure the search would find the same icon lacking again, so the chain stops
        // here instead of repeating the download without end.
        if (response.saved) download_next_icon();
      },
      [](const http_response& response) { return is_acceptable_icon(response.body); });
}

void promo_cache::check_downloads(int current_check, promo_view* screen) {
  const bool out_of_time = current_check == checkRetries;
  if (!out_of_time && !icons_downloaded(stored_list())) return;
  cancel_check_timer();
  if (!screen) return;
  if (out_of_time) {
    show_fallback(*screen);
  } else {
    screen->generate();
  }
}

void promo_cache::show_fallback(promo_view& screen) const {
  const std::string file = fmt::format("cross_v3/crosspromo_v3_{}.json",
                                       to_string(game_.tarvik_settings.targetPlatform));
  if (auto games = decode_games(game_.utils.loadTable(file, directory::resource))) {
    screen.create_cross_slider({.games = std::move(*games)}, directory::resource);
  }
}

}  // namespace zumbelo
