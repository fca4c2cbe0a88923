#include "ui/gamewindow.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QHideEvent>
#include <QLayout>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/language.h"
#include "ui/savedgames.h"

namespace valdara::ui {

namespace {

// No window offers to be maximised: each is exactly its design's size. The main window can be
// minimised; the start dialog is a window of its own, found in the task bar and with Alt+Tab.
Qt::WindowFlags flagsFor(GameWindow::Kind kind) {
  switch (kind) {
    case GameWindow::Kind::Main:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
             Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    case GameWindow::Kind::Start:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
             Qt::WindowCloseButtonHint;
    case GameWindow::Kind::Child:
      break;
  }
  return Qt::Tool | Qt::FramelessWindowHint;
}

}  // namespace

GameWindow::GameWindow(Window id, Controller& controller, Kind kind, QSize clientTwips,
                       unsigned background, const QString& caption)
    : QMainWindow(nullptr, flagsFor(kind)), id_(id), controller_(controller), kind_(kind) {
  setObjectName(QStringLiteral("Form%1").arg(formNumber(id)));
  setWindowTitle(translated(caption));
  setAccessibleName(windowTitle());
  client_ = new QWidget(this);
  client_->setObjectName(objectName() + "Client");
  client_->setFixedSize(twipsSize(clientTwips.width(), clientTwips.height()));
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, rgb(background));
  client_->setPalette(palette);
  client_->setAutoFillBackground(true);
  setCentralWidget(client_);
  // The window is exactly its client area (and menu bar): no resizing, and no minimum width
  // of the platform's own widening narrow windows.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// A hidden window keeps no drawing: the X server's shared memory for it is given back, and the
// window is drawn afresh when it opens again, which takes a millisecond or two.
void GameWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  if (QBackingStore* store = backingStore(); store && !event->spontaneous())
    store->resize(QSize(1, 1));
}

void GameWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  connect(windowHandle(), &QWindow::windowStateChanged, this, &GameWindow::undoFilling,
          Qt::UniqueConnection);
  // The window manager frames and places the window before it is exposed.
  windowHandle()->installEventFilter(this);
  if (!event->spontaneous()) onScreen_ = false;
}

// Once after each showing: a window the player has since moved stays where the player put it.
bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && !onScreen_ && isVisible() &&
      (kind_ != Kind::Main || frameGeometry() != geometry())) {
    onScreen_ = true;
    controller_.onScreen(this);
  }
  return QMainWindow::eventFilter(watched, event);
}

// Qt's own title bar (on Wayland) offers maximise whatever the window allows, and a compositor or
// window manager may ask for full screen. A Wayland compositor ends a program whose maximised
// window is not the size it was given, so the window takes any size until the compositor has
// agreed to undo the request, even smaller than its picture, which stays at the top-left.
void GameWindow::undoFilling(Qt::WindowState state) {
  if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  filled_ = true;
  layout()->setSizeConstraint(QLayout::SetNoConstraint);
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  QTimer::singleShot(0, this, [this] {
    QWindow* handle = windowHandle();
    if (handle)
      handle->setWindowStates(handle->windowStates() &
                              ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  });
}

// Back to its design's size once the compositor has undone the request.
void GameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!filled_ || windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  if (event->size() != layout()->sizeHint()) return;
  filled_ = false;
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void GameWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (kind_ != Kind::Main) return;
  // By its client area: the frame's position also changes when Qt learns the frame's size late
  // (Fluxbox), with nothing moved.
  const QPoint client = geometry().topLeft();
  if (isVisible() && clientAt_) controller_.mainMoved(client - *clientAt_);
  clientAt_ = client;
}

void GameWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  switch (kind_) {
    case Kind::Start:
      controller_.play({Command::CancelStart});
      break;
    case Kind::Main:
      if (mayLeave(this)) controller_.play({Command::CloseMainWindow});
      break;
    case Kind::Child:
      // A game played back asks nothing of its windows: closing any of them leaves, so a player
      // on the keyboard alone is never held by a child window whose controls do nothing.
      if (controller_.watching()) controller_.play({Command::CloseMainWindow});
      break;
  }
}

}  // namespace valdara::ui
