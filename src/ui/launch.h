#pragma once

#include <functional>

namespace valdara::ui {

class Controller;

// The whole program: the application, the design's fonts, the real dice and the start dialog,
// then Qt's event loop until the game ends. main() is this one call. The start-up benchmark
// calls it too and watches the running game through `started`, so what it times is exactly
// what a player starts.
int runGame(int& argc, char* argv[], const std::function<void(Controller&)>& started = {});

}  // namespace valdara::ui
