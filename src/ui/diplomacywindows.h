#pragma once

#include <array>

#include "ui/gamewindow.h"

class QAbstractButton;
class QLabel;

namespace valdara::ui {

class TreatyBoxButton;

// The way into diplomacy: eight flags to click and "OK" to go back to the map.
class ChooserWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit ChooserWindow(Controller& controller);
  void sync(const Game& game) override;

 private:
  std::array<QAbstractButton*, kCountryCount> flags_{};
};

// One partner's window: who they are, how much they like us, the treaty ladder and their answer.
class CountryWindow : public GameWindow {
  Q_OBJECT
 public:
  CountryWindow(Controller& controller, Country country);
  void sync(const Game& game) override;

 private:
  Country country_;
  QLabel* attitude_ = nullptr;
  QLabel* reply_ = nullptr;
  QLabel* mood_ = nullptr;
  std::array<TreatyBoxButton*, kRungCount> boxes_{};
};

}  // namespace valdara::ui
