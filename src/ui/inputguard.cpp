#include "ui/inputguard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace valdara::ui {

void InputGuard::becameUsable(const QWindow* window) {
  if (window) usableSince_[window] = ++moment_;
  // Heard first, before a screen reader's bridge, which holds keys back and hands on copies that
  // carry neither the moment nor the press they repeat: the filter that came last is asked first.
  qApp->removeEventFilter(this);
  qApp->installEventFilter(this);
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      if (watched->isWidgetType())
        return dropsMouse(static_cast<QWidget*>(watched)->window()->windowHandle(), event);
      return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return dropsKey(watched, event);
    default:
      return false;
  }
}

bool InputGuard::dropsMouse(const QWindow* window, QEvent* event) {
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // On a real X server the second press of a double-click reaches a control only as the
  // double-click itself: it is judged as the press it is.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    const quint64 time = mouse->timestamp();
    // A press that a control passed on to its parent is the same press, judged once.
    if (pressedBefore_ && time == lastPressTime_) return droppedButtons_.testFlag(mouse->button());
    const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // The window became usable after the last press, and this press follows that one as the
    // second click of a double-click does.
    const bool drop = pressedBefore_ && usableSince_.value(window) > lastPressMoment_ &&
                      time >= lastPressTime_ && time - lastPressTime_ < interval;
    pressedBefore_ = true;
    lastPressTime_ = time;
    lastPressMoment_ = moment_;
    droppedButtons_.setFlag(mouse->button(), drop);
    return drop;
  }
  const bool drop = droppedButtons_.testFlag(mouse->button());
  if (event->type() == QEvent::MouseButtonRelease) droppedButtons_.setFlag(mouse->button(), false);
  return drop;
}

// A screen reader's bridge holds each key back until the screen reader has heard of it, then
// hands the window a copy: the copy may come after a window opened, but it goes where the key
// went. So a key is judged by the window it went down in, not only by when it is heard.
bool InputGuard::dropsKey(QObject* watched, QEvent* event) {
  const auto* key = static_cast<QKeyEvent*>(event);
  const QWindow* window = nullptr;
  if (watched->isWindowType())
    window = static_cast<QWindow*>(watched);
  else if (watched->isWidgetType())
    window = static_cast<QWidget*>(watched)->window()->windowHandle();
  // X repeats a held key as a release and a press of one moment; Qt marks the pair as a repeat
  // only when it has both in hand, so a repeat can come as a press of its own.
  const quint64 time = key->timestamp();
  const bool repeat = key->isAutoRepeat() || (time != 0 && releasedAt_.value(key->key()) == time);
  if (event->type() == QEvent::KeyRelease) releasedAt_[key->key()] = time;
  if (event->type() == QEvent::KeyPress && !repeat) {
    keysDown_[key->key()] = {moment_, window};
    return false;
  }
  // A repeat or the release of a key that went down in another window, or before this one
  // could be used.
  if (!window) return false;
  const auto down = keysDown_.constFind(key->key());
  const quint64 since = usableSince_.value(window);
  return since > 0 &&
         (down == keysDown_.constEnd() || down->window != window || down->moment < since);
}

}  // namespace valdara::ui
