#pragma once

#include <string>

#include "core/game.h"

namespace valdara {

// Start dialog.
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

}  // namespace valdara
