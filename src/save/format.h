#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"

namespace valdara {

// A saved game is the whole Game as UTF-8 JSON, tagged and versioned so that a person can read
// it and a later version can tell it apart, its journal included: the dice each move threw are
// part of it, and a loaded game draws fresh ones for the moves to come.
inline constexpr const char* kSaveFormat = "valdara-save";
// Version 2 adds the history of the turns; version 3 writes ids where the earlier ones wrote the
// texts the windows showed, and the journal of moves. Version 1 and 2 files still load,
// converted, their journal beginning where they stand.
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

// Reads a saved game and holds it to every rule of validateGame, to roomToPlay, and to its
// journal: replayed from its start, the journal must make exactly this game. Never accepts less
// than a whole, sound game, nor one that, written again as writeGame writes, would take more than
// half of kLargestSaveFile: the other half is room for the turns still to come. Refusals are
// worded by the translator; the game's language must be one of the languages.
Loaded readGame(std::string_view text, const Translator& wording = sourceTexts(),
                const Languages& languages = sourceLanguageOnly());

// Reads a saved game to watch it again: its journal, from a sound start, with the game the file
// ends in as it stands, sound or not, so that the game of a failed test can be watched to its
// fault. The game's journal is what counts; the file must be of a version that keeps one.
Loaded readJournalOf(std::string_view text, const Translator& wording = sourceTexts(),
                     const Languages& languages = sourceLanguageOnly());

}  // namespace valdara
