#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zumbelo {

/// One of the maker's other games. Addresses come without their scheme.
struct promo_game {
  std::string app_id;
  std::string app_name;
  std::string url_icon;
  std::string url_icon_hd;
  std::string url_icon_xhd;
  /// Empty when the game has no store page.
  std::string url_store;
  /// This device has not shown the game yet.
  bool is_new = false;
  /// As the service sent it, so that it is stored whole.
  std::shared_ptr<const nlohmann::json> record;

  /// The icon for an art variant, or the standard one when the game has none of that kind.
  const std::string& icon_url(std::string_view suffix) const;
  std::string icon_file(std::string_view suffix) const;
};

struct promo_list {
  std::vector<promo_game> games;
  /// It came from the service, not with the game.
  bool from_web = false;

  bool has_new_games() const;
};

/// Nothing unless it is a list. A record that is no game, or whose icon could not be stored safely,
/// is left out.
std::optional<std::vector<promo_game>> decode_games(const nlohmann::json& records);

/// The stored form: the games under their positions, from "1".
nlohmann::json encode_stored_list(const promo_list& list);
/// Empty when the document has another shape.
promo_list decode_stored_list(const nlohmann::json& document);

}  // namespace zumbelo
