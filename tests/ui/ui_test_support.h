#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QStandardPaths>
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

// Warnings that tests of thousands of events would print thousands of times: the offscreen
// platform cannot raise a window or let an open menu grab the keyboard, and a disabled control
// does not take a click or key sent to it. Every other message still reaches the test log.
inline QtMessageHandler otherMessages = nullptr;
inline void dropExpectedWarnings(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
  if (message == QLatin1String("This plugin does not support raise()") ||
      message == QLatin1String("This plugin does not support grabbing the keyboard") ||
      message.endsWith(QLatin1String("not accepted by receiving widget")))
    return;
  otherMessages(type, context, message);
}
inline void quietenExpectedWarnings() {
  otherMessages = qInstallMessageHandler(dropExpectedWarnings);
}

// Keys reach only the window that holds the keyboard. The offscreen platform hands it to a window
// the moment the window asks; a desktop's window manager may take its time or refuse, and a test
// of keys would then fail for no fault of the game. Tests of keys and of window activation run
// on the offscreen platform only, and say so elsewhere.
inline bool keyboardFollowsActivation() {
  return QGuiApplication::platformName() == QLatin1String("offscreen");
}
#define VALDARA_SKIP_UNLESS_KEYBOARD_FOLLOWS_ACTIVATION()                                     \
  do {                                                                                         \
    if (!::valdara::test::keyboardFollowsActivation())                                         \
      QSKIP("keys and window activation are tested on the offscreen platform only, where a "   \
            "window holds the keyboard as soon as it asks");                                   \
  } while (false)

// Whether the window has the keyboard, waiting for the window system to hand it over. A child
// window counts as active to Qt while the window it is transient for is, so waiting for it to be
// active is not enough: the application's active window must be it.
inline bool holdsKeyboard(const QWidget* window) {
  return window && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The texts were fitted to Liberation Sans. With another font the tests of fit would fail, or
// pass, for a reason that is no fault of the game: a test that measures texts first makes sure
// that the font is the one we install. Empty when it is; otherwise the reason.
inline QString designFontProblem() {
  const QString family = QFontInfo(ui::designFont(ui::kDialogFont)).family();
  if (family == QLatin1String("Liberation Sans")) return {};
  if (family.isEmpty())
    return QStringLiteral("the \"%1\" platform has no fonts: run the tests offscreen")
        .arg(QGuiApplication::platformName());
  return QStringLiteral("the design font resolves to \"%1\", not \"Liberation Sans\": install "
                        "fonts-liberation (scripts/setup does)")
      .arg(family);
}
#define VALDARA_REQUIRE_DESIGN_FONT()                                                          \
  do {                                                                                         \
    const QString problem = ::valdara::test::designFontProblem();                              \
    QVERIFY2(problem.isEmpty(), qPrintable(problem));                                          \
  } while (false)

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

// The whole program with its windows, offscreen, and the end of the program caught. It plays
// with the queued dice unless given others.
struct Program {
  QueuedDice dice;
  bool ended = false;
  std::unique_ptr<ui::Controller> controller;

  explicit Program(Dice* otherDice = nullptr) {
    // A language chosen in a menu by a test goes to Qt's folder for tests, never the player's.
    QStandardPaths::setTestModeEnabled(true);
    ui::installDesignFonts();
    Dice& played = otherDice ? *otherDice : dice;
    controller = std::make_unique<ui::Controller>(played, [this] { ended = true; });
    controller->refresh();
  }

  Session& game() { return controller->gameToSetUp(); }

  // Every scripted roll was thrown, and no other: a test that scripts dice ends by asking this.
  bool diceSpent() const { return dice.empty() && !dice.unexpected; }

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

  // Three lands won and the last month of 2009: the next button turn summons the player to the
  // UN and then ends the game by resignation.
  void readyForTheUnAndTheResignation() {
    game().state.conquests = 3;
    game().state.month = 11;
    game().state.year = 2009;
    dice.push(10, 5);
    dice.push(20, 2);
  }

  // A button turn at the end of 2009 with the score far past victory: it shows the victory
  // window and then the resignation window of the year 2010.
  void winAndLoseInOneTurn() {
    game().state.points = 5000;
    game().state.month = 11;
    game().state.year = 2009;
    dice.push(10, 5);
    dice.push(20, 2);
    click(Window::Main, "Command3");
  }
};

}  // namespace valdara::test
