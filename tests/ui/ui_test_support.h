#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <deque>
#include <memory>
#include <utility>

#include "core/game.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/gamewindow.h"

namespace valdara::test {

// Dice that give scripted rolls in order; an unexpected roll is remembered for the test to see.
class QueuedDice final : public Dice {
 public:
  void push(int faces, int face) { rolls_.push_back({faces, face}); }
  bool unexpected = false;
  bool empty() const { return rolls_.empty(); }
  int roll(int faces) override {
    if (rolls_.empty() || rolls_.front().first != faces) {
      unexpected = true;
      return 1;
    }
    const int face = rolls_.front().second;
    rolls_.pop_front();
    return face;
  }

 private:
  std::deque<std::pair<int, int>> rolls_;
};

// The whole program with its windows, offscreen, and the end of the program caught.
struct Program {
  QueuedDice dice;
  bool ended = false;
  std::unique_ptr<ui::Controller> controller;

  Program() {
    ui::installDesignFonts();
    controller = std::make_unique<ui::Controller>(dice, [this] { ended = true; });
    controller->refresh();
  }

  Game& game() { return controller->game(); }

  ui::GameWindow* window(Window id) const { return controller->existing(id); }

  // A control of a window by its object name; nullptr when the window was never shown.
  template <class T = QWidget>
  T* control(Window id, const char* name) const {
    ui::GameWindow* w = window(id);
    return w ? w->findChild<T*>(name) : nullptr;
  }

  bool visible(Window id) const {
    ui::GameWindow* w = window(id);
    return w && w->isVisible();
  }

  QString text(Window id, const char* label) const {
    auto* l = control<QLabel>(id, label);
    return l ? l->text() : QString();
  }

  void click(Window id, const char* button) {
    auto* b = control<QAbstractButton>(id, button);
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
  }

  void key(Window id, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ui::GameWindow* w = window(id);
    QVERIFY(w);
    QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
  }

  // Start dialog answered with the default name: the main window is up.
  void start() { click(Window::Start, "Command1"); }
};

}  // namespace valdara::test
