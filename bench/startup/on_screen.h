#pragma once

// Shared by the game's and the bare Qt program's harness, so that both are timed alike: the
// moment a window is on screen is when its first expose has been painted and the X server has
// carried out everything we sent it.
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "bench/startup/clock.h"

namespace startup {

inline void report(const char* what, long long value) {
  std::printf("%s %lld\n", what, value);
  std::fflush(stdout);
}

// The peak resident memory of this process so far, in KiB.
inline long long peakMemoryKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
  return -1;
}

// A round trip: when the answer comes, the server has drawn every picture we sent before it.
inline void syncWithServer() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Calls `then` once, when the shown window is first on screen.
class OnScreen : public QObject {
 public:
  OnScreen(QWidget* widget, std::function<void()> then)
      : window_(widget->windowHandle()), then_(std::move(then)) {
    window_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Expose || !window_->isExposed()) return false;
    window_->removeEventFilter(this);
    // Qt paints and flushes the window while it handles the expose: let it, then look at once,
    // before anything the program queued meanwhile can run.
    static_cast<QObject*>(window_)->event(event);
    syncWithServer();
    then_();
    deleteLater();
    return true;
  }

 private:
  QWindow* window_;
  std::function<void()> then_;
};

inline void whenOnScreen(QWidget* widget, std::function<void()> then) {
  new OnScreen(widget, std::move(then));
}

// Calls `then` as a player would press a button on a window that has just come up: a quarter
// of a second later, about the quickest anyone reads a dialog and reaches for the button.
inline void afterPlayerPause(std::function<void()> then) {
  QTimer::singleShot(250, qApp, std::move(then));
}

}  // namespace startup
