// The windows on a real desktop: an X server with a window manager that stacks, focuses and
// minimises windows its own way, and real clicks and keys sent through the X server. Run by
// scripts/test-desktop, which starts Xvfb and openbox; it needs xdotool and xprop.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/shell.h"
#include "core/windows.h"
#include "../ui/ui_test_support.h"

namespace valdara::test {
namespace {

// Runs an X tool and returns what it printed.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(5000)) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Our windows as the window manager stacks them, bottom first.
QList<WId> stacking() {
  const QString line = run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
  QList<WId> ids;
  for (const QString& word : line.section('#', 1).split(',', Qt::SkipEmptyParts))
    ids << word.trimmed().toULong(nullptr, 16);
  return ids;
}

bool isAbove(const QWidget* upper, const QWidget* lower) {
  const QList<WId> ids = stacking();
  const qsizetype up = ids.indexOf(upper->winId());
  const qsizetype down = ids.indexOf(lower->winId());
  return up >= 0 && down >= 0 && up > down;
}

// The topmost of our windows that are shown.
bool isTopmost(const Program& p, const QWidget* window) {
  const QList<WId> ids = stacking();
  for (qsizetype i = ids.size() - 1; i >= 0; --i)
    for (int w = 1; w <= kWindowCount; ++w) {
      const QWidget* ours = p.window(static_cast<Window>(w));
      if (ours && ours->isVisible() && ours->winId() == ids[i]) return ours == window;
    }
  return false;
}

// A real click through the X server, at a point of the screen.
void clickAt(QPoint global) {
  run("xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y()), "click",
                  "1"});
  QTest::qWait(150);
}

void pressKey(const QString& key) {
  run("xdotool", {"key", key});
  QTest::qWait(150);
}

// The window manager answers in its own time: wait for what it should have done.
bool settles(const std::function<bool()>& done) { return QTest::qWaitFor(done, 3000); }

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void startDialogAndMainWindowOpenWhereTheyShould();
  void aLanguageSwitchLeavesTheMainWindowWhereItWas();
  void noClickBuriesAChildWindow_data();
  void noClickBuriesAChildWindow();
  void minimisingTheMainWindowTakesItsChildAlong();
  void shortcutsWorkUnderTheWindowManager();
  void theKeyboardGoesBackToTheGovernmentWindowAfterAnImprovement();
  void aWindowOpenedAgainIsDrawnWhole();
};

void WindowManagerTest::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    QSKIP("needs an X server with a window manager: run scripts/test-desktop");
  if (run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).indexOf('#') < 0)
    QSKIP("no window manager is running: run scripts/test-desktop");
  quietenExpectedWarnings();
}

void WindowManagerTest::startDialogAndMainWindowOpenWhereTheyShould() {
  Program p;
  QWidget* start = p.window(Window::Start);
  QVERIFY(QTest::qWaitForWindowExposed(start));
  const QRect screen = start->screen()->availableGeometry();
  QVERIFY(settles([&] { return screen.contains(start->frameGeometry()); }));
  p.start();
  ui::GameWindow* main = p.window(Window::Main);
  QVERIFY(QTest::qWaitForWindowExposed(main));
  // The client area inside the frame starts 405 twips from the left and 615 from the top.
  QVERIFY(settles([&] { return main->mapToGlobal(QPoint(0, 0)) == QPoint(27, 41); }));
  QVERIFY(screen.contains(main->frameGeometry()));
}

// The menu makes the main window anew in the other language; each time its frame stays where the
// window manager had put it, the title bar on the screen, and twice over.
void WindowManagerTest::aLanguageSwitchLeavesTheMainWindowWhereItWas() {
  Program p;
  p.start();
  QVERIFY(QTest::qWaitForWindowExposed(p.window(Window::Main)));
  QVERIFY(settles([&] { return p.window(Window::Main)->mapToGlobal(QPoint(0, 0)) == QPoint(27, 41); }));
  const QRect frame = p.window(Window::Main)->frameGeometry();
  QVERIFY2(frame.top() < 41 && frame.top() >= 0, "the window manager framed the window");
  for (const char* code : {"en", "ru"}) {
    const QWidget* before = p.window(Window::Main);
    before->findChild<QAction*>(QStringLiteral("language_") + code)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::GameWindow* main = p.window(Window::Main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY2(settles([&] { return main->frameGeometry() == frame; }), code);
    QCOMPARE(main->mapToGlobal(QPoint(0, 0)), QPoint(27, 41));
  }
  // The choice went to Qt's folder for tests; the next test starts with none.
  QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                "/valdara/valdara.conf");
}

