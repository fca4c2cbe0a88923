#include "ui/controller.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "core/windows.h"
#include "play/commands.h"
#include "ui/accessibility.h"
#include "ui/gamewindow.h"
#include "ui/focusring.h"
#include "ui/inputguard.h"
#include "ui/x11window.h"
#include "ui/windows.h"

namespace valdara::ui {

namespace {
// The hand-over is asked again every tenth of a second for three seconds; for the first three
// tries only of the window manager: Qt may not yet have heard that it took, and the keyboard
// taken straight from the X server, away and back, loses the keys typed in that moment.
constexpr int kHandOverTries = 30;
constexpr int kAskedOnly = kHandOverTries - 3;
}  // namespace

Controller::Controller(Dice& dice, std::function<void()> quit)
    : game_(dice, *gameLanguages().find(languageCode(languageInUse()).toStdString()),
            &gameLanguages()),
      quit_(std::move(quit)), inputGuard_(new InputGuard(qApp)),
      focusRing_(new FocusRing(qApp)) {
  if (!quit_) quit_ = [] { QApplication::quit(); };
  qApp->installEventFilter(inputGuard_);
  qApp->installEventFilter(focusRing_);
  installAccessibility();
  // A window manager may hand the keyboard to a window that cannot be used: the main window under
  // a child window after a click on it, or after a child window closed while another is still up.
  // The player on the keyboard alone would be stuck, so it goes on to the window that can be used,
  // once the window manager is done.
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, inputGuard_, [this](QWindow* to) {
    // The keyboard left our windows: for another program's, which keeps it, or for none, where
    // some window managers (Fluxbox) leave it once a dialog of Qt's own (the file dialog) has
    // closed. Only the X server can tell which: the hand-over is retried there, and ends at once
    // where another program has the keyboard.
    if (!to) {
      if (!quitting_ && QGuiApplication::platformName() == QLatin1String("xcb")) {
        handOverTo_ = nullptr;
        keepHandingOver();
      }
      return;
    }
    const auto held = std::find_if(windows_.begin(), windows_.end(), [to](const auto& window) {
      return window && window->windowHandle() == to;
    });
    if (held == windows_.end()) return;
    if (!(*held)->isEnabled())
      QTimer::singleShot(0, inputGuard_, [this] {
        if (!quitting_) handOverKeyboard();
      });
    // The child window that has the keyboard lies over every other: some window managers (IceWM)
    // stack the windows of one click by their own rule.
    else if (ownerOf((*held)->id()))
      (*held)->raise();
  });
  // Some window managers refuse a hand-over now and then (xfwm4 and metacity, after a click on
  // the greyed main window's title bar; Fluxbox and xfwm4 a window just shown): it is asked again
  // until it takes, for a while, unless the player has gone to another program meanwhile.
  handOverAgain_ = new QTimer(inputGuard_);
  handOverAgain_->setInterval(100);
  QObject::connect(handOverAgain_, &QTimer::timeout, inputGuard_, [this] {
    GameWindow* to = handOverTo_ ? handOverTo_.data() : topWindow(true);
    if (quitting_ || --handOverTries_ <= 0 || !to) {
      handOverAgain_->stop();
    } else if (keyboardIsHandedOver()) {
      // A window just shown keeps the keyboard for the while: a window manager may yet hand it
      // to another window of the same click that it put up late (xfwm4).
      if (!handOverTo_) handOverAgain_->stop();
    } else if (handOverTries_ > kAskedOnly) {
      to->activateWindow();
    } else if (giveKeyboardTo(to->windowHandle())) {
      to->activateWindow();
    } else {
      handOverAgain_->stop();
    }
  });
}

Controller::~Controller() {
  qApp->removeEventFilter(inputGuard_);
  qApp->removeEventFilter(focusRing_);
  delete inputGuard_;
  delete focusRing_;
}

void Controller::play(const Move& move) {
  if (busy_) return;  // one move at a time, each to its end
  if (watching_) {
    if (commandInfo(move.command).leaves) quit_();
    return;
  }
  opened_ = false;
  busy_ = true;
  const bool changed = apply(game_, move);
  const bool followed = followLanguage();
  busy_ = false;
  refresh();
  announceAction();
  if ((changed || followed) && changed_) changed_(game_);
}

void Controller::watch() { watching_ = true; }

void Controller::show(const Game& game, const QString& status) {
  game_.replaceRecord(game);
  status_ = status;
  opened_ = false;
  refresh();
  announceAction();
}

