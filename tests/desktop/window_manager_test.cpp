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

#include <optional>

#include "core/shell.h"
#include "war/war.h"
#include "x_desktop.h"

namespace valdara::test {
namespace {

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void startDialogAndMainWindowOpenWhereTheyShould_data();
  void startDialogAndMainWindowOpenWhereTheyShould();
  void aLanguageSwitchLeavesTheMainWindowWhereItWas();
  void noClickBuriesAChildWindow_data();
  void noClickBuriesAChildWindow();
  void minimisingTheMainWindowTakesItsChildAlong();
  void shortcutsWorkUnderTheWindowManager();
  void theKeyboardGoesBackToTheGovernmentWindowAfterAnImprovement();
  void aWindowOpenedAgainIsDrawnWhole();
  void windowsOfOneClickStackInTheOrderTheyWereShown();
  void theKeyboardFollowsAfterClicksOnTheMainWindowsTitleBar_data();
  void theKeyboardFollowsAfterClicksOnTheMainWindowsTitleBar();
  void childWindowsKeepOutOfTheTaskBarAndTheMainWindowMinimises();
  void childWindowsFollowTheMainWindow();
  void aChildMinimisedAloneTakesTheMainWindowAlong();
  void aResumedChildWindowStandsWhereItStoodInPlay();
  void theStartDialogMinimisesAlone();
};

// Framed, and where the window manager has it: Qt has heard where the X server shows it. (Qt
// itself may learn the frame's size late: the frame is the X server's.)
bool framedAsOnScreen(const QWidget* window) {
  return frameExtents(window->winId()).top() > 0 &&
         window->geometry().topLeft() == clientOnScreen(window->winId()).topLeft();
}

// The game started, with the help window shown over the main window.
bool helpIsUpOverTheMainWindow(Program& p) {
  p.start();
  if (!QTest::qWaitForWindowExposed(p.window(Window::Main)) ||
      !settles([&p] { return framedAsOnScreen(p.window(Window::Main)); }))
    return false;
  openChild(p.game(), Window::Help);
  p.controller->refresh();
  return QTest::qWaitForWindowExposed(p.window(Window::Help));
}

void WindowManagerTest::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    QSKIP("needs an X server with a window manager: run scripts/test-desktop");
  if (run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).indexOf('#') < 0)
    QSKIP("no window manager is running: run scripts/test-desktop");
  quietenExpectedWarnings();
}

void WindowManagerTest::startDialogAndMainWindowOpenWhereTheyShould_data() {
  QTest::addColumn<bool>("resumed");
  QTest::newRow("started from the start dialog") << false;
  // No start dialog was framed before: the game does not know the frame's size in advance.
  QTest::newRow("resumed") << true;
}

// Measured in the screen's own pixels, as the window manager has the frames: at a scale above 1
// (QT_SCALE_FACTOR) the game's own coordinates are that many times smaller.
void WindowManagerTest::startDialogAndMainWindowOpenWhereTheyShould() {
  QFETCH(bool, resumed);
  const QRect area = workArea();
  std::optional<Game> game;
  if (resumed) {
    Program played;
    played.start();
    game = played.game();
  }
  Program p;
  if (resumed) {
    p.controller->replaceGame(*game);
  } else {
    QWidget* start = p.window(Window::Start);
    QVERIFY(QTest::qWaitForWindowExposed(start));
    QVERIFY(settles([&] { return area.contains(frameOnScreen(start->winId())); }));
    p.start();
  }
  ui::GameWindow* main = p.window(Window::Main);
  QVERIFY(QTest::qWaitForWindowExposed(main));
  const qreal scale = main->devicePixelRatio();
  const auto frame = [main] { return frameOnScreen(main->winId()); };
  QVERIFY(settles([&] { return frameExtents(main->winId()).top() > 0; }));
  const QMargins border = frameExtents(main->winId());
  const int titleBar = border.top();
  // The client area inside the frame starts 405 twips from the left and 615 from the top where
  // the whole frame fits there; elsewhere the frame is moved up or left, into the area. A frame
  // larger than the area keeps its title bar at the top of the area and loses its bottom (its
  // left edge in the area, it loses its right): with the title bar off the screen the player
  // could not move the window.
  const QPoint client = QPoint(27, 41) * scale;
  QRect expected(client - QPoint(border.left(), border.top()), frame().size());
  if (expected.bottom() > area.bottom()) expected.moveBottom(area.bottom());
  if (expected.right() > area.right()) expected.moveRight(area.right());
  expected.moveTop(std::max(expected.top(), area.top()));
  expected.moveLeft(std::max(expected.left(), area.left()));
  // A window manager may take the border off a window larger than the screen: its top-left then
  // lies within the width of the border it had.
  const auto near = [&](int at, int wanted) { return at >= wanted && at <= wanted + titleBar; };
  const auto placed = [&] {
    const QRect now = frame();
    return (now.height() > area.height() ? near(now.top(), area.top())
                                         : now.top() == expected.top()) &&
           (now.width() > area.width() ? near(now.left(), area.left())
                                       : now.left() == expected.left());
  };
  QVERIFY2(settles(placed), qPrintable(QString("the frame %1x%2+%3+%4 in a work area of "
                                               "%5x%6+%7+%8")
                                           .arg(frame().width())
                                           .arg(frame().height())
                                           .arg(frame().x())
                                           .arg(frame().y())
                                           .arg(area.width())
                                           .arg(area.height())
                                           .arg(area.x())
                                           .arg(area.y())));
}

