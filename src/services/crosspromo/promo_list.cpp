/*
 * Turns JSON from the service, the shipped file and the disk into games, and games back into the
 * stored form. Each source ends in decode_games, which drops bad records one by one instead of
 * refusing the list. Every decoded game carries its raw record, so fields that this code does not
 * read survive saving and loading.
 */
#include "services/crosspromo/promo_list.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"
#include "core/text.hpp"
#include "services/downloaded_image.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

// A field of the wrong type reads as empty: without an icon the game is left out, without a store
// page it only opens nothing.
std::optional<promo_game> decode_game(const json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto text = [&](const char* key) { return as_text(field(record, key)).value_or(""); };
  return promo_game{.app_id = text("app_id"),
                    .app_name = text("app_name"),
                    .url_icon = text("url_icon"),
                    .url_icon_hd = text("url_icon_hd"),
                    .url_icon_xhd = text("url_icon_xhd"),
                    .url_store = text("url_store"),
                    .is_new = as_bool(field(record, "new")).value_or(false),
                    .record = std::make_shared<const json>(record)};
}

// The names for all three variants must pass, not just the one this device uses, so one bad -hd
// name drops the game. An empty variant falls back to url_icon and is judged by that name.
bool has_safe_icons(const promo_game& game) {
  return std::ranges::all_of(std::array{"", "-hd", "-xhd"}, [&](const char* suffix) {
    return is_safe_image_name(game.icon_file(suffix));
  });
}

}  // namespace

const std::string& promo_game::icon_url(std::string_view suffix) const {
  if (suffix == "-hd" && !url_icon_hd.empty()) return url_icon_hd;
  if (suffix == "-xhd" && !url_icon_xhd.empty()) return url_icon_xhd;
  return url_icon;
}

std::string promo_game::icon_file(std::string_view suffix) const {
  return last_path_part(icon_url(suffix));
}

bool promo_list::has_new_games() const {
  return std::ranges::any_of(games, &promo_game::is_new);
}

std::optional<std::vector<promo_game>> decode_games(const json& records) {
  if (!records.is_array()) return std::nullopt;
  std::vector<promo_game> games;
  for (const json& record : records) {
    auto game = decode_game(record);
    if (game && has_safe_icons(*game)) games.push_back(std::move(*game));
  }
  return games;
}

json encode_stored_list(const promo_list& list) {
  json document{{"from_web", list.from_web}};
  int position = 0;
  for (const promo_game& game : list.games) {
    json& record = document[std::to_string(++position)] = *game.record;
    // The record may hold another value than mark_new_games has set, so is_new alone decides. A
    // missing key reads as false when the list is loaded.
    record.erase("new");
    if (game.is_new) record["new"] = true;
  }
  return document;
}

promo_list decode_stored_list(const json& document) {
  json records = json::array();
  // Stops at the first missing number: with keys 1, 2 and 4, the last game is not read. A document
  // that is no object contains no key and gives an empty list.
  for (int position = 1; document.contains(std::to_string(position)); ++position) {
    records.push_back(field(document, std::to_string(position)));
  }
  return {.games = decode_games(records).value_or(std::vector<promo_game>{}),
          .from_web = as_bool(field(document, "from_web")).value_or(false)};
}

}  // namespace zumbelo
