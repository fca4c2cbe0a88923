#include <QtTest>

#include "every_text.h"
#include "text_fit.h"
#include "ui_test_support.h"

using valdara::Window;
using valdara::test::Program;

// Builds every window of the game and checks that no text of any control overflows its box, in
// every language and with every text the game can put into a window.
class Layout : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { VALDARA_REQUIRE_DESIGN_FONT(); }

  void noTextOverflowsItsBox_data() { valdara::test::everyLanguage(); }
  void noTextOverflowsItsBox() {
    QFETCH(QString, code);
    valdara::test::RowLanguage language(code);
    Program p;
    p.start();
    int checked = 0;
    QStringList clipped;
    valdara::test::inEveryTextState(p, [&] {
      for (Window w : valdara::kWindows) {
        QWidget* window = p.window(w);
        QVERIFY2(window, qPrintable(QString("Form%1 was not built").arg(valdara::formNumber(w))));
        clipped << valdara::test::clippedTexts(window, checked);
      }
    });
    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    QVERIFY(checked > 100);
  }

  // A name of any length wraps in its label and breaks where it must: never cut at the sides.
  void longNamesAreNeverCutAtTheSides() {
    Program p;
    p.start();
    for (Window w : valdara::kWindows) p.game().window(w).shown = true;
    p.controller->refresh();
    const QStringList cut = valdara::test::cutNames(p);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  }
};

QTEST_MAIN(Layout)
#include "layout_test.moc"
