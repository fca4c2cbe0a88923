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
// A new calendar starts a new history and a new journal, as a new game would, so they stay the
// size of a game's and their growth is measured with the turns.
inline void keepGoing(Game& game) {
  GameState& s = game.state;
  if (s.year >= 2008) {
    s.year = 2001;
    game.history = History{.startPoints = s.points};
    game.journal.entries.clear();
    game.journal.rolls.clear();
  }
  if (s.points < 100) s.points = 900;
}

}  // namespace valdara::bench
