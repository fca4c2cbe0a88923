#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

#include "ui_test_support.h"

using valdara::Window;
using valdara::test::Program;

// Builds every window of the game and checks that no text of any control overflows its box.
class Layout : public QObject {
  Q_OBJECT

  // Texts that may run past their box by design: the summary text does not scroll, a
  // player's name can be any length, and the years label lies under the word beside it.
  static bool mayOverflow(const QString& window, const QString& control) {
    static const QSet<QString> allowed = {"Form2/Label1", "Form11/Label2", "Form12/Label2",
                                          "Form12/Label4"};
    return allowed.contains(window + "/" + control);
  }

  static int textHeight(const QFontMetrics& fm, int width, const QString& text) {
    return fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
  }

 private slots:
  void noTextOverflowsItsBox() {
    Program p;
    p.start();
    for (int i = 1; i <= valdara::kWindowCount; ++i) p.game().windows[i].shown = true;
    p.controller->refresh();
    int checked = 0;
    QStringList clipped;
    auto expect = [&clipped](bool fits, const QString& where) {
      if (!fits) clipped << where;
    };
    for (int i = 1; i <= valdara::kWindowCount; ++i) {
      QWidget* window = p.window(static_cast<Window>(i));
      QVERIFY2(window, qPrintable(QString("Form%1 was not built").arg(i)));
      const QString form = window->objectName();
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
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    QVERIFY(checked > 100);
  }
};

QTEST_MAIN(Layout)
#include "layout_test.moc"
