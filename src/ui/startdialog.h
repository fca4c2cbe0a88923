#pragma once

#include "ui/gamewindow.h"

class QLineEdit;

namespace valdara::ui {

// Asks for the player's name, then starts the game or ends the program.
class StartDialog : public GameWindow {
  Q_OBJECT
 public:
  explicit StartDialog(Controller& controller);
  void sync(const Game& game) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* name_;
};

}  // namespace valdara::ui
