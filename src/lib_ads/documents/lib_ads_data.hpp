#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zumbelo {

struct context;

/// How often a placement has shown a rewarded video of late.
struct recent_shows {
  int day = 0;
  int hour = 0;
};

/// The moments that the mediation keeps, each under its own key in the file.
enum class ads_stamp { last_update, last_banner_update, last_suspend };

/// Network ads displayed in this installation, and the milestones already told to analytics.
struct displayed_ads {
  std::int64_t count = 0;
  std::set<int> milestones;

  bool operator==(const displayed_ads&) const = default;
};

/// The stored state, decoded.
struct ads_memory {
  std::optional<std::int64_t> last_update;
  std::optional<std::int64_t> last_banner_update;
  std::optional<std::int64_t> last_suspend;
  std::optional<displayed_ads> ads_counter;
  /// Unix seconds of each rewarded video shown, by placement name.
  std::map<std::string, std::vector<std::int64_t>, std::less<>> shows;

  bool operator==(const ads_memory&) const = default;
};

/// A value of the wrong type counts as missing; anything but an object is an empty state.
ads_memory decode_ads_memory(const nlohmann::json& document);
nlohmann::json encode_ads_memory(const ads_memory& memory);

/// What the mediation remembers between runs. Every change is saved at once.
class lib_ads_data {
 public:
  explicit lib_ads_data(context& game) : game_(game) {}

  void load_data_file();

  /// Stores the present time.
  void stamp(ads_stamp which);
  /// Seconds since `stamp`; negative when the clock has been set back.
  std::optional<std::int64_t> age(ads_stamp which) const;

  const std::optional<displayed_ads>& ads_counter() const { return memory_.ads_counter; }
  void set_ads_counter(displayed_ads counter);

  void record_show(std::string_view hook_name);
  /// Forgets the shows of more than a day ago.
  recent_shows count_shows(std::string_view hook_name);

  /// Drops all show times and counters, in memory only.
  void forget_counts();

 private:
  std::optional<std::int64_t>& stamped(ads_stamp which);
  void save() const;

  context& game_;
  ads_memory memory_;
};

}  // namespace zumbelo
