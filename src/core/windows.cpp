/*
 * Tracks each window's shown, enabled and stacking-order state in the game record. showWindow
 * gives a window the next order above all others, renumbering once orders reach kHighestOrder.
 * openChild and closeChild pair a child with the parent they disable and enable again, and the
 * main window's return goes through enableMain, so an ending keeps it disabled.
 */
#include "core/windows.h"

#include <algorithm>
#include <array>

namespace valdara {

bool isUsable(const Game& game, Window window) {
  const WindowState& w = game.window(window);
  // Once the game has quit, no window is usable.
  return !game.quit && w.shown && w.enabled;
}

bool isEndingUp(const Game& game) {
  return game.window(Window::Victory).shown || game.window(Window::Resignation).shown;
}

namespace {

// The same order with the numbers 1, 2, 3...; windows never shown keep 0.
void numberOrdersAgain(Game& game) {
  std::array<WindowState*, kWindowCount> byOrder;
  for (std::size_t i = 0; i < byOrder.size(); ++i) byOrder[i] = &game.windows[i];
  // Stable, so windows with equal orders keep their array order. Windows never shown sit at 0,
  // sort first and are skipped: orders 0, 5, 1000000, 3 become 0, 2, 3, 1.
  std::stable_sort(byOrder.begin(), byOrder.end(),
                   [](const WindowState* a, const WindowState* b) { return a->order < b->order; });
  int next = 1;
  for (WindowState* w : byOrder)
    if (w->order > 0) w->order = next++;
}

int topOrder(const Game& game) {
  int top = 0;
  for (const WindowState& w : game.windows) top = std::max(top, w.order);
  return top;
}

}  // namespace

void showWindow(Game& game, Window window) {
  if (topOrder(game) >= kHighestOrder) numberOrdersAgain(game);
  const int top = topOrder(game);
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
