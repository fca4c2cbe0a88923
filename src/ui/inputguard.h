#pragma once

#include <QHash>
#include <QObject>

class QWindow;

namespace valdara::ui {

// A click or key that began before a window could be used never acts in it. The second click of
// a double-click that opened a window, or that closed one and uncovered another, lands in a window
// the player has not seen yet; so does a key still held down from the window before. A click that
// begins a double-click interval after the last one acts at once, and so does an accessible
// action, which is not an input event at all.
class InputGuard : public QObject {
 public:
  using QObject::QObject;

  // The window was just shown or enabled: input that began before now does not act in it.
  void becameUsable(const QWindow* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool dropsMouse(const QWindow* window, QEvent* event);
  bool dropsKey(QObject* watched, QEvent* event);

  // Counts the moments a window became usable; each window remembers its own.
  quint64 moment_ = 0;
  QHash<const QWindow*, quint64> usableSince_;
  // The last press anywhere: when it came, and the moment it came in.
  quint64 lastPressTime_ = 0;
  quint64 lastPressMoment_ = 0;
  bool pressedBefore_ = false;
  Qt::MouseButtons droppedButtons_;
  // Where and when each key went down.
  struct KeyDown {
    quint64 moment;
    const QWindow* window;
  };
  QHash<int, KeyDown> keysDown_;
  // When each key was last let go, as the window system stamped it.
  QHash<int, quint64> releasedAt_;
};

}  // namespace valdara::ui
