#pragma once

#include "core/game.h"
#include "seeded_dice.h"

namespace valdara::test {

// Starting values that bring the rare states of a game within a thousand clicks of random play:
// a rich treasury, friendly neighbours, a strong army, the last years, high approval, an empty
// treasury. Each comes or not by the dice, so a game still replays from its seed.
inline void boostStart(Game& game, SeededDice& choices) {
  GameState& s = game.state;
  GovernmentProfile& g = game.government;
  if (choices.oneIn(2)) s.points = 199 + choices.roll(790);
  if (choices.oneIn(4)) {
    for (CountryState& c : game.countries) c.attitude += choices.roll(160);
    g.diplomacyRating = 1 + choices.roll(5);
  }
  if (choices.oneIn(4)) s.troops = g.militaryRating = 2 + choices.roll(8);
  if (choices.oneIn(6)) {
    s.year = 2007 + choices.roll(2);
    s.month = choices.roll(11);
  }
  if (choices.oneIn(5)) s.approval = 139 + choices.roll(260);
  if (choices.oneIn(8)) s.points = choices.roll(30);
  // The boosted score is where this game's history starts, and the boosted game its journal.
  game.history.startPoints = s.points;
  beginJournalHere(game);
}

}  // namespace valdara::test
