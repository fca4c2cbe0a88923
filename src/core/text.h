#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace valdara {

// The game is written in Russian; every text it shows is a Russian source text, and the player
// reads it in the language of the game through a translator. The rules know no toolkit, so the
// windows hand them one, as they hand them the dice.
struct Translator {
  virtual ~Translator() = default;
  // The text the player reads for a source text; the source itself when there is none.
  virtual std::string text(std::string_view source) const = 0;
  // The code of the language it reads in: "ru", "en", "lv".
  virtual std::string_view language() const = 0;
};

// The language the game is written in.
inline constexpr const char* kSourceLanguage = "ru";

// The source texts as they are: the game in Russian.
const Translator& sourceTexts();

// The languages a game can be played in, each with its translator, found by code.
struct Languages {
  virtual ~Languages() = default;
  // Nothing for a language the game does not have.
  virtual const Translator* find(std::string_view language) const = 0;
};

// Russian alone.
const Languages& sourceLanguageOnly();

// The text as UTF-8, each byte that begins no well-formed character replaced by U+FFFD: what a
// saved game, which is UTF-8, can hold of it.
std::string validUtf8(std::string_view text);

// The pattern with %1, %2, ... replaced by the values in order; other text is kept as it is.
std::string fillText(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace valdara
