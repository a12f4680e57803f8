/*
 * Lists the languages the game knows, each with its names, code, flag and, where there is one, a
 * pointer to its table of texts. The tables are constants with static storage in their own files,
 * so the pointers stay valid for the whole run. A null pointer is what makes a language count as
 * disabled; here 1, 3, 4, 6, 9 and 12 have texts.
 */
#include "core/languages/def_languages.hpp"

namespace zumbelo {

// Rows are filled by position, so their values must keep the order of the fields in
// language_definition. The indices run from 1 to 27 without a gap, and a new row also needs
// language_count raised. To enable a language, put the address of its table in place of nullptr.
// Row 18 alone sets locale_identifier, because its code zh_TW carries a region, while row 2 has
// the bare zh. Flag names must match the image files as spelled: flag_french.png becomes
// languages/icons/flag_french.png.
constexpr by_id<language_definition, language_count> def_languages{{{
    {1, &language_eng, "English", "en", false, "English", "language_eng", "flag_english.png",
     "Tekst"},
    {2, nullptr, "Chinese", "zh", false, "简体中文", "language_chi", "flag_chinese.png",
     "Chinese Simplified"},
    {3, &language_fre, "French", "fr", false, "Français", "language_fre", "flag_french.png", ""},
    {4, &language_ger, "German", "de", false, "Deutsch", "language_ger", "flag_german.png", ""},
    {5, nullptr, "Indonesian", "in", false, "Bahasa Indonesia", "language_ind",
     "flag_indonesian.png", ""},
    {6, &language_ita, "Italian", "it", false, "Italiano", "language_ita", "flag_italian.png", ""},
    {7, nullptr, "Korean", "ko", false, "한국어", "language_kor", "flag_korean.png", ""},
    {8, nullptr, "Polish", "pl", false, "Polski", "language_pol", "flag_polish.png", ""},
    {9, &language_por, "Portugese", "pt", false, "Português Brasileiro", "language_por",
     "flag_portugese.png", "Portuguese Brazil"},
    {10, nullptr, "Romunian", "ro", false, "Română", "language_rom", "flag_romunian.png",
     "Romanian"},
    {11, nullptr, "Russian", "ru", false, "Русский ", "language_rus", "flag_russian.png", ""},
    {12, &language_spa, "Spanish", "es", false, "Español", "language_spa", "flag_spanish.png", ""},
    {13, nullptr, "Turkish", "tr", false, "Türkçe", "language_tur", "flag_turkish.png", ""},
    {14, nullptr, "Ukrainian", "uk", false, "Українська", "language_ukr", "flag_ukrainian.png", ""},
    {15, nullptr, "Vietnamese", "vi", false, "Tiếng Việt", "language_vie", "flag_vietnamese.png",
     ""},
    {16, nullptr, "Japanese", "ja", false, "日本語", "language_jap", "flag_japanese.png", ""},
    {17, nullptr, "Arabic", "ar", false, "العربية", "language_ara", "flag_arabic.png", ""},
    {18, nullptr, "Taiwan", "zh_TW", true, "繁体中文", "language_cht", "flag_taiwan.png", ""},
    {19, nullptr, "Czech", "cs", false, "Čeština", "language_cze", "flag_czech.png", ""},
    {20, nullptr, "Danish", "da", false, "Dansk", "language_dan", "flag_danish.png", ""},
    {21, nullptr, "Dutch", "nl", false, "Nederlands", "language_dut", "flag_dutch.png", ""},
    {22, nullptr, "Finnish", "fi", false, "Suomi", "language_fin", "flag_finnish.png", ""},
    {23, nullptr, "Hindi", "hi", false, "हिन्दी", "language_hin", "flag_hindi.png", ""},
    {24, nullptr, "Malay", "ms", false, "Bahasa Melayu", "language_mal", "flag_malay.png", ""},
    {25, nullptr, "Norwegian", "no", false, "Norsk", "language_nor", "flag_norwegian.png", ""},
    {26, nullptr, "Swedish", "sv", false, "Svenska", "language_swe", "flag_swedish.png", ""},
    {27, nullptr, "Thai", "th", false, "ภาษาไทย", "language_tha", "flag_thai.png", ""},
}}};

}  // namespace zumbelo
