#include "core/utils/utilities.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/text_records.hpp"

namespace zumbelo {

utilities::utilities(context& game)
    : files_(game),
      analytics_(game),
      errors_(game),
      rating_(game),
      screen_(game),
      languages_(game),
      debug_(game),
      memory_(game.platform) {}

bool utilities::fileExists(std::string_view name, directory where) const {
  return files_.fileExists(name, where);
}
bool utilities::saveTable(const nlohmann::json& table, std::string_view name) const {
  return files_.saveTable(table, name);
}
nlohmann::json utilities::loadTable(std::string_view name, directory where) const {
  return files_.loadTable(name, where);
}
bool utilities::Save(const text_records& records, std::string_view name) const {
  return files_.Save(records, name);
}
std::optional<text_records> utilities::Load(std::string_view name, directory where) const {
  return files_.Load(name, where);
}
void utilities::load_session() {
  files_.load_session();
}
bool utilities::saveSession() const {
  return files_.saveSession();
}

bool utilities::init_google_analytics() {
  return analytics_.init_google_analytics();
}
bool utilities::init_firebase_analytics() {
  return analytics_.init_firebase_analytics();
}
bool utilities::init_gameanalytics() {
  return analytics_.init_gameanalytics();
}
bool utilities::logEvent(std::string_view category, std::string_view action,
                         std::optional<std::string_view> label) {
  return analytics_.logEvent(category, action, label);
}
bool utilities::logEvent(std::string_view category, std::string_view action, int label) {
  return analytics_.logEvent(category, action, label);
}
bool utilities::logEvent(std::string_view category, const analytics_params& parameters) {
  return analytics_.logEvent(category, parameters);
}
bool utilities::logScreen(std::string_view name) {
  return analytics_.logScreen(name);
}
bool utilities::log(std::string_view event, std::string_view category) {
  return analytics_.log(event, category);
}

void utilities::handleErrors(bool remove) {
  errors_.handleErrors(remove);
}

bool utilities::rateDialog() {
  return rating_.rateDialog();
}

art_size utilities::getSuffix() const {
  return screen_.getSuffix();
}
double utilities::get_safe_offset(screen_orientation orientation) const {
  return screen_.get_safe_offset(orientation);
}
double utilities::get_safe_width() const {
  return screen_.get_safe_width();
}
double utilities::get_safe_origin() const {
  return screen_.get_safe_origin();
}
double utilities::get_left_safe_offset() const {
  return screen_.get_left_safe_offset();
}
double utilities::get_right_safe_offset() const {
  return screen_.get_right_safe_offset();
}
double utilities::calcY(double y) const {
  return screen_.calcY(y);
}
double utilities::calcYBottom(double y) const {
  return screen_.calcYBottom(y);
}
void utilities::show_loading(bool on) {
  screen_.show_loading(on);
}
bool utilities::is_loading_shown() const {
  return screen_.is_loading_shown();
}
void utilities::loading_screen(bool on) {
  screen_.loading_screen(on);
}

int utilities::default_language() const {
  return languages_.default_language();
}
bool utilities::is_language_enabled(int index) const {
  return languages_.is_language_enabled(index);
}
std::vector<language_definition> utilities::get_active_languages() const {
  return languages_.get_active_languages();
}
int utilities::get_selected_language() const {
  return languages_.get_selected_language();
}
int utilities::get_device_language() {
  return languages_.get_device_language();
}
void utilities::set_language(std::optional<int> request) {
  languages_.set_language(request);
}
looked_up_text utilities::get_text(std::string_view key, std::string_view group,
                                   const std::vector<std::string>& arguments) {
  return languages_.get_text(key, group, arguments);
}
looked_up_text utilities::get_text(int number, std::string_view group,
                                   const std::vector<std::string>& arguments) {
  return languages_.get_text(number, group, arguments);
}

void utilities::print_r(const nlohmann::json& value, std::string_view prefix) const {
  debug_.print_r(value, prefix);
}
bool utilities::show_coords(display_object& object, point offset, const std::string& id) {
  return debug_.show_coords(object, offset, id);
}
void utilities::simulateAds(touch_listener listener, bool black_bar) {
  debug_.simulateAds(std::move(listener), black_bar);
}
void utilities::removeSimulateAds() {
  debug_.removeSimulateAds();
}

std::string utilities::memUsage(std::string_view prefix) {
  return memory_.memUsage(prefix);
}
void utilities::monitorMem(bool stop) {
  memory_.monitorMem(stop);
}
void utilities::displayMemUsage(bool hide) {
  memory_.displayMemUsage(hide);
}
bool utilities::mem_running() const {
  return memory_.mem_running();
}

}  // namespace zumbelo
