/*
 * Keeps the answer to the rate dialog as two values among the other records of one file. Reading
 * passes them through the JSON range checks and, when either fails, writes a repaired pair back
 * through setRateDialog.
 */
#include "core/storage/rate_record.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "core/storage/text_records.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view file = "options.data";
constexpr auto choice_key = "rate_dialog_choice";
constexpr auto date_key = "rate_dialog_first_show_date";

text_records load_records(context& game) {
  if (!game.utils.fileExists(file)) return {};
  return game.utils.Load(file).value_or(text_records{});
}

/// As JSON, to go through the same checks as every other stored value.
nlohmann::json stored_value(const text_records& records, const char* key) {
  const auto found = records.values.find(key);
  if (found == records.values.end()) return nullptr;
  return std::visit([](const auto& value) { return nlohmann::json(value); }, found->second);
}

}  // namespace

rate_record getRateDialog(context& game) {
  const text_records records = load_records(game);
  const auto choice = as_int(stored_value(records, choice_key), 1, 2);
  const auto date = as_epoch_seconds(stored_value(records, date_key));
  const rate_record record{.choice = static_cast<rate_choice>(choice.value_or(1)),
                           .date = date.value_or(game.platform.clock().now())};
  // The usable half survives the repair: a stored choice of 2 without a date is saved again as 2
  // with the present time.
  if (!choice || !date) setRateDialog(game, record);
  return record;
}

bool setRateDialog(context& game, rate_record record) {
  // Starts from what the file holds, because saving replaces it whole and would otherwise drop the
  // records under other keys.
  text_records records = load_records(game);
  for (const char* key : {choice_key, date_key}) records.tables.erase(key);
  // Numbers are stored as doubles; 2.0 reads back as 2, since as_int accepts whole values.
  records.values[choice_key] = static_cast<double>(record.choice);
  records.values[date_key] = static_cast<double>(record.date);
  return game.utils.Save(records, file);
}

}  // namespace zumbelo
