#pragma once

#include "ui/gamewindow.h"

namespace valdara::ui {

// Product name, credits and contacts; its texts never change.
class AboutWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit AboutWindow(Controller& controller);
  void sync(const Game&) override {}
};

}  // namespace valdara::ui
