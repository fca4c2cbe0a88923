#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/session.h"

namespace valdara {

// The longest name a game keeps, in bytes of UTF-8: far more than anyone types, and few enough
// that a saved game stays a small file.
inline constexpr std::size_t kLongestName = 65536;
// Whether the text holds a character that moves or cuts the text around it: the ASCII and
// Latin-1 control characters, the line and paragraph separators, and the marks that turn the
// direction of writing.
bool hasControlCharacters(std::string_view text);
// The name as a game keeps it: without those characters, UTF-8, and cut between two characters
// where it would pass kLongestName. A name kept is kept as it is.
std::string fitName(std::string_view name);

// Start dialog. The name is kept as fitName makes it.
bool setPlayerName(Game& game, std::string name);
bool startGame(Game& game);
bool cancelStart(Game& game);  // also the dialog's close box

// Main window: menus and the close box.
bool exitGame(Game& game);
bool closeMainWindow(Game& game);
bool openHelp(Game& game);
bool closeHelp(Game& game);
bool openAbout(Game& game);
bool closeAbout(Game& game);
bool openHistory(Game& game);
bool closeHistory(Game& game);
// The summary is written in the language from now on; the opening words, while they still stand
// alone, are written again in it. Nothing changes for a language the session does not have.
bool changeLanguage(Session& game, std::string_view language);

}  // namespace valdara
