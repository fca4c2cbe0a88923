#pragma once

#include <string>
#include <string_view>

#include "core/dice.h"
#include "core/game.h"
#include "core/text.h"

namespace valdara {

// A game being played: its record, and what its rules draw on besides: the dice, and the
// translator of the game's language, with the other languages it may change to. The record is
// the game; a session is made for it wherever rules run, and its copies are records again.
struct Session : Game {
  // A new game in the translator's language.
  explicit Session(Dice& dice, const Translator& translator = sourceTexts(),
                   const Languages* languages = nullptr);
  // The game goes on from a record, in the record's language, which the languages must have.
  Session(const Game& record, Dice& dice, const Languages& languages = sourceLanguageOnly());
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Puts a record in place of this game; it is played on in its own language, if the languages
  // have it, and in this session's otherwise.
  void replaceRecord(const Game& record);

  // The player's reading of a source text, in the game's language.
  std::string text(std::string_view source) const { return translator->text(source); }

  Dice* dice;
  const Translator* translator;
  // Where the game finds the translator of a language it changes to; none: it keeps its own.
  const Languages* languages;
};

}  // namespace valdara
