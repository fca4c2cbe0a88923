#pragma once

#include <optional>
#include <string>

#include "core/game.h"
#include "save/format.h"

namespace valdara {

// Replaces the file with the given bytes as one step: they go to a new file beside it, reach
// the disk, and only then take its name. A crash, a kill or a power cut at any moment leaves
// either the old file or the new one, whole. Makes the folder if it is missing.
// Why it failed, as a clause for the player; nothing when it worked.
std::optional<std::string> replaceFile(const std::string& path, const std::string& bytes,
                                       const Translator& translator = sourceTexts());

// Removes the hidden files that replaceFile left beside the file when it was cut off in the
// middle of a write (killed, or the power gone): those older than a minute, since a write takes
// milliseconds.
void removeStaleTemporaries(const std::string& path);

// Writes the game to the file, as replaceFile does; a game that fails validateGame is not
// written, since it could never be read back.
std::optional<std::string> saveGameFile(const Game& game, const std::string& path,
                                        const Translator& wording = sourceTexts());

// What a file is read for: a game to play on (readGame), or a game to watch again from its
// journal (readJournalOf).
enum class Reading { Game, Journal };

// Reads a saved game from the file; a file that is missing, unreadable, far too large or not a
// sound saved game is refused with the reason. The file itself is never changed.
Loaded loadGameFile(const std::string& path, const Translator& wording = sourceTexts(),
                    const Languages& languages = sourceLanguageOnly(),
                    Reading reading = Reading::Game);

}  // namespace valdara
