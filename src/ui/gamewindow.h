#pragma once

#include <QMainWindow>

#include <optional>

#include "core/game.h"

namespace valdara::ui {

class Controller;

// One window of the game: a client area of the design's size, an optional menu bar, and sync(),
// which copies everything it shows out of the game.
class GameWindow : public QMainWindow {
  Q_OBJECT
 public:
  enum class Kind { Child, Start, Main };

  GameWindow(Window id, Controller& controller, Kind kind, QSize clientTwips, unsigned background,
             const QString& caption = {});

  Window id() const { return id_; }
  QWidget* client() const { return client_; }
  virtual void sync(const Game& game) = 0;
  // Where the keyboard goes when nothing better can take it: a place where a stray Space or
  // Enter does nothing.
  virtual QWidget* harmlessFocus() const { return client_; }

 protected:
  // Child windows close only through their own control: a window manager's close request would
  // otherwise leave the main window disabled with nothing on screen.
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Children follow the main window.
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Hears when the window manager has put the window on the screen, framed and placed.
  bool eventFilter(QObject* watched, QEvent* event) override;
  Controller& controller() const { return controller_; }

 private:
  void undoFilling(Qt::WindowState state);

  Window id_;
  Controller& controller_;
  Kind kind_;
  QWidget* client_;
  bool filled_ = false;  // a request to fill the screen is being undone
  std::optional<QPoint> clientAt_;  // the main window's client area when it last moved
  bool onScreen_ = false;  // the window was seen on the screen (framed) since it was shown
};

}  // namespace valdara::ui
