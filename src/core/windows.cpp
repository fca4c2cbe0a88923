#include "core/windows.h"

namespace valdara {

bool isUsable(const Game& game, Window window) {
  const WindowState& w = game.window(window);
  return !game.quit && w.shown && w.enabled;
}

bool isEndingUp(const Game& game) {
  return game.window(Window::Victory).shown || game.window(Window::Resignation).shown;
}

void openChild(Game& game, Window child, Window parent) {
  game.window(child).shown = true;
  game.window(parent).enabled = false;
}

void closeChild(Game& game, Window child, Window parent) {
  game.window(child).shown = false;
  if (parent == Window::Main)
    enableMain(game);
  else
    game.window(parent).enabled = true;
}

void enableMain(Game& game) {
  if (!isEndingUp(game)) game.window(Window::Main).enabled = true;
}

}  // namespace valdara
