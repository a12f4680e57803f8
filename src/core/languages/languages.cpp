/*
 * Settles which language the game uses, keeps the choice in the session and sets `curr_lang` to
 * the matching texts, which `get_text` then searches. A choice must pass `is_language_enabled`;
 * one that fails gives way to the default language. `set_language` has to run before `curr_lang`
 * is read, and `get_text` sees to that itself on first use.
 */
#include "core/languages/languages.hpp"

#include "core/context.hpp"
#include "core/languages/format_text.hpp"
#include "platform/ascii.hpp"
#include "platform/device/device.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view languages_tag = "LIB_LANGUAGES";
constexpr int english = 1;

// Both sides are lowered, so case does not count. The definition decides whether the device's
// whole identifier or only its language is compared.
bool matches(const language_definition& language, const device_locale& locale) {
  return to_lower(language.code) ==
         to_lower(language.locale_identifier ? locale.identifier : locale.language);
}

}  // namespace

int languages::default_language() const {
  const int index = game_.tarvik_settings.default_language;
  return def_languages.contains(index) ? index : english;
}

bool languages::is_language_enabled(int index) const {
  // `contains` guards the lookup, since an index may come straight from a caller or the session.
  return index == default_language() ||
         (def_languages.contains(index) && !def_languages[index].disabled());
}

std::vector<language_definition> languages::get_active_languages() const {
  std::vector<language_definition> active;
  for (const language_definition& language : def_languages) {
    if (is_language_enabled(language.index)) active.push_back(language);
  }
  return active;
}

int languages::get_selected_language() const {
  return game_.session.language_index.value_or(default_language());
}

int languages::get_device_language() {
  if (!game_.tarvik_settings.use_device_language) return default_language();
  const device_locale& locale = game_.platform.device().locale();
  game_.debug_log(languages_tag, "language '{}', identifier '{}', country '{}'", locale.language,
                  locale.identifier, locale.country);
  // The first match in list order wins, so the order of the definitions decides between two that
  // fit the device.
  for (const language_definition& language : get_active_languages()) {
    if (!matches(language, locale)) continue;
    game_.utils.logEvent("select_content",
                         analytics_params{{"content_type", "init_language"},
                                          {"item_id", std::string(language.name_english)}});
    return language.index;
  }
  return default_language();
}

void languages::set_language(std::optional<int> request) {
  std::optional<int>& stored = game_.session.language_index;
  // The device is asked only while the session holds no choice, which also keeps the
  // "init_language" event from being logged again on later calls.
  int chosen = stored ? *stored : get_device_language();
  if (!is_language_enabled(chosen)) chosen = default_language();
  if (request && is_language_enabled(*request)) {
    chosen = *request;
  } else if (request) {
    game_.debug_log(languages_tag, "WARNING: language index {} not enabled!", *request);
  }

  // The default counts as enabled even when nobody has translated it.
  game_.curr_lang = def_languages[def_languages[chosen].disabled() ? english : chosen].texts;
  // An empty `stored` differs from any index, so a first choice is saved too. What is kept is
  // `chosen`, even when the English texts were loaded in its place.
  if (stored != chosen) {
    stored = chosen;
    game_.utils.saveSession();
  }
  game_.platform.events().dispatch(language_set_event{});
}

looked_up_text languages::get_text(std::string_view key, std::string_view group,
                                   const std::vector<std::string>& arguments) {
  if (!game_.curr_lang) set_language();
  const char* const entry = game_.curr_lang->find(key, group);
  if (!entry) return {};
  return {.text = arguments.empty() ? entry : format_text(entry, arguments), .entry = entry};
}

looked_up_text languages::get_text(int number, std::string_view group,
                                   const std::vector<std::string>& arguments) {
  return get_text(std::to_string(number), group, arguments);
}

}  // namespace zumbelo
