#pragma once

#include <array>

#include "ui/gamewindow.h"

class QLabel;
class QPushButton;

namespace valdara::ui {

// The hub of the game: the map with the war buttons and the government's logo, the three large
// buttons, the status panel, the summary text and the menus.
class MainWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Controller& controller);
  void sync(const Game& game) override;
  // The summary text: it tells what just happened, and a key pressed there changes nothing.
  QWidget* harmlessFocus() const override;

 private:
  void buildMenus();
  void buildLanguageMenu(QMenu* help);
  void buildMap();
  void buildStatusPanel();
  // The points label explains the last turn; rebuilt only when a turn was added or replaced.
  void syncBreakdown(const History& history);

  std::array<QPushButton*, kFrontCount> warButtons_{};
  std::array<QLabel*, kFormCount> logos_{};
  QLabel* news_ = nullptr;
  QLabel* month_ = nullptr;
  QLabel* year_ = nullptr;
  QLabel* points_ = nullptr;
  QLabel* government_ = nullptr;
  QLabel* opposition_ = nullptr;
  QLabel* approval_ = nullptr;
  QLabel* troops_ = nullptr;
  QLabel* stability_ = nullptr;
  QLabel* eventRoll_ = nullptr;
  QLabel* anarchyRoll_ = nullptr;
  QLabel* conquests_ = nullptr;
  QLabel* unsaved_ = nullptr;  // beside the menus while the autosave fails
  std::size_t explainedTurns_ = 0;
  TurnRecord explainedTurn_;
};

}  // namespace valdara::ui
