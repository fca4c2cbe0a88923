#pragma once

// What the soak test plays: every control of every window as an action with its arguments, and
// a player who clicks them at random, mostly on the windows that are up.

#include <string>
#include <vector>

#include "../seeded_dice.h"
#include "core/game.h"

namespace valdara::test {

// One act for each rule a click can start.
enum class Act {
  SetName, StartGame, CancelStart,
  EndTurn, OpenGovernment, OpenDiplomacy, OpenHelp, OpenAbout, OpenBattle, ExitGame,
  CloseMainWindow,
  CloseHelp, CloseAbout,
  OpenHistory, CloseHistory,
  PickGovernment, AcceptGovernment, CloseGovernment, OpenImprovement,
  ChooseImprovement, ConfirmImprovement,
  CloseChooser, VisitCountry,
  ClickTreatyBox, LeaveCountry,
  BattleStep, AcceptSummons,
  QuitFromEnding,
};

struct Action {
  Act act;
  int arg = 0;   // turn kind, form, improvement code, country, front or window, as the act takes
  int rung = 0;  // the box of a treaty click
  std::string name;  // the typed name

  bool operator==(const Action&) const = default;
};

// Runs the action's rule; false when its control could not be used.
bool perform(Game& game, const Action& action);
// "clickTreatyBox(Usa, Union)": enough to read a failing game back.
std::string describe(const Action& action);
// The acts that end the program.
bool leaves(Act act);

// Every control of a window, each argument spelled out: what a player could try there.
std::vector<Action> controlsOn(Window window);

// A player drawing every choice from its own dice, so a game replays from its seed.
class Player {
 public:
  explicit Player(SeededDice& choices) : choices_(choices) {}

  // Three clicks in four on a window that is up (the one that responds more often than the
  // others), by how often a player uses each control there; the fourth anywhere at all, on
  // windows that are hidden and controls that are disabled. Leaving the game is rare.
  Action next(const Game& game);
  // Any control of any window with any argument.
  Action anything();

 private:
  Action played(const Game& game);
  std::string name();

  SeededDice& choices_;
};

}  // namespace valdara::test
