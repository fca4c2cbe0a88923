#pragma once

#include "ui/gamewindow.h"

class QLabel;

namespace valdara::ui {

// "ВОЙНА": our flag against the neighbour's, the two army counters and "В бой!". One layout
// for the three fronts; where they differ comes from the table of fronts.
class BattleWindow : public GameWindow {
  Q_OBJECT
 public:
  BattleWindow(Controller& controller, Front front);
  void sync(const Game& game) override;

 private:
  Front front_;
  QLabel* ourArmies_;
  QLabel* enemyArmies_;
  QLabel* ourRoll_;
  QLabel* enemyRoll_;
};

// The summons before the UN: the statements of Russia and the USA, and "ОК" to accept the
// verdict. Its texts never change.
class UnWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit UnWindow(Controller& controller);
  void sync(const Game&) override {}
};

}  // namespace valdara::ui