// The menu makes the main window anew in the other language; each time its frame stays where the
// window manager had put it, the title bar on the screen, and twice over.
void WindowManagerTest::aLanguageSwitchLeavesTheMainWindowWhereItWas() {
  Program p;
  p.start();
  QVERIFY(QTest::qWaitForWindowExposed(p.window(Window::Main)));
  // Under a title bar taller than 41 pixels the client area stands lower than (27, 41).
  const auto framed = [&p] { return framedAsOnScreen(p.window(Window::Main)); };
  QVERIFY2(settles(framed), qPrintable(QString("Qt has the client area at %1,%2, the X server at %3,%4")
                                           .arg(p.window(Window::Main)->geometry().x())
                                           .arg(p.window(Window::Main)->geometry().y())
                                           .arg(clientOnScreen(p.window(Window::Main)->winId()).x())
                                           .arg(clientOnScreen(p.window(Window::Main)->winId()).y())));
  const QRect frame = frameOnScreen(p.window(Window::Main)->winId());
  const QPoint client = p.window(Window::Main)->mapToGlobal(QPoint(0, 0));
  QVERIFY2(frame.top() >= 0, "the title bar is on the screen");
  for (const char* code : {"en", "ru"}) {
    const QWidget* before = p.window(Window::Main);
    before->findChild<QAction*>(QStringLiteral("language_") + code)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::GameWindow* main = p.window(Window::Main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY2(settles([&] { return framed() && frameOnScreen(main->winId()) == frame; }), code);
    QCOMPARE(main->mapToGlobal(QPoint(0, 0)), client);
  }
  // The choice went to Qt's folder for tests; the next test starts with none.
  QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                "/valdara/valdara.conf");
}

