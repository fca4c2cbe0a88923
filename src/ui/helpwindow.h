#pragma once

#include "ui/gamewindow.h"

namespace valdara::ui {

// Four sections on how to play; its texts never change.
class HelpWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit HelpWindow(Controller& controller);
  void sync(const Game&) override {}
};

}  // namespace valdara::ui
