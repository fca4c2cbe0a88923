#include <QApplication>
#include <QHash>
#include <QSet>
#include <QLabel>
#include <QtTest>

#include "every_text.h"
#include "text_fit.h"
#include "ui_test_support.h"

using valdara::Window;
using valdara::test::Program;

// The game on a high-density screen: Qt draws every window at twice its size. Each window keeps
// the logical size of its twips, its pictures are drawn from the @2x files rather than blown up,
// and no text may run past its box with the fonts rasterised at the larger size.
class HiDpi : public QObject {
  Q_OBJECT

  static void openEveryWindow(Program& p) {
    p.start();
    for (Window w : valdara::kWindows) p.game().window(w).shown = true;
    p.controller->refresh();
  }

 private slots:
  void initTestCase() { VALDARA_REQUIRE_DESIGN_FONT(); }

  // Sizes are logical pixels, 15 twips each, whatever the screen: Qt doubles them, not the game.
  void everyWindowHasTheSizeOfItsTwips() {
    // In the order of the windows, Form1 first.
    const QSize clientTwips[valdara::kWindowCount] = {
        {3015, 1710}, {10950, 8190}, {6375, 5190}, {4245, 3600}, {5055, 3390},
        {4935, 3330}, {4830, 3375}, {4950, 3510},  {4935, 3375}, {5010, 3360}, {4590, 4575},
        {5115, 1725}, {5745, 2595}, {1965, 3750},  {5040, 3510}, {5070, 3435}, {2415, 3285},
        {2430, 3210}, {2415, 3195}, {5475, 5475},  {9015, 8535}, {}};
    Program p;
    openEveryWindow(p);
    for (Window w : valdara::kWindows) {
      valdara::ui::GameWindow* window = p.window(w);
      QVERIFY2(window,
               qPrintable(QString("Form%1 was not built").arg(valdara::formNumber(w))));
      const QString form = window->objectName();
      // The history takes the size its screen allows; history_window_test checks its fit.
      if (w == Window::History) continue;
      const QSize client = clientTwips[valdara::index(w)] / 15;
      QVERIFY2(window->client()->size() == client, qPrintable(form));
      const QWidget* menu = window->menuWidget();
      const int menuHeight = menu && menu->isVisible() ? menu->height() : 0;
      QVERIFY2(window->size() == client + QSize(0, menuHeight), qPrintable(form));
    }
  }

  // Each picture comes from its sharp drawing, at the size in logical pixels that the designs
  // give it.
  void everyPictureIsTheSharpDrawing() {
    const QHash<QString, QSize> sizes = {
        {"Form2/Picture1", {565, 489}},  {"Form2/Image1", {55, 50}},
        {"Form2/Image2", {62, 51}},      {"Form2/Image3", {50, 47}},
        {"Form2/Image4", {57, 46}},      {"Form5/Picture1", {66, 93}},
        {"Form6/Picture2", {66, 93}},    {"Form7/Picture9", {66, 93}},
        {"Form8/Picture7", {66, 93}},    {"Form9/Picture8", {66, 93}},
        {"Form10/Picture3", {66, 93}},   {"Form11/Picture1", {118, 103}},
        {"Form13/Image1", {118, 103}},   {"Form15/Picture4", {66, 93}},
        {"Form16/Picture5", {66, 93}},   {"Form17/Picture2(2)", {83, 51}},
        {"Form17/Picture2(1)", {66, 93}}, {"Form18/Picture2(2)", {83, 51}},
        {"Form18/Picture2(0)", {66, 93}}, {"Form19/Picture2(2)", {83, 51}},
        {"Form19/Picture9", {66, 93}},   {"Form20/Picture1", {118, 103}},
        {"Form20/Picture3", {66, 93}},   {"Form20/Picture7", {66, 93}}};
    Program p;
    openEveryWindow(p);
    QSet<QString> seen;
    for (Window w : valdara::kWindows) {
      for (QLabel* box : p.window(w)->findChildren<QLabel*>()) {
        const QPixmap pixmap = box->pixmap();
        if (pixmap.isNull()) continue;
        const QString where = p.window(w)->objectName() + "/" +
                              box->objectName();
        QVERIFY2(sizes.contains(where), qPrintable(where + " shows a picture no one expects"));
        QVERIFY2(pixmap.devicePixelRatio() == 2.0, qPrintable(where));
        QVERIFY2(pixmap.deviceIndependentSize().toSize() == sizes[where], qPrintable(where));
        seen << where;
      }
    }
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
      QVERIFY2(seen.contains(it.key()), qPrintable(it.key() + " shows no picture"));
  }

  void noTextOverflowsItsBox_data() { valdara::test::everyLanguage(); }
  void noTextOverflowsItsBox() {
    QFETCH(QString, code);
    valdara::test::RowLanguage language(code);
    Program p;
    p.start();
    int checked = 0;
    QStringList clipped;
    valdara::test::inEveryTextState(p, [&] {
      for (Window w : valdara::kWindows)
        clipped << valdara::test::clippedTexts(p.window(w), checked);
    });
    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    QVERIFY(checked > 100);
  }

  // A name of any length wraps in its label and breaks where it must: never cut at the sides.
  void longNamesAreNeverCutAtTheSides() {
    Program p;
    openEveryWindow(p);
    const QStringList cut = valdara::test::cutNames(p);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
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
