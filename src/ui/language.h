#pragma once

#include <QString>

#include <optional>

#include "core/text.h"

// The languages of the game. Russian is the language it was written in: its texts are the
// sources, shown as they are, and every other language is a translation file compiled into
// the program. The choice made in the menu is kept for the next start.
namespace valdara::ui {

enum class Language { Russian, English, Latvian };
inline constexpr Language kLanguages[] = {Language::Russian, Language::English,
                                          Language::Latvian};

// "ru", "en", "lv": the code the command line takes and the settings keep.
QString languageCode(Language language);
std::optional<Language> languageFromCode(const QString& code);
// The language's name in itself, as the menu offers it.
QString languageName(Language language);

// Puts the game's texts, and Qt's own words, in this language from now on.
void useLanguage(Language language);
Language languageInUse();

// The player's reading of a source text of the game, in the language in use.
QString translated(const char* source);
QString translated(const QString& source);
// The same for a word that goes with a count, such as the one after the years held: a
// translation gives the form that fits the count; Russian shows its source as it is.
QString translated(const char* source, int count);
// The same as a translator for the rules' refusals and reports, in the language in use; safe on
// any thread.
const Translator& gameTranslator();
// Every language of the game for the rules, each with its own texts, whatever the language in
// use: a game writes its summary in its own language. Made on the first call, which is the
// controller's, on the thread of the windows.
const Languages& gameLanguages();

// The name of the picture drawn for the language in use, such as "map" or "map_lv".
QString pictureInLanguage(const char* name);

// The language chosen in the menu at an earlier start, if any; and keeping a new choice.
std::optional<Language> rememberedLanguage();
void rememberLanguage(Language language);

}  // namespace valdara::ui
