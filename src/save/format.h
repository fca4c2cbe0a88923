#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"

namespace valdara {

// A saved game is the whole Game as UTF-8 JSON, tagged and versioned so that a person can read
// it and a later version can tell it apart. The dice are not part of it: a loaded game draws
// fresh ones.
inline constexpr const char* kSaveFormat = "valdara-save";
// Version 2 adds the history of the turns; version 3 writes ids where the earlier ones wrote the
// texts the windows showed. Version 1 and 2 files still load, converted.
inline constexpr int kSaveVersion = 3;
inline constexpr const char* kSaveExtension = ".valdara";
// A saved game takes a few kilobytes; the longest name a game allows keeps it under 300 KB.
// Anything much larger is not one of ours: it is neither read nor written.
inline constexpr std::size_t kLargestSaveFile = 4 * 1024 * 1024;

// The game as the text of a saved game. Bytes of a text that are not UTF-8 (the name box never
// gives any) are written as U+FFFD.
std::string writeGame(const Game& game);

// A game read back, or why the text is not a sound saved game.
struct Loaded {
  std::optional<Game> game;
  std::string refusal;  // one clause for the player, in the translator's language
};

// Reads a saved game and holds it to every rule of validateGame, and to roomToPlay; the loaded
// game plays with the given dice and translator. Never accepts less than a whole, sound game,
// nor one that, written again as writeGame writes, would take more than half of
// kLargestSaveFile: the other half is room for the turns still to come.
Loaded readGame(std::string_view text, Dice& dice, const Translator& translator = sourceTexts());

}  // namespace valdara
