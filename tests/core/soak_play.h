#pragma once

// What the soak test plays: the moves of the command table, and a player who makes them at
// random, mostly on the windows that are up.

#include <string>

#include "../seeded_dice.h"
#include "core/game.h"
#include "play/commands.h"

namespace valdara::test {

// A player drawing every choice from its own dice, so a game replays from its seed.
class Player {
 public:
  explicit Player(SeededDice& choices) : choices_(choices) {}

  // Three moves in four on a window that is up (the one that responds more often than the
  // others), by how often a player uses each control there; the fourth anywhere at all, on
  // windows that are hidden and controls that are disabled, with arguments past the ends. Leaving
  // the game is rare.
  Move next(const Game& game);
  // Any command with any argument.
  Move anything();

 private:
  Move played(const Game& game);
  std::string name();

  SeededDice& choices_;
};

}  // namespace valdara::test
