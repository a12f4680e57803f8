#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace zumbelo {

struct context;

/// How often a placement has shown a rewarded video of late.
struct recent_shows {
  int day = 0;
  int hour = 0;
};

/// What the mediation remembers between runs. Every change is saved at once, and a stored value of
/// the wrong type counts as missing.
class lib_ads_data {
 public:
  explicit lib_ads_data(context& game) : game_(game) {}

  void load_data_file();

  const nlohmann::json& get_data(std::string_view key) const;
  void set_data(std::string_view key, nlohmann::json value);

  /// Stores the present time under the key.
  void stamp(std::string_view key);
  /// Seconds since `stamp`; negative when the clock has been set back.
  std::optional<std::int64_t> age(std::string_view key) const;

  void record_show(std::string_view hook_name);
  /// Forgets the shows of more than a day ago.
  recent_shows count_shows(std::string_view hook_name);

  /// Drops all show times and counters, in memory only.
  void forget_counts();

 private:
  context& game_;
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace zumbelo
