/*
 * Draws a keyboard-focus ring over buttons and line edits from an event filter: FocusIn and
 * FocusOut choose the marked control through mark(), and Paint draws the ring while that control
 * holds the focus.
 */
#include "ui/focusring.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>

namespace valdara::ui {

namespace {

bool isControl(const QObject* object) {
  return qobject_cast<const QAbstractButton*>(object) || qobject_cast<const QLineEdit*>(object);
}

void paintRing(QWidget* control) {
  QPainter painter(control);
  const QRect edge = control->rect();
  painter.setPen(Qt::black);
  // A one-pixel pen draws one pixel past a rectangle's width and height, hence the trim; yellow
  // sits one pixel further in.
  painter.drawRect(edge.adjusted(0, 0, -1, -1));
  painter.setPen(QColor(0xFF, 0xFF, 0x00));
  painter.drawRect(edge.adjusted(1, 1, -2, -2));
}

}  // namespace

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      if (isControl(watched)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::MouseFocusReason) mark(static_cast<QWidget*>(watched));
        else if (reason == Qt::MouseFocusReason && marked_ == watched) mark(nullptr);
      }
      return false;
    case QEvent::FocusOut:
      // Losing the focus only because the window went inactive keeps the mark.
      if (watched == marked_ && static_cast<QFocusEvent*>(event)->reason() !=
                                     Qt::ActiveWindowFocusReason)
        mark(nullptr);
      return false;
    case QEvent::Paint:
      if (watched != marked_ || !marked_->hasFocus()) return false;
      // The control paints itself first; the ring goes over it.
      watched->event(event);
      paintRing(marked_);
      // True stops Qt painting the control again over its ring.
      return true;
    default:
      return false;
  }
}

void FocusRing::mark(QWidget* control) {
  if (marked_ == control) return;
  // Old and new controls both repaint, so the ring moves.
  if (marked_) marked_->update();
  marked_ = control;
  if (marked_) marked_->update();
}

}  // namespace valdara::ui
