#pragma once

#include <functional>

namespace valdara {
struct Dice;
}

namespace valdara::ui {

class Controller;

// The whole program: the application, the design's fonts, the real dice and the start dialog,
// then Qt's event loop until the game ends. main() is this one call. The start-up benchmark
// calls it too and watches the running game through `started`, so what it times is exactly
// what a player starts. Tests that run the game in a process of its own hand it scripted dice;
// the game has real ones.
int runGame(int& argc, char* argv[], const std::function<void(Controller&)>& started = {},
            Dice* scripted = nullptr);

}  // namespace valdara::ui
