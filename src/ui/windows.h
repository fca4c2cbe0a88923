#pragma once

#include <memory>

#include "core/game.h"

namespace valdara::ui {

class Controller;
class GameWindow;

// Builds the window with the given id, with its design values.
std::unique_ptr<GameWindow> createWindow(Window id, Controller& controller);

}  // namespace valdara::ui
