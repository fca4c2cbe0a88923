#pragma once

#include <array>

#include "ui/gamewindow.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace valdara::ui {

class PictureButton;

// Form3: the profile of the government in force, the scale of ratings, the four forms to pick
// from, accept and improve; its menu "File" closes it without accepting (F3).
class GovernmentWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit GovernmentWindow(Controller& controller);
  void sync(const Game& game) override;

 private:
  void buildProfile();
  void buildScale();
  void buildButtons();
  void buildMenu();

  QLabel* selected_ = nullptr;
  // pointsPerTurn, then the five ratings, in the order of the window's rows.
  std::array<QLabel*, 6> numbers_{};
  std::array<PictureButton*, kFormCount> forms_{};
  PictureButton* accept_ = nullptr;
  PictureButton* improve_ = nullptr;
};

// Form14: which rating to raise by 1; "ОК" is its only way out.
class ImprovementWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit ImprovementWindow(Controller& controller);
  void sync(const Game& game) override;

  static constexpr int kOptionCount = 5;

 private:
  QButtonGroup* group_ = nullptr;
  std::array<QRadioButton*, kOptionCount> options_{};
  QLabel* choice_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace valdara::ui
