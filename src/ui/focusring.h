#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace valdara::ui {

// Marks the control that has the keyboard with a ring of black and yellow inside its edge, plain
// on every colour of the game, the black of the improvement window included. A control that
// took the focus from a click is not marked: the player knows where they clicked.
class FocusRing : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void mark(QWidget* control);
  QPointer<QWidget> marked_;
};

}  // namespace valdara::ui
