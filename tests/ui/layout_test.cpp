#include <QtTest>

#include "text_fit.h"
#include "ui_test_support.h"

using valdara::Window;
using valdara::test::Program;

// Builds every window of the game and checks that no text of any control overflows its box.
class Layout : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { VALDARA_REQUIRE_DESIGN_FONT(); }

  void noTextOverflowsItsBox() {
    Program p;
    p.start();
    for (int i = 1; i <= valdara::kWindowCount; ++i) p.game().windows[i].shown = true;
    p.controller->refresh();
    int checked = 0;
    QStringList clipped;
    for (int i = 1; i <= valdara::kWindowCount; ++i) {
      QWidget* window = p.window(static_cast<Window>(i));
      QVERIFY2(window, qPrintable(QString("Form%1 was not built").arg(i)));
      clipped << valdara::test::clippedTexts(window, checked);
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    QVERIFY(checked > 100);
  }
};

QTEST_MAIN(Layout)
#include "layout_test.moc"
