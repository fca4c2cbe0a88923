#include "core/shell.h"

#include "core/windows.h"

namespace valdara {

bool setPlayerName(Game& game, std::string name) {
  if (!isUsable(game, Window::Start)) return false;
  game.playerName = std::move(name);
  return true;
}

bool startGame(Game& game) {
  if (!isUsable(game, Window::Start)) return false;
  showWindow(game, Window::Main);
  game.window(Window::Start).shown = false;
  game.state.caption = game.state.caption + " - " + game.playerName;
  return true;
}

bool cancelStart(Game& game) {
  if (!isUsable(game, Window::Start)) return false;
  game.quit = true;
  return true;
}

bool exitGame(Game& game) {
  if (!isUsable(game, Window::Main)) return false;
  game.quit = true;
  return true;
}

// The close box of the main window is the player leaving the game: it works even while a child
// window is up, so the program never runs on without its main window.
bool closeMainWindow(Game& game) {
  if (game.quit || !game.window(Window::Main).shown) return false;
  game.quit = true;
  return true;
}

bool openHelp(Game& game) {
  if (!isUsable(game, Window::Main)) return false;
  openChild(game, Window::Help);
  return true;
}

bool closeHelp(Game& game) {
  if (!isUsable(game, Window::Help)) return false;
  closeChild(game, Window::Help);
  return true;
}

bool openAbout(Game& game) {
  if (!isUsable(game, Window::Main)) return false;
  openChild(game, Window::About);
  return true;
}

bool closeAbout(Game& game) {
  if (!isUsable(game, Window::About)) return false;
  closeChild(game, Window::About);
  return true;
}

bool openHistory(Game& game) {
  if (!isUsable(game, Window::Main)) return false;
  openChild(game, Window::History);
  return true;
}

bool closeHistory(Game& game) {
  if (!isUsable(game, Window::History)) return false;
  closeChild(game, Window::History);
  return true;
}

}  // namespace valdara
