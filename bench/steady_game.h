#pragma once

#include "core/dice.h"
#include "core/game.h"

namespace valdara::bench {

// Dice that never bring an event or anarchy, so every measured turn does the same work.
struct QuietDice final : Dice {
  int roll(int faces) override { return faces; }
};

// Winds the calendar and the score back before the game could end, so a benchmark can end turn
// after turn and every one of them is a whole turn, never the no-op of a finished game.
inline void keepGoing(Game& game) {
  GameState& s = game.state;
  if (s.year >= 2008) s.year = 2001;
  if (s.points < 100) s.points = 900;
}

}  // namespace valdara::bench
