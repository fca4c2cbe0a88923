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

namespace {

constexpr Window kEndingWindows[] = {Window::Victory, Window::Resignation};

// Once the game is over, the history is the one thing left to look at: it opens over the ending
// windows while they are all that is up, and they wait beneath it.
bool onlyEndingsAreUp(const Game& game) {
  if (!isEndingUp(game)) return false;
  for (int i = 0; i < kWindowCount; ++i) {
    const Window w = static_cast<Window>(i + 1);
    const WindowState& state = game.window(w);
    const bool ending = w == Window::Victory || w == Window::Resignation;
    if (state.shown && w != Window::Main && (!ending || !state.enabled)) return false;
  }
  return !game.quit;
}

}  // namespace

bool openHistory(Game& game) {
  if (isUsable(game, Window::Main)) {
    openChild(game, Window::History);
    return true;
  }
  if (!onlyEndingsAreUp(game)) return false;
  showWindow(game, Window::History);
  for (Window w : kEndingWindows)
    if (game.window(w).shown) game.window(w).enabled = false;
  return true;
}

bool closeHistory(Game& game) {
  if (!isUsable(game, Window::History)) return false;
  closeChild(game, Window::History);
  for (Window w : kEndingWindows)
    if (game.window(w).shown) game.window(w).enabled = true;
  return true;
}

}  // namespace valdara
