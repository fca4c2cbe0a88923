#include "ui/controller.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>

#include "ui/gamewindow.h"
#include "ui/windows.h"

namespace valdara::ui {

Controller::Controller(Dice& dice, std::function<void()> quit)
    : game_(dice), quit_(std::move(quit)) {
  if (!quit_) quit_ = [] { QApplication::quit(); };
}

Controller::~Controller() = default;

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
    GameWindow* window = windows_[i].get();
    if (!window && !state.shown) continue;
    if (!window) window = create(id);
    if (!window) continue;
    window->sync(game_);
    window->setEnabled(state.enabled);
    if (state.shown && !window->isVisible()) {
      place(window);
      window->show();
      window->raise();
      window->activateWindow();
    } else if (!state.shown && window->isVisible()) {
      window->hide();
    }
  }
}

}  // namespace valdara::ui
