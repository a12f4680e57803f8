#include "lib_ads/ad_milestones.hpp"

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "lib_ads/documents/lib_ads_data.hpp"

namespace zumbelo {
namespace {

constexpr int milestones[]{1, 5, 10, 20, 30, 40, 50};

}  // namespace

void ad_milestones::log_ads_displayed() {
  if (!logging_) return;
  nlohmann::json counter = as_record(data_.get_data("ads_counter"));
  const auto count = std::int64_t{as_int(field(counter, "cnt"), 0).value_or(0)} + 1;
  counter["cnt"] = count;
  for (const int milestone : milestones) {
    const std::string name = fmt::format("ads_displayed_{:02}", milestone);
    if (milestone > count || field(counter, name) == true) continue;
    game_.utils.logEvent(name, analytics_params{});
    counter[name] = true;
  }
  data_.set_data("ads_counter", std::move(counter));
}

}  // namespace zumbelo
