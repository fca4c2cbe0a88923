#pragma once

#include "ui/gamewindow.h"

class QLabel;

namespace valdara::ui {

// "Примите поздравления от ООН!": the player has won; the button ends the program.
class VictoryWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit VictoryWindow(Controller& controller);
  void sync(const Game& game) override;

 private:
  QLabel* greeting_;  // read with the whole sentence after it, the name in it
  QLabel* name_;
  QLabel* won_;
};

// The player has lost: name, years held, and the button that ends the program.
class ResignationWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit ResignationWindow(Controller& controller);
  void sync(const Game& game) override;

 private:
  QLabel* name_;
  QLabel* held_;  // read as the whole sentence, name and years in it
  QLabel* years_;
  QLabel* word_;
};

}  // namespace valdara::ui