void WindowManagerTest::noClickBuriesAChildWindow_data() {
  QTest::addColumn<int>("window");
  for (Window w : kWindows)
    if (w != Window::Start && w != Window::Main)
      QTest::newRow(qPrintable(QString("Form%1").arg(formNumber(w)))) << index(w);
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
    // The history takes the main window's size and covers it whole: nothing of it to click.
    if (child == Window::History && place.contains(client)) continue;
    QPoint point = client.topLeft() + QPoint(4, 4);
    if (place.contains(point)) point = client.bottomRight() - QPoint(4, 4);
    QVERIFY2(!place.contains(point), "the window beneath shows beside the child");
    PressCounter reached(below);
    clickAt(point);
    QVERIFY2(settles([&] { return reached.presses == 1; }), "the click reached the window beneath");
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
  QVERIFY(helpIsUpOverTheMainWindow(p));
  ui::GameWindow* main = p.window(Window::Main);
  ui::GameWindow* help = p.window(Window::Help);
  run("xdotool", {"windowminimize", QString::number(main->winId())});
  QVERIFY2(settles([&] {
             return minimisedOnScreen(main->winId()) &&
                    (!help->isVisible() || help->windowState() & Qt::WindowMinimized ||
                     !QTest::qWaitForWindowExposed(help->windowHandle(), 50));
           }),
           "the help window stays behind alone");
  run("xdotool", {"windowactivate", QString::number(main->winId())});
  QVERIFY(settles([&] { return !minimisedOnScreen(main->winId()) && isTopmost(p, help); }));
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
              {"F7", Window::Government, "F3"},
              {"F8", Window::History, "Command1"}};
  for (const auto& k : keys) {
    pressKey(k.key);
    QVERIFY2(settles([&] { return p.visible(k.opens); }), qPrintable(k.key + (": " + keyboardReport())));
    QVERIFY(settles([&] { return QApplication::activeWindow() == p.window(k.opens); }));
    if (k.closer[0] == 'F')
      pressKey(k.closer);
    else
      p.click(k.opens, k.closer);
    QVERIFY2(settles([&] { return !p.visible(k.opens); }), k.closer);
    QVERIFY2(settles([&] { return QApplication::activeWindow() == main; }),
             qPrintable(keyboardReport()));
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
    QVERIFY2(settles([&] { return QApplication::activeWindow() == government; }),
             qPrintable(keyboardReport()));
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
  pointerAway();
  Program p;
  p.start();
  QVERIFY(QTest::qWaitForWindowExposed(p.window(Window::Main)));
  for (int time = 0; time < 2; ++time) {
    openChild(p.game(), Window::Help);
    p.controller->refresh();
    ui::GameWindow* help = p.window(Window::Help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // As it draws itself now: its focus ring comes with the keyboard, a moment later.
    const QPoint at = help->mapToGlobal(QPoint(0, 0));
    QVERIFY2(settles([&] {
               const QImage onScreen =
                   help->screen()
                       ->grabWindow(0, at.x(), at.y(), help->width(), help->height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
               return onScreen == help->grab().toImage().convertToFormat(QImage::Format_RGB32);
             }),
             time == 0 ? "first opening" : "opened again");
    closeChild(p.game(), Window::Help);
    p.controller->refresh();
  }
}

// The summons to the UN and the resignation of 2010 come with one click on "Конец хода": the
// resignation, shown last, lies on top of every window of ours, above the summons.
void WindowManagerTest::windowsOfOneClickStackInTheOrderTheyWereShown() {
  Program p;
  p.start();
  p.readyForTheUnAndTheResignation();
  QVERIFY(QTest::qWaitForWindowExposed(p.window(Window::Main)));
  QTest::qWait(QApplication::doubleClickInterval() + 100);  // a deliberate click
  QWidget* endTurn = p.control(Window::Main, "Command3");
  clickAt(endTurn->mapToGlobal(endTurn->rect().center()));
  QVERIFY(settles([&] { return p.visible(Window::Un) && p.visible(Window::Resignation); }));
  ui::GameWindow* resignation = p.window(Window::Resignation);
  // Both managed by the window manager (in its stacking), the resignation on top.
  QVERIFY(settles([&] {
    return isTopmost(p, resignation) && isAbove(resignation, p.window(Window::Un));
  }));
  QVERIFY(holdsKeyboard(resignation));
  QVERIFY(p.diceSpent());
}

void WindowManagerTest::theKeyboardFollowsAfterClicksOnTheMainWindowsTitleBar_data() {
  QTest::addColumn<QString>("opener");
  QTest::addColumn<int>("window");
  QTest::addColumn<QString>("closer");
  QTest::newRow("help") << "F1" << int(Window::Help) << "space";
  QTest::newRow("government") << "F7" << int(Window::Government) << "F3";
}

// A click on the greyed main window's title bar, where the window manager may take the keyboard
// for the main window, several times while a child window is up; then the child is closed from
// the keyboard: the keyboard is with the main window, whose keys work.
void WindowManagerTest::theKeyboardFollowsAfterClicksOnTheMainWindowsTitleBar() {
  QFETCH(QString, opener);
  QFETCH(int, window);
  QFETCH(QString, closer);
  const Window child = static_cast<Window>(window);
  Program p;
  p.start();
  p.dice.push(10, 5);  // a quiet month: no event
  p.dice.push(20, 2);  // and no anarchy
  ui::GameWindow* main = p.window(Window::Main);
  QVERIFY(holdsKeyboard(main));
  pressKey(opener);
  ui::GameWindow* up = p.window(child);
  QVERIFY2(settles([&] { return up && up->isVisible(); }), qPrintable(keyboardReport()));
  QVERIFY(holdsKeyboard(up));
  QVERIFY(settles([&] { return framedAsOnScreen(main); }));
  const QRect frame = frameOnScreen(main->winId());
  const int titleHeight = frameExtents(main->winId()).top();
  QVERIFY2(titleHeight > 4, "the window manager gives the main window a title bar");
  // Left of the middle of the title, away from the buttons at either end.
  const QPoint title(frame.left() + frame.width() / 3, frame.top() + titleHeight / 2);
  for (int click = 0; click < 4; ++click) {
    clickAt(title);
    QVERIFY2(settles([&] { return QApplication::activeWindow() == up; }),
             "the keyboard stays with the window that can be used");
  }
  pressKey(closer);
  QVERIFY2(settles([&] { return !up->isVisible(); }), qPrintable(closer));
  QVERIFY2(holdsKeyboard(main), "the keyboard is left with no window");
  pressKey("F1");
  QVERIFY2(settles([&] { return p.visible(Window::Help); }), qPrintable(keyboardReport()));
  p.click(Window::Help, "Command1");
  QVERIFY(holdsKeyboard(main));
  pressKey("F5");
  QVERIFY2(settles([&] { return p.game().state.month == 2; }), qPrintable(keyboardReport()));
  QVERIFY(p.diceSpent());
}

// No window manager gives a child window a button of its own in a task bar, which could minimise
// it alone; the start dialog has one, and the main window can be minimised. Neither offers to be
// maximised: each is exactly its design's size.
void WindowManagerTest::childWindowsKeepOutOfTheTaskBarAndTheMainWindowMinimises() {
  Program p;
  QWidget* start = p.window(Window::Start);
  QVERIFY(QTest::qWaitForWindowExposed(start));
  QVERIFY(!windowProperty(start->winId(), "_NET_WM_STATE").contains("SKIP_TASKBAR"));
  const QString type = windowProperty(start->winId(), "_NET_WM_WINDOW_TYPE");
  QVERIFY2(type.section('=', 1).trimmed().startsWith("_NET_WM_WINDOW_TYPE_NORMAL"),
           qPrintable(type));
  QVERIFY2(!windowProperty(start->winId(), "_NET_WM_ALLOWED_ACTIONS").contains("MAXIMIZE"),
           "the start dialog offers to be maximised");
  p.start();
  ui::GameWindow* main = p.window(Window::Main);
  QVERIFY(QTest::qWaitForWindowExposed(main));
  const QString allowed = windowProperty(main->winId(), "_NET_WM_ALLOWED_ACTIONS");
  if (allowed.contains('='))  // the window managers that say what they allow
    QVERIFY2(allowed.contains("_NET_WM_ACTION_MINIMIZE") &&
                 !allowed.contains("_NET_WM_ACTION_MAXIMIZE"),
             qPrintable(allowed));
  QVERIFY(!windowProperty(main->winId(), "_NET_WM_STATE").contains("SKIP_TASKBAR"));
  for (Window child : {Window::Help, Window::Chooser, Window::Government}) {
    openChild(p.game(), child);
    p.controller->refresh();
    QWidget* up = p.window(child);
    QVERIFY(QTest::qWaitForWindowExposed(up));
    const QString state = windowProperty(up->winId(), "_NET_WM_STATE");
    QVERIFY2(state.contains("_NET_WM_STATE_SKIP_TASKBAR") &&
                 state.contains("_NET_WM_STATE_SKIP_PAGER"),
             qPrintable(state));
    closeChild(p.game(), child);
    p.controller->refresh();
  }
}

// A child window has no frame to be dragged by: it goes where the main window goes.
void WindowManagerTest::childWindowsFollowTheMainWindow() {
  Program p;
  QVERIFY(helpIsUpOverTheMainWindow(p));
  ui::GameWindow* main = p.window(Window::Main);
  ui::GameWindow* help = p.window(Window::Help);
  const QPoint helpAt = help->pos();
  // By the client area, as the X server has it: Qt may learn the frame's size late.
  const QPoint mainAt = main->geometry().topLeft();
  run("xdotool", {"windowmove", QString::number(main->winId()), QString::number(mainAt.x() + 40),
                  QString::number(mainAt.y() + 30)});
  // Moved, and where the X server has it: a window manager may move it in more than one step.
  QVERIFY(settles([&] { return main->geometry().topLeft() != mainAt && framedAsOnScreen(main); }));
  const QPoint by = main->geometry().topLeft() - mainAt;
  QVERIFY2(settles([&] { return help->pos() == helpAt + by; }),
           qPrintable(QString("the help window stands at %1,%2 (the X server: %3,%4), was at %5,%6; "
                              "the main window moved by %7,%8")
                          .arg(help->pos().x())
                          .arg(help->pos().y())
                          .arg(clientOnScreen(help->winId()).x())
                          .arg(clientOnScreen(help->winId()).y())
                          .arg(helpAt.x())
                          .arg(helpAt.y())
                          .arg(by.x())
                          .arg(by.y())));
}

// A task bar that shows a child window anyway can minimise it alone: the main window goes with
// it, and both come back together, the child on top with the keyboard.
void WindowManagerTest::aChildMinimisedAloneTakesTheMainWindowAlong() {
  Program p;
  QVERIFY(helpIsUpOverTheMainWindow(p));
  ui::GameWindow* main = p.window(Window::Main);
  ui::GameWindow* help = p.window(Window::Help);
  run("xdotool", {"windowminimize", QString::number(help->winId())});
  QVERIFY2(settles([&] { return main->isMinimized() && minimisedOnScreen(main->winId()); }),
           "the main window stays behind alone");
  run("xdotool", {"windowactivate", QString::number(main->winId())});
  QVERIFY2(settles([&] {
             return !main->isMinimized() && !help->isMinimized() &&
                    !minimisedOnScreen(main->winId()) && !minimisedOnScreen(help->winId());
           }),
           qPrintable(QString("still minimised: the main window %1 (%2), help %3 (%4)")
                          .arg(main->isMinimized())
                          .arg(windowProperty(main->winId(), "WM_STATE").simplified())
                          .arg(help->isMinimized())
                          .arg(windowProperty(help->winId(), "WM_STATE").simplified())));
  QVERIFY(settles([&] { return isTopmost(p, help); }));
  QVERIFY(holdsKeyboard(help));
}

// A game resumed with a battle window up looks as it did in play: the battle window over the main
// window where play put it, though the window manager frames the main window only after both are
// shown, and the news beneath greyed as in play.
void WindowManagerTest::aResumedChildWindowStandsWhereItStoodInPlay() {
  pointerAway();
  const auto offset = [](Program& p) {
    return p.window(Window::BattleEstonia)->geometry().topLeft() -
           p.window(Window::Main)->geometry().topLeft();
  };
  const auto news = [](Program& p) {
    const QWidget* box = p.control(Window::Main, "Label1");
    const QPoint at = box->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), box->width(), box->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  const auto framed = [](Program& p) {
    return settles([&p] { return framedAsOnScreen(p.window(Window::Main)); });
  };
  std::optional<Game> game;
  QPoint inPlay;
  QImage newsInPlay;
  {
    Program played;
    played.start();
    QVERIFY(QTest::qWaitForWindowExposed(played.window(Window::Main)));
    played.controller->play({Command::OpenBattle, index(Front::Estonia)});
    QVERIFY(QTest::qWaitForWindowExposed(played.window(Window::BattleEstonia)));
    QVERIFY(framed(played));
    inPlay = offset(played);
    // A compositing window manager (mutter) shows a window some frames after it was mapped and
    // drawn: the news box is taken once the screen shows its white below the last line.
    QVERIFY(settles([&] {
      newsInPlay = news(played);
      return newsInPlay.pixelColor(newsInPlay.width() - 10, newsInPlay.height() - 10) ==
             QColor(Qt::white);
    }));
    game = played.game();
  }
  Program resumed;
  resumed.controller->replaceGame(*game);
  QVERIFY(QTest::qWaitForWindowExposed(resumed.window(Window::BattleEstonia)));
  QVERIFY(framed(resumed));
  QVERIFY2(settles([&] { return offset(resumed) == inPlay; }),
           qPrintable(QString("the battle window stands %1,%2 from the main window, in play %3,%4")
                          .arg(offset(resumed).x())
                          .arg(offset(resumed).y())
                          .arg(inPlay.x())
                          .arg(inPlay.y())));
  QVERIFY(settles([&] { return news(resumed) == newsInPlay; }));
}

// Minimised and brought back, the start dialog comes alone: the main window stays hidden until
// the game starts.
void WindowManagerTest::theStartDialogMinimisesAlone() {
  Program p;
  QWidget* start = p.window(Window::Start);
  QVERIFY(QTest::qWaitForWindowExposed(start));
  run("xdotool", {"windowminimize", QString::number(start->winId())});
  QVERIFY(settles([&] { return start->isMinimized() && minimisedOnScreen(start->winId()); }));
  QTest::qWait(300);
  QVERIFY(!p.visible(Window::Main));
  run("xdotool", {"windowactivate", QString::number(start->winId())});
  QVERIFY(settles([&] { return !start->isMinimized() && start->isVisible(); }));
  QTest::qWait(300);
  QVERIFY(!p.visible(Window::Main));
}

}  // namespace
}  // namespace valdara::test

QTEST_MAIN(valdara::test::WindowManagerTest)
#include "window_manager_test.moc"