void WindowManagerTest::noClickBuriesAChildWindow_data() {
  QTest::addColumn<int>("window");
  for (int w = 3; w <= kWindowCount; ++w)
    QTest::newRow(qPrintable(QString("Form%1").arg(w))) << w;
}

// Each child window is opened over the main window (the improvement window over the government
// window), and the player clicks every window beneath it: it stays on top, where it was.
void WindowManagerTest::noClickBuriesAChildWindow() {
  QFETCH(int, window);
  const Window child = static_cast<Window>(window);
  Program p;
  p.start();
  QVERIFY(QTest::qWaitForWindowExposed(p.window(Window::Main)));
  if (child == Window::Improvement) openChild(p.game(), Window::Government);
  openChild(p.game(), child, ownerOf(child).value_or(Window::Main));
  p.controller->refresh();
  ui::GameWindow* up = p.window(child);
  QVERIFY(QTest::qWaitForWindowExposed(up));
  QVERIFY(settles([&] { return isTopmost(p, up); }));
  const QRect place = up->frameGeometry();
  QVERIFY2(up->screen()->availableGeometry().contains(place), "inside the screen");

  QList<ui::GameWindow*> beneath = {p.window(Window::Main)};
  if (child == Window::Improvement) beneath << p.window(Window::Government);
  for (ui::GameWindow* below : beneath) {
    QVERIFY(isAbove(up, below));
    // A point of the window beneath that the child does not cover.
    const QRect client(below->client()->mapToGlobal(QPoint(0, 0)), below->client()->size());
    QPoint point = client.topLeft() + QPoint(4, 4);
    if (place.contains(point)) point = client.bottomRight() - QPoint(4, 4);
    QVERIFY2(!place.contains(point), "the window beneath shows beside the child");
    clickAt(point);
    QVERIFY2(settles([&] { return isTopmost(p, up); }), "a click on the window beneath");
    QVERIFY2(settles([&] { return QApplication::activeWindow() == up; }),
             "the keyboard stays with the window that can be used");
    QCOMPARE(up->frameGeometry(), place);
    QVERIFY(up->isVisible());
  }
}

// The child follows the main window into the task bar and back.
void WindowManagerTest::minimisingTheMainWindowTakesItsChildAlong() {
  Program p;
  p.start();
  ui::GameWindow* main = p.window(Window::Main);
  QVERIFY(QTest::qWaitForWindowExposed(main));
  openChild(p.game(), Window::Help);
  p.controller->refresh();
  ui::GameWindow* help = p.window(Window::Help);
  QVERIFY(QTest::qWaitForWindowExposed(help));
  run("xdotool", {"windowminimize", QString::number(main->winId())});
  QVERIFY2(settles([&] { return !help->isVisible() || help->windowState() & Qt::WindowMinimized ||
                                !QTest::qWaitForWindowExposed(help->windowHandle(), 50); }),
           "the help window stays behind alone");
  run("xdotool", {"windowactivate", QString::number(main->winId())});
  QVERIFY(settles([&] { return isTopmost(p, help); }));
}

