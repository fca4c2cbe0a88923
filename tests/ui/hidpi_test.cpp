#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "text_fit.h"
#include "ui_test_support.h"

using valdara::Window;
using valdara::test::Program;

// The game on a high-density screen: Qt draws every window at twice its size. Each window must
// come out twice as large, its pictures drawn from the @2x files rather than blown up, and no
// text may run past its box with the fonts rasterised at the larger size.
class HiDpi : public QObject {
  Q_OBJECT

  static void openEveryWindow(Program& p) {
    p.start();
    for (int i = 1; i <= valdara::kWindowCount; ++i) p.game().windows[i].shown = true;
    p.controller->refresh();
  }

 private slots:
  void everyWindowIsDrawnAtTwiceItsSize() {
    Program p;
    openEveryWindow(p);
    for (int i = 1; i <= valdara::kWindowCount; ++i) {
      QWidget* window = p.window(static_cast<Window>(i));
      QVERIFY2(window, qPrintable(QString("Form%1 was not built").arg(i)));
      const QPixmap grab = window->grab();
      const QString form = window->objectName();
      QVERIFY2(!window->size().isEmpty(), qPrintable(form));
      QCOMPARE(grab.devicePixelRatio(), 2.0);
      QCOMPARE(grab.size(), window->size() * 2);
    }
  }

  void everyPictureIsTheSharpDrawing() {
    Program p;
    openEveryWindow(p);
    int pictures = 0;
    for (int i = 1; i <= valdara::kWindowCount; ++i) {
      for (QLabel* box : p.window(static_cast<Window>(i))->findChildren<QLabel*>()) {
        const QPixmap pixmap = box->pixmap();
        if (pixmap.isNull()) continue;
        const QString where = p.window(static_cast<Window>(i))->objectName() + "/" +
                              box->objectName();
        QVERIFY2(pixmap.devicePixelRatio() == 2.0, qPrintable(where));
        ++pictures;
      }
    }
    // The map is the largest picture: scaled up, it would show at once.
    const QPixmap map = p.control<QLabel>(Window::Main, "Picture1")->pixmap();
    QVERIFY(!map.isNull());
    QCOMPARE(map.devicePixelRatio(), 2.0);
    QCOMPARE(map.size(), map.deviceIndependentSize().toSize() * 2);
    QVERIFY(pictures > 1);
  }

  void noTextOverflowsItsBox() {
    Program p;
    openEveryWindow(p);
    int checked = 0;
    QStringList clipped;
    for (int i = 1; i <= valdara::kWindowCount; ++i)
      clipped << valdara::test::clippedTexts(p.window(static_cast<Window>(i)), checked);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    QVERIFY(checked > 100);
  }
};

// QTEST_MAIN would make the application first; the scale must be set before it exists.
int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  valdara::test::quietenExpectedWarnings();
  HiDpi test;
  return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
