#pragma once

#include <nlohmann/json_fwd.hpp>

#include "lib_ads/adapter/network.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {

struct plugin_call;

/// Plays the part of all native ad plugins on a machine that has none, each in its own words.
/// It answers "no fill", or with `fills` loads every ad and shows a plain cover for it, which ends
/// after three seconds unless it is closed before.
class plugin_stand_in {
 public:
  explicit plugin_stand_in(context& game);

  bool fills;

 private:
  nlohmann::json answer(const network& source, const plugin_call& call);
  nlohmann::json perform(const network& source, ad_type type, ad_call call);
  void show(const network& source, ad_type type);
  /// Says those of the steps for which the network has a word.
  void post(const network& source, ad_type type, std::initializer_list<ad_step> steps);
  std::string random_uuid();

  context& game_;
  scope tasks_;
  /// Apart from the game's numbers, so that ads change nothing in a race.
  random_source random_;
  std::set<std::pair<std::string, ad_type>> loaded_;
};

}  // namespace zumbelo
