#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "ui/controller.h"
#include "ui/gamewindow.h"

namespace valdara::test {

// What a player sees of the game: which windows are up and which respond, every label's text,
// every button's caption and state, every box's tick, window by window.
inline QStringList whatIsShown(const ui::Controller& c) {
  QStringList seen;
  for (Window w : kWindows) {
    const ui::GameWindow* window = c.existing(w);
    if (!window || !window->isVisible()) continue;
    seen << QStringLiteral("%1 up, %2").arg(window->objectName(),
                                            window->isEnabled() ? "responds" : "disabled");
    seen << QStringLiteral("%1 caption %2").arg(window->objectName(), window->windowTitle());
    for (const QLabel* l : window->findChildren<QLabel*>())
      if (!l->objectName().isEmpty())
        seen << QStringLiteral("%1.%2 %3 «%4»")
                    .arg(window->objectName(), l->objectName(),
                         l->isVisibleTo(window) ? "shown" : "hidden", l->text());
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
      const auto* box = qobject_cast<const QCheckBox*>(b);
      seen << QStringLiteral("%1.%2 «%3» %4 %5")
                  .arg(window->objectName(), b->objectName(), b->text(),
                       b->isEnabled() ? "enabled" : "disabled",
                       box ? QString::number(box->checkState()) : QString::number(b->isChecked()));
    }
  }
  return seen;
}

// Handles the next modal window (a file dialog, a message box) as soon as it is up, from inside
// the event loop it runs. Delete the timer to give up waiting.
inline QTimer* whenModal(std::function<void(QWidget*)> handle) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, handle] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    handle(modal);
  });
  timer->start();
  return timer;
}

// Answers a file dialog with the file, as a player picks it; whether `modal` was one. `openedIn`
// gets the folder it opened in.
inline bool answerFileDialog(QWidget* modal, const QString& file, QString* openedIn = nullptr) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  if (!dialog) return false;
  if (openedIn) *openedIn = dialog->directory().absolutePath();
  dialog->selectFile(file);
  QMetaObject::invokeMethod(dialog, "accept");
  return true;
}

}  // namespace valdara::test