// The keys of the main window reach it however the window manager hands focus around.
void WindowManagerTest::shortcutsWorkUnderTheWindowManager() {
  Program p;
  p.dice.push(10, 5);  // a quiet month: no event
  p.dice.push(20, 2);  // and no anarchy
  QWidget* start = p.window(Window::Start);
  QVERIFY(QTest::qWaitForWindowExposed(start));
  QVERIFY(settles([&] { return QApplication::activeWindow() == start; }));
  pressKey("Return");  // the name box has the keyboard: Enter does nothing there
  QVERIFY(start->isVisible());
  p.start();
  QWidget* main = p.window(Window::Main);
  QVERIFY(settles([&] { return QApplication::activeWindow() == main; }));
  const struct {
    const char* key;
    Window opens;
    const char* closer;  // a button, or the window's own key
  } keys[] = {{"F1", Window::Help, "Command1"},
              {"F2", Window::About, "Command1"},
              {"F6", Window::Chooser, "Command1"},
              {"F7", Window::Government, "F3"}};
  for (const auto& k : keys) {
    pressKey(k.key);
    QVERIFY2(settles([&] { return p.visible(k.opens); }), k.key);
    QVERIFY(settles([&] { return QApplication::activeWindow() == p.window(k.opens); }));
    if (k.closer[0] == 'F')
      pressKey(k.closer);
    else
      p.click(k.opens, k.closer);
    QVERIFY2(settles([&] { return !p.visible(k.opens); }), k.closer);
    QVERIFY(settles([&] { return QApplication::activeWindow() == main; }));
  }
  // Ctrl+S and Ctrl+O bring up Qt's own file dialog over the main window; Escape closes it. The
  // dialog's own event loop runs until then, so the answer is given from inside it.
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  for (const char* key : {"ctrl+s", "ctrl+o"}) {
    QString seen;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || QApplication::activeWindow() != dialog) return;
      closer.stop();
      seen = dialog->objectName();
      pressKey("Escape");
    });
    closer.start(20);
    pressKey(key);
    QVERIFY2(settles([&] { return !seen.isEmpty() && !QApplication::activeModalWidget(); }), key);
    QCOMPARE(seen, QString(key == std::string("ctrl+s") ? "saveDialog" : "openDialog"));
    QVERIFY(settles([&] { return QApplication::activeWindow() == main; }));
  }
  pressKey("F5");
  QVERIFY(settles([&] { return p.game().state.month == 2; }));
  QVERIFY(p.diceSpent());
  pressKey("ctrl+q");
  QVERIFY(settles([&] { return p.ended; }));
}

// The improvement window closes over the government window, which is itself over the disabled
// main window: the keyboard must come back to the government window, whatever the window manager
// would focus.
void WindowManagerTest::theKeyboardGoesBackToTheGovernmentWindowAfterAnImprovement() {
  for (int time = 0; time < 3; ++time) {
    Program p;
    p.start();
    p.game().state.approval = 151;
    ui::GameWindow* main = p.window(Window::Main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(settles([&] { return QApplication::activeWindow() == main; }));
    pressKey("F7");
    ui::GameWindow* government = p.window(Window::Government);
    QVERIFY(settles([&] { return QApplication::activeWindow() == government; }));
    p.click(Window::Government, "Command6");
    QVERIFY(settles([&] { return QApplication::activeWindow() == p.window(Window::Improvement); }));
    p.click(Window::Improvement, "Option2");
    QTest::qWait(QApplication::doubleClickInterval() + 100);  // a deliberate press
    QWidget* ok = p.control(Window::Improvement, "Command1");
    clickAt(ok->mapToGlobal(ok->rect().center()));
    QVERIFY2(settles([&] { return !p.visible(Window::Improvement); }), "ОК");
    QVERIFY2(settles([&] { return QApplication::activeWindow() == government; }),
             "the keyboard is left with a window that cannot be used");
    pressKey("F3");
    QVERIFY2(settles([&] { return !p.visible(Window::Government); }), "F3");
  }
}

// A closed window gives back the memory of its drawing; opened again, it is drawn whole at once.
void WindowManagerTest::aWindowOpenedAgainIsDrawnWhole() {
  Program p;
  p.start();
  QVERIFY(QTest::qWaitForWindowExposed(p.window(Window::Main)));
  for (int time = 0; time < 2; ++time) {
    openChild(p.game(), Window::Help);
    p.controller->refresh();
    ui::GameWindow* help = p.window(Window::Help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QImage drawn = help->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = help->mapToGlobal(QPoint(0, 0));
    QVERIFY2(settles([&] {
               const QImage onScreen =
                   help->screen()
                       ->grabWindow(0, at.x(), at.y(), help->width(), help->height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
               return onScreen == drawn;
             }),
             time == 0 ? "first opening" : "opened again");
    closeChild(p.game(), Window::Help);
    p.controller->refresh();
  }
}

}  // namespace
}  // namespace valdara::test

QTEST_MAIN(valdara::test::WindowManagerTest)
#include "window_manager_test.moc"
