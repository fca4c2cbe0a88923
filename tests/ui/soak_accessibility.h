#pragma once

// The soak's third kind of event: what a screen reader does to a window through its
// accessibility interfaces. It presses, toggles and opens menus on anything that has actions,
// now and then forcing an action the control does not offer, and sets, inserts, replaces and
// deletes text in the name box. Each event names its target by its path of child indices from
// the window's interface, so a failing program can be played again.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QList>
#include <QString>
#include <QStringList>

#include "../seeded_dice.h"
#include "ui/gamewindow.h"

namespace valdara::test {

struct AccessibleEvent {
  QString path;    // child indices from the window's interface, "2/0/5"; "" is the window
  QString action;  // an action name, or "set text", "insert", "replace", "delete"
  QString text;    // what an edit puts in
  int from = 0, to = 0;

  QString describe() const {
    QString what = "accessible " + action + " on ." + path;
    if (action == "insert" || action == "replace" || action == "delete")
      what += QStringLiteral(" [%1, %2)").arg(from).arg(to);
    return text.isEmpty() ? what : what + " \"" + text + "\"";
  }
};

inline QAccessibleInterface* accessibleAt(const ui::GameWindow* window, const QString& path) {
  QAccessibleInterface* node =
      QAccessible::queryAccessibleInterface(const_cast<ui::GameWindow*>(window));
  for (const QString& step : path.split('/', Qt::SkipEmptyParts)) {
    if (!node) return nullptr;
    node = node->child(step.toInt());
  }
  return node;
}

// The controls that end the program: a player seldom uses them.
inline bool leaves(Window w, const QString& control) {
  return (w == Window::Start && control == "Command2") ||
         (w == Window::Main && control == "exit") ||
         ((w == Window::Victory || w == Window::Resignation) && control == "Command1");
}

// The same for what a screen reader works: a control, or a menu item, in its window.
inline bool leavesTheGame(const QAccessibleInterface* node) {
  const QObject* object = node->object();
  const QObject* window = object;
  while (window && !qobject_cast<const ui::GameWindow*>(window)) window = window->parent();
  return window && leaves(static_cast<const ui::GameWindow*>(window)->id(), object->objectName());
}

// Saving and opening wait in the desktop's file dialog, which no soak answers; the saved-games
// tests drive them.
inline bool waitsInAFileDialog(const QObject* object) {
  if (!object) return false;
  const QString name = object->objectName();
  // The history window's "Сохранить..." (Command2 of Form22) asks for a file too.
  const QObject* window = object;
  while (window->parent()) window = window->parent();
  return name == "save" || name == "open" ||
         (name == "Command2" && window->objectName() == "Form22");
}

class AccessibilityPlayer {
 public:
  explicit AccessibilityPlayer(SeededDice& choices) : choices_(choices) {}

  // Something to do to the window, or nothing when it has nothing a screen reader can work.
  std::optional<AccessibleEvent> next(const ui::GameWindow* window) {
    std::vector<std::pair<QString, QAccessibleInterface*>> targets;
    collect(QAccessible::queryAccessibleInterface(const_cast<ui::GameWindow*>(window)), {},
            targets);
    if (targets.empty()) return std::nullopt;
    const auto& [path, node] = targets[choices_.below(static_cast<int>(targets.size()))];
    if (leavesTheGame(node) && !choices_.oneIn(10)) return std::nullopt;
    if (node->editableTextInterface() && choices_.oneIn(2)) return edit(path, node);
    QStringList actions = node->actionInterface()->actionNames();
    // A screen reader may ask for an action the control does not list.
    if (actions.isEmpty() || choices_.oneIn(4))
      actions = {QAccessibleActionInterface::pressAction(),
                 QAccessibleActionInterface::toggleAction(),
                 QAccessibleActionInterface::showMenuAction()};
    return AccessibleEvent{path, actions[choices_.below(static_cast<int>(actions.size()))], {}};
  }

 private:
  void collect(QAccessibleInterface* node, const QString& path,
               std::vector<std::pair<QString, QAccessibleInterface*>>& out) {
    if (!node || node->state().invisible || waitsInAFileDialog(node->object())) return;
    if (node->actionInterface() || node->editableTextInterface()) out.emplace_back(path, node);
    for (int i = 0; i < node->childCount(); ++i)
      collect(node->child(i), path.isEmpty() ? QString::number(i) : path + '/' + QString::number(i),
              out);
  }

  AccessibleEvent edit(const QString& path, QAccessibleInterface* node) {
    static const QStringList kActions = {"set text", "insert", "replace", "delete"};
    static const QString kLetters = QStringLiteral("Игрок1 <b>&[*]\tЖ");
    const int length = node->textInterface() ? node->textInterface()->characterCount() : 0;
    AccessibleEvent e{path, kActions[choices_.below(static_cast<int>(kActions.size()))], {}};
    if (e.action != "delete")
      for (int n = choices_.roll(4); n > 0; --n)
        e.text += kLetters[choices_.below(kLetters.size())];
    // Offsets a little outside the text too: a screen reader may send any.
    e.from = choices_.below(length + 3) - 1;
    e.to = e.from + choices_.below(4);
    return e;
  }

  SeededDice& choices_;
};

inline void performAccessible(const ui::GameWindow* window, const AccessibleEvent& e) {
  QAccessibleInterface* node = accessibleAt(window, e.path);
  if (!node) return;
  if (QAccessibleEditableTextInterface* text = node->editableTextInterface()) {
    if (e.action == "set text") return node->setText(QAccessible::Value, e.text);
    if (e.action == "insert") return text->insertText(e.from, e.text);
    if (e.action == "replace") return text->replaceText(e.from, e.to, e.text);
    if (e.action == "delete") return text->deleteText(e.from, e.to);
  }
  if (QAccessibleActionInterface* actions = node->actionInterface()) actions->doAction(e.action);
}

}  // namespace valdara::test