void Controller::replaceGame(const Game& loaded) {
  if (watching_) return;  // a game played back stays the one on screen
  game_.replaceRecord(loaded);
  followLanguage();
  refresh();
  if (changed_) changed_(game_);
}

void Controller::changeLanguage(Language language) {
  if (busy_ || !isUsable(game_, Window::Main)) return;
  rememberLanguage(language);
  if (language == languageInUse()) return;
  useLanguage(language);
  const bool changed = followLanguage();
  // The windows are made anew in the language: they hold nothing of the game but what they
  // show, and the main window stays where the player put it. The one whose menu asked for the
  // change goes once the menu is done with it. Its client area is what is kept: the new window
  // has no frame yet, so a position that counts the frame would lift it by the title bar.
  const GameWindow* old = existing(Window::Main);
  const QPoint mainAt = old ? old->geometry().topLeft() : QPoint();
  for (auto& window : windows_) {
    if (!window) continue;
    window->hide();
    window.release()->deleteLater();
  }
  refresh();
  if (GameWindow* main = existing(Window::Main)) main->setGeometry(QRect(mainAt, main->size()));
  if (changed && changed_) changed_(game_);
}

// The game writes its summary in the windows' language from now on: a move of its own, so that
// its journal replays the summary as it was written. A game opened from a file follows as soon as
// the main window's menu could have been used.
bool Controller::followLanguage() {
  if (watching_) return false;  // a game played back is written as it was
  return apply(game_, {Command::ChangeLanguage, 0, 0, languageCode(languageInUse()).toStdString()});
}

GameWindow* Controller::create(Window id) {
  auto& slot = windows_[index(id)];
  if (!slot) {
    slot = createWindow(id, *this);
  }
  return slot.get();
}

// A child window is transient for its owner: the window manager keeps it above the owner,
// minimises it with the owner and never gives it a task-bar entry of its own.
void Controller::keepOverOwner(GameWindow* window) {
  const std::optional<Window> owner = ownerOf(window->id());
  if (!owner) return;
  GameWindow* ownerWindow = create(*owner);
  if (!ownerWindow) return;
  window->winId();
  ownerWindow->winId();
  if (window->windowHandle()->transientParent() != ownerWindow->windowHandle())
    window->windowHandle()->setTransientParent(ownerWindow->windowHandle());
  keepOutOfTaskBar(window->windowHandle());
}

// A child window minimised on its own (from a task bar that shows it anyway) takes the main
// window along, and the main window brings its children back with it: the player is never left
// with a greyed main window and nothing to click, nor with a child window alone.
void Controller::minimiseTogether(GameWindow* window) {
  // The start dialog stands alone: the main window is not the player's until the game starts.
  if (window->id() != Window::Main && !ownerOf(window->id())) return;
  auto& followed = minimisingFollowed_[index(window->id())];
  if (followed) return;
  followed = true;
  QObject::connect(window->windowHandle(), &QWindow::windowStateChanged, inputGuard_,
                   [this, window](Qt::WindowState state) {
    GameWindow* main = existing(Window::Main);
    if (quitting_ || !main || !window->isVisible()) return;
    const bool minimised = state == Qt::WindowMinimized;
    if (window != main) {
      if (minimised != main->isMinimized()) minimised ? main->showMinimized() : main->showNormal();
      return;
    }
    for (auto& child : windows_) {
      if (!child || child.get() == main || !child->isVisible() || !ownerOf(child->id())) continue;
      if (minimised) {
        child->showMinimized();
      } else if (child->isMinimized()) {
        child->showNormal();
        child->raise();
      }
    }
    if (!minimised) handOverKeyboard();
  });
}

// Where the main window goes, its children go with it: they have no frame to be dragged by.
void Controller::mainMoved(QPoint by) {
  for (auto& window : windows_)
    if (window && window->isVisible() && ownerOf(window->id())) window->move(window->pos() + by);
  keepMainInside(false);
}

void Controller::onScreen(GameWindow* window) {
  if (window->id() == Window::Main) keepMainInside(true);
  // A window manager may put a window on the screen after one shown later than it, and on top
  // (xfwm4, on a busy machine): the window shown last comes back on top.
  GameWindow* top = topWindow(false);
  if (top && top != window && ownerOf(top->id())) top->raise();
}

