#pragma once

#include <optional>

#include "core/game.h"

namespace valdara {

// Which window is up and which responds. Every rule starts by asking whether its control can
// be used at all, so a click on a hidden or disabled window can never do what a player could not.

bool isUsable(const Game& game, Window window);

// A victory or resignation window is up: the game is over, only their buttons remain.
bool isEndingUp(const Game& game);

// The highest stacking order a window takes. Past it the orders are numbered again from 1, in
// the order they stand, so that no number of windows opened ever overflows it.
inline constexpr int kHighestOrder = 1'000'000;

// Shows a window on top of every other: windows that one click brings up stack in the order the
// rules showed them.
void showWindow(Game& game, Window window);

// The window a child window belongs to and stays over: the government window for the improvement
// window, the main window for every other child; none for the start dialog and the main window.
std::optional<Window> ownerOf(Window window);

// Child windows are quasi-modal: opening one shows it and disables its parent (the main window,
// or the government window for the improvement window).
void openChild(Game& game, Window child, Window parent = Window::Main);

// Closing hides the child and enables its parent again. The main window stays disabled while an
// ending window is up: once the game is over nothing brings it back.
void closeChild(Game& game, Window child, Window parent = Window::Main);

// Enables the main window unless the game has ended.
void enableMain(Game& game);

}  // namespace valdara
