#include "ui/controller.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>

#include "ui/accessibility.h"
#include "ui/gamewindow.h"
#include "ui/windows.h"

namespace valdara::ui {

Controller::Controller(Dice& dice, std::function<void()> quit)
    : game_(dice), quit_(std::move(quit)) {
  if (!quit_) quit_ = [] { QApplication::quit(); };
  installAccessibility();
}

Controller::~Controller() = default;

void Controller::replaceGame(const Game& loaded) {
  Dice* dice = game_.dice;
  game_ = loaded;
  game_.dice = dice;
  refresh();
  if (changed_) changed_(game_);
}

GameWindow* Controller::create(Window id) {
  auto& slot = windows_[index(id)];
  if (!slot) slot = createWindow(id, *this);
  return slot.get();
}

// The main window stands near the top-left corner; every other window opens over its middle.
void Controller::place(GameWindow* window) {
  window->layout()->activate();  // the fixed size is known before the window first shows
  if (window->id() == Window::Main) {
    window->move(27, 41);
    return;
  }
  const GameWindow* main = existing(Window::Main);
  QRect area = main && main->isVisible() ? main->frameGeometry()
                                          : QApplication::primaryScreen()->availableGeometry();
  QRect frame = window->frameGeometry();
  frame.moveCenter(area.center());
  window->move(frame.topLeft().x(), std::max(frame.topLeft().y(), area.top()));
}

GameWindow* Controller::synced(Window id) {
  GameWindow* window = create(id);
  if (!window) return nullptr;
  window->sync(game_);
  window->setEnabled(game_.window(id).enabled);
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
  for (int i = 1; i <= kWindowCount; ++i) {
    const Window id = static_cast<Window>(i);
    const WindowState& state = game_.window(id);
    if (!windows_[i] && !state.shown) continue;
    GameWindow* window = synced(id);
    if (!window) continue;
    if (state.shown && !window->isVisible()) {
      place(window);
      opened_ = true;
      window->show();
      window->raise();
      window->activateWindow();
    } else if (!state.shown && window->isVisible()) {
      window->hide();
    }
  }
  handOverKeyboard();
}

void Controller::announceAction() {
  if (!quitting_) announceChanges(opened_);
}

// When a window closes, the window system may leave the keyboard with no window at all; the
// player on the keyboard alone would be stuck. It goes to the window that can be used now.
void Controller::handOverKeyboard() {
  const QWidget* active = QApplication::activeWindow();
  if (active && active->isVisible() && active->isEnabled()) return;
  for (int i = kWindowCount; i >= 1; --i) {
    GameWindow* window = windows_[i].get();
    if (window && window->isVisible() && window->isEnabled()) {
      window->activateWindow();
      return;
    }
  }
}

}  // namespace valdara::ui