namespace {

// The whole frame inside the area: moved up or left as needed, and never above or left of it.
QRect keptInside(QRect frame, const QRect& available) {
  frame.moveRight(std::min(frame.right(), available.right()));
  frame.moveBottom(std::min(frame.bottom(), available.bottom()));
  frame.moveLeft(std::max(frame.left(), available.left()));
  frame.moveTop(std::max(frame.top(), available.top()));
  return frame;
}

// The frame a window manager puts round a normal window: as it put it round the shown window.
QMargins frameOf(const QWidget* shown) {
  const QRect inner = shown->geometry();
  const QRect outer = shown->frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace

// The main window's client area stands near the top-left corner; every other window opens over
// the middle of its owner, or below an ending window already up so that both can be read; all of
// them inside the screen's available area, where every control can be reached.
void Controller::place(GameWindow* window) {
  window->layout()->activate();  // the fixed size is known before the window first shows
  if (window->id() == Window::Main) {
    // The client area, inside the window manager's frame, is placed; the frame goes around it,
    // as around the start dialog, and stays inside the screen's available area, above a panel.
    const GameWindow* framed = existing(Window::Start);
    const QMargins frame = frameOf(framed ? framed : window);
    const QRect available = window->screen()->availableGeometry();
    const QRect outer =
        keptInside(QRect(QPoint(27, 41), window->size()).marginsAdded(frame), available);
    window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
    return;
  }
  const GameWindow* main = existing(Window::Main);
  const bool overMain = main && main->isVisible();
  const QRect available = (overMain ? main->screen() : QApplication::primaryScreen())
                              ->availableGeometry();
  QRect frame = window->frameGeometry();
  // Over the middle of the main window's client area, which is known before the window manager
  // has framed it: a game opened from a file shows both at once, and its child stands as in play.
  frame.moveCenter(overMain ? main->geometry().center() : available.center());
  for (Window other : {Window::Victory, Window::Resignation}) {
    const GameWindow* ending = existing(other);
    if (other == window->id() || !ending || !ending->isVisible()) continue;
    const QRect up = ending->frameGeometry();
    frame.moveTop(up.bottom() + 1);
    if (frame.bottom() > available.bottom()) frame.moveBottom(up.top() - 1);
  }
  window->move(keptInside(frame, available).topLeft());
}

// The frame is known only once the window manager has framed the main window (a game resumed
// from a file shows no start dialog to learn it from), and some window managers place a window
// their own way: the frame is then put inside the available area as place() meant it. A frame
// larger than the area keeps its title bar and its left edge inside the area wherever it is
// moved: beyond the screen the player could never take hold of the title bar to move the window,
// nor reach the menus. Window managers with no frame, and Wayland, where a program has no say in
// where its windows stand, are left alone.
void Controller::keepMainInside(bool placing) {
  GameWindow* main = existing(Window::Main);
  if (quitting_ || !main || !main->isVisible() || main->isMinimized() ||
      QGuiApplication::platformName() != QLatin1String("xcb"))
    return;
  const QRect frame = main->frameGeometry();
  if (frame == main->geometry()) return;
  const QRect available = main->screen()->availableGeometry();
  QPoint wanted = keptInside(frame, available).topLeft();
  if (!placing) {
    wanted = frame.topLeft();
    if (frame.height() > available.height()) wanted.setY(std::max(wanted.y(), available.top()));
    if (frame.width() > available.width()) wanted.setX(std::max(wanted.x(), available.left()));
  }
  if (wanted != frame.topLeft()) main->move(wanted);
}

GameWindow* Controller::synced(Window id) {
  GameWindow* window = create(id);
  if (!window) return nullptr;
  window->sync(game_);
  const bool enabling = game_.window(id).enabled && !window->isEnabled();
  window->setEnabled(game_.window(id).enabled);
  if (enabling && window->isVisible()) inputGuard_->becameUsable(window->windowHandle());
  return window;
}

void Controller::prepare(Window id) {
  if (quitting_ || game_.quit) return;
  // Drawn once out of sight too, so the letters of its fonts are rendered before it first shows.
  if (GameWindow* window = synced(id)) window->grab();
}

void Controller::refresh() {
  if (quitting_) return;
  if (game_.quit) {
    quitting_ = true;
    for (auto& window : windows_)
      if (window) window->hide();
    quit_();
    return;
  }
  // The control that had the keyboard before this click opened or closed anything.
  QWidget* const opener = QApplication::focusWidget();
  std::vector<GameWindow*> opening;
  for (Window id : kWindows) {
    const WindowState& state = game_.window(id);
    if (!existing(id) && !state.shown) continue;
    GameWindow* window = synced(id);
    if (!window) continue;
    if (state.shown && !window->isVisible())
      opening.push_back(window);
    else if (!state.shown && window->isVisible())
      close(window);
  }
  // The window the rules showed last comes up last, on top of the others.
  std::stable_sort(opening.begin(), opening.end(), [this](GameWindow* a, GameWindow* b) {
    return game_.window(a->id()).order < game_.window(b->id()).order;
  });
  for (GameWindow* window : opening) open(window, opener);
  // Synced above, the main window's title is the game's; a game played back tells how far it is.
  if (GameWindow* main = existing(Window::Main); main && !status_.isEmpty())
    main->setWindowTitle(main->windowTitle() + status_);
  // The window that opened last has asked for the keyboard already, but a window manager may give
  // it to the greyed window beneath, or to another window of the same click (Fluxbox, xfwm4): no
  // key would work, or the player would be typing into a window below. It is asked again until it
  // takes.
  handOverKeyboard(opening.empty() ? nullptr : opening.back());
}

void Controller::open(GameWindow* window, QWidget* opener) {
  openers_[index(window->id())] = opener;
  keepOverOwner(window);
  place(window);
  opened_ = true;
  window->show();
  minimiseTogether(window);
  window->raise();
  window->activateWindow();
  inputGuard_->becameUsable(window->windowHandle());
}

void Controller::close(GameWindow* window) {
  window->hide();
  returnFocus(window->id());
}

// Back to the control that opened the window, or to the control that opened the window it was
// opened from (a country window's flag lies in the chooser, which is gone); where none of them can
// be used, such as a war button whose land was won, to a place where a stray Space does nothing.
void Controller::returnFocus(Window closed) {
  const std::optional<Window> owner = ownerOf(closed);
  if (!owner) return;
  GameWindow* ownerWindow = existing(*owner);
  // Where another window took over, as a country window from the chooser, it has the keyboard.
  if (!ownerWindow || !ownerWindow->isVisible() || !game_.window(*owner).enabled) return;
  QWidget* opener = openers_[index(closed)];
  for (int hops = 0; opener && hops < kWindowCount; ++hops) {
    if (opener->window() == ownerWindow) break;
    const auto* from = qobject_cast<const GameWindow*>(opener->window());
    opener = from ? openers_[index(from->id())].data() : nullptr;
  }
  const bool usable = opener && opener->window() == ownerWindow &&
                      opener->isVisibleTo(ownerWindow) && opener->isEnabled();
  QWidget* target = usable ? opener : ownerWindow->harmlessFocus();
  target->setFocus(Qt::OtherFocusReason);
}

void Controller::announceAction() {
  if (!quitting_) announceChanges(opened_);
}

// When a window closes, the window system may leave the keyboard with no window at all; the
// player on the keyboard alone would be stuck. It goes to the window that can be used now.
void Controller::handOverKeyboard(GameWindow* to) {
  handOverTo_ = to;
  if (keyboardIsHandedOver()) return;
  if (GameWindow* target = to ? to : topWindow(true)) target->activateWindow();
  keepHandingOver();
}

void Controller::keepHandingOver() {
  handOverTries_ = kHandOverTries;
  handOverAgain_->start();
}

bool Controller::keyboardIsHandedOver() const {
  const QWidget* active = QApplication::activeWindow();
  if (handOverTo_ && handOverTo_->isVisible() && handOverTo_->isEnabled())
    return active == handOverTo_;
  return active && active->isVisible() && active->isEnabled();
}

// The window shown last among those up; with `usable`, among those that can be used.
GameWindow* Controller::topWindow(bool usable) const {
  GameWindow* top = nullptr;
  for (Window id : kWindows) {
    GameWindow* window = existing(id);
    if (!window || !window->isVisible()) continue;
    if (usable && (!window->isEnabled() || window->isMinimized())) continue;
    if (!top || game_.window(id).order >= game_.window(top->id()).order) top = window;
  }
  return top;
}

// Another copy of the game was started and turned away: the window the player would be using
// comes to the front, the main window back from the task bar first.
void Controller::bringForward() {
  if (GameWindow* main = existing(Window::Main); main && main->isMinimized())
    main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
  if (GameWindow* top = topWindow(false)) {
    top->raise();
    top->activateWindow();
  }
}

}  // namespace valdara::ui
