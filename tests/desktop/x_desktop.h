#pragma once

// Real input and the window manager's view of our windows, through the X server's own tools
// (xdotool and xprop). A tool that cannot be run ends the test at once: a click that was never
// sent must not pass for a click that changed nothing.
#include <QGuiApplication>
#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <QTest>

#include <cstring>
#include <functional>

#include "core/windows.h"
#include "../ui/ui_test_support.h"

namespace valdara::test {

// Runs an X tool and returns what it printed. The game goes on handling its events meanwhile, as
// it would while a player clicks: a double-click is heard click by click.
inline QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  const bool ended = process.waitForStarted(5000) &&
                     QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 5000);
  if (!ended || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    qFatal("%s %s did not run: %s %s", qPrintable(program), qPrintable(arguments.join(' ')),
           qPrintable(process.errorString()), process.readAllStandardError().constData());
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The numbers of a window property as xprop prints them ("NAME(TYPE) = 1, 2, 3" or
// "... # 0x1, 0x2"); empty when it is not set.
inline QList<qulonglong> propertyNumbers(const QString& line) {
  const qsizetype start = std::max(line.indexOf('='), line.indexOf('#'));
  QList<qulonglong> numbers;
  if (start < 0) return numbers;
  for (const QString& word : line.mid(start + 1).split(',', Qt::SkipEmptyParts))
    numbers << word.trimmed().toULongLong(nullptr, 0);
  return numbers;
}

inline QString windowProperty(WId window, const char* name) {
  return run("xprop", {"-id", QString::number(window), name});
}

// The frame the window manager puts round a window; none before it has framed it.
inline QMargins frameExtents(WId window) {
  const QList<qulonglong> extents =  // left, right, top, bottom
      propertyNumbers(windowProperty(window, "_NET_FRAME_EXTENTS"));
  if (extents.size() != 4) return {};
  return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

// A window's client area as the X server has it, in the screen's own pixels: where the window
// manager put it, whatever Qt was last told.
inline QRect clientOnScreen(WId window) {
  const QString info = run("xwininfo", {"-id", QString::number(window)});
  const auto field = [&info](const char* name) {
    const qsizetype at = info.indexOf(QLatin1String(name));
    return at < 0 ? 0 : info.mid(at + qsizetype(std::strlen(name))).section('\n', 0, 0).trimmed().toInt();
  };
  return QRect(field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"),
               field("Height:"));
}

// Its frame, as the window manager says it is.
inline QRect frameOnScreen(WId window) {
  return clientOnScreen(window).marginsAdded(frameExtents(window));
}

// The area the window manager leaves to windows beside its panels, in the screen's own pixels.
inline QRect workArea() {
  const QList<qulonglong> area = propertyNumbers(run("xprop", {"-root", "_NET_WORKAREA"}));
  if (area.size() < 4) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QRect(QPoint(0, 0), screen->size() * screen->devicePixelRatio());
  }
  return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

// Minimised, as the window manager has it: Qt counts a window minimised as soon as it asked.
inline bool minimisedOnScreen(WId window) {
  return windowProperty(window, "WM_STATE").contains("Iconic");
}

// Our windows as the window manager stacks them, bottom first.
inline QList<WId> stacking() {
  QList<WId> ids;
  for (qulonglong id : propertyNumbers(run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"})))
    ids << WId(id);
  return ids;
}

inline bool isAbove(const QWidget* upper, const QWidget* lower) {
  const QList<WId> ids = stacking();
  const qsizetype up = ids.indexOf(upper->winId());
  const qsizetype down = ids.indexOf(lower->winId());
  return up >= 0 && down >= 0 && up > down;
}

// The topmost of our windows that are shown.
inline bool isTopmost(const Program& p, const QWidget* window) {
  const QList<WId> ids = stacking();
  for (qsizetype i = ids.size() - 1; i >= 0; --i)
    for (Window w : kWindows) {
      const QWidget* ours = p.window(w);
      if (ours && ours->isVisible() && ours->winId() == ids[i]) return ours == window;
    }
  return false;
}

// The window that has the X server's keyboard: where a key typed now goes.
inline WId keyboardOfTheXServer() {
  // As the X server has it (-f): without it xdotool fails where no window has the keyboard.
  return run("xdotool", {"getwindowfocus", "-f"}).trimmed().toULongLong();
}

// Where the keys typed now would go, as the X server and as Qt see it: for a failure's message.
inline QString keyboardReport() {
  const WId focus = keyboardOfTheXServer();
  QString xFocus = QString::number(focus, 16);
  if (focus > 1)
    xFocus += " (" + run("xprop", {"-id", QString::number(focus), "WM_CLASS", "WM_NAME"}).simplified() +
              ")";
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->internalWinId() == focus) xFocus = w->objectName();
  const QWidget* active = QApplication::activeWindow();
  return QString("the X server's keyboard is with %1, Qt's with %2")
      .arg(xFocus, active ? active->objectName() : QString("none"));
}

// The pointer to the screen's top left corner, off our windows: resting on a control, it brings
// up the control's tip over whatever the test would compare on the screen.
inline void pointerAway() { run("xdotool", {"mousemove", "0", "0"}); }

// A real click through the X server, at a point of the screen.
inline void clickAt(QPoint global) {
  run("xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y()), "click",
                  "1"});
  QTest::qWait(150);
}

// The window manager answers in its own time: wait for what it should have done.
inline bool settles(const std::function<bool()>& done) { return QTest::qWaitFor(done, 3000); }

// A real key through the X server, once the keyboard is where Qt has it, for the X server and
// for the window manager (_NET_ACTIVE_WINDOW): a window manager hands the keyboard around in its
// own time, and a key typed before it is done goes elsewhere (xfwm4), or is lost.
inline void pressKey(const QString& key) {
  settles([] {
    const QWidget* active = QApplication::activeWindow();
    if (!active || active->internalWinId() != keyboardOfTheXServer()) return false;
    const QList<qulonglong> managed = propertyNumbers(run("xprop", {"-root", "_NET_ACTIVE_WINDOW"}));
    return !managed.isEmpty() && managed.first() == active->internalWinId();
  });
  run("xdotool", {"key", key});
  QTest::qWait(150);
}

// Counts the mouse presses that the X server sends to a window, whether or not the game then
// lets them act: each reaches the window's own QWindow before any control or filter of the game.
class PressCounter : public QObject {
 public:
  explicit PressCounter(const QWidget* window) { window->windowHandle()->installEventFilter(this); }
  int presses = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    return false;
  }
};

}  // namespace valdara::test
