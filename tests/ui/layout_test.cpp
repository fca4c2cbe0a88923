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
      for (int i = 1; i <= valdara::kWindowCount; ++i) {
        QWidget* window = p.window(static_cast<Window>(i));
        QVERIFY2(window, qPrintable(QString("Form%1 was not built").arg(i)));
        clipped << valdara::test::clippedTexts(window, checked);
      }
    });
    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    QVERIFY(checked > 100);
  }
};

QTEST_MAIN(Layout)
#include "layout_test.moc"
