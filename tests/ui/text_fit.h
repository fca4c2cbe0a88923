#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <cstdlib>

#include "core/game.h"
#include "ui/formkit.h"

namespace valdara::test {

// The rule every window keeps, at any scale of the screen: no text of a control runs past its
// box. The layout test checks it at the normal size, the high-density test at twice the size.

// Texts that may run past their box by design: the summary text does not scroll, a player's
// name can be any length, and the years label lies under the word beside it.
inline bool mayOverflow(const QString& window, const QString& control) {
  static const QSet<QString> allowed = {"Form2/Label1", "Form11/Label2", "Form12/Label2",
                                        "Form12/Label4"};
  return allowed.contains(window + "/" + control);
}

inline int textHeight(const QFontMetrics& fm, int width, const QString& text) {
  return fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

// Every text of the window that does not fit its box, as "Form/Control: text"; `checked` counts
// the texts looked at, so a caller can tell that the window had any.
inline QStringList clippedTexts(QWidget* window, int& checked) {
  QStringList clipped;
  const QString form = window->objectName();
  auto expect = [&clipped](bool fits, const QString& where) {
    if (!fits) clipped << where;
  };
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
    if (label->isHidden() || mayOverflow(form, label->objectName())) continue;
    const QFontMetrics fm(label->font());
    const QRect box = label->contentsRect();
    const QString where = form + "/" + label->objectName() + ": " + label->text();
    if (label->wordWrap()) {
      expect(textHeight(fm, box.width(), label->text()) <= box.height() + 2, where);
    } else {
      expect(fm.horizontalAdvance(label->text()) <= box.width(), where);
      expect(fm.height() <= box.height() + 2, where);
    }
    ++checked;
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;
    const QFontMetrics fm(button->font());
    const QString where = form + "/" + button->objectName() + ": " + button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const int room = button->width() - (radio ? 20 : 4);
    for (const QString& word : button->text().split(' '))
      expect(fm.horizontalAdvance(word) <= room, where);
    expect(textHeight(fm, room, button->text()) <= button->height(), where);
    ++checked;
  }
  return clipped;
}

// Names that a player may type, long ones with and without blanks: the name labels of the two
// ending windows show each one wrapped and cut at most at the bottom, never at the sides.
inline const QStringList kLongNames = {
    "Константинопольский", "Wolfeschlegelsteinhausenbergerdorff", QString(40, QChar(0x0416)),
    "Анна-Мария Александровна Константинопольская-Щербацкая", "WWWWWWWWWW WWWWWWWWWWWWW"};

// Whether a label's text runs past its left or right side: a line it shows wider than its box.
inline bool cutAtTheSides(QLabel* label) {
  const QFontMetrics fm(label->font());
  for (const QString& line : ui::shownLines(label))
    if (fm.horizontalAdvance(line.trimmed()) > label->contentsRect().width()) return true;
  return !label->text().startsWith(ui::shownLines(label).join(QString()));
}

// Every long name in the name labels of the victory and resignation windows, which must be up;
// the names that are cut, as "Form/Label: name".
template <class Program>
QStringList cutNames(Program& p) {
  QStringList cut;
  for (const QString& name : kLongNames) {
    p.game().victory.playerName = name.toStdString();
    p.game().resignation.playerName = name.toStdString();
    p.controller->refresh();
    for (Window w : {Window::Victory, Window::Resignation}) {
      auto* label = p.template control<QLabel>(w, "Label2");
      if (!label || label->text() != name || cutAtTheSides(label))
        cut << QString("Form%1/Label2: %2").arg(formNumber(w)).arg(name);
    }
  }
  return cut;
}

}  // namespace valdara::test
