#include "core/windows.h"

#include <algorithm>

namespace valdara {

bool isUsable(const Game& game, Window window) {
  const WindowState& w = game.window(window);
  return !game.quit && w.shown && w.enabled;
}

bool isEndingUp(const Game& game) {
  return game.window(Window::Victory).shown || game.window(Window::Resignation).shown;
}

void showWindow(Game& game, Window window) {
  int top = 0;
  for (const WindowState& w : game.windows) top = std::max(top, w.order);
  game.window(window).shown = true;
  game.window(window).order = top + 1;
}

std::optional<Window> ownerOf(Window window) {
  switch (window) {
    case Window::Start:
    case Window::Main:
      return std::nullopt;
    case Window::Improvement:
      return Window::Government;
    default:
      return Window::Main;
  }
}

void openChild(Game& game, Window child, Window parent) {
  showWindow(game, child);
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
