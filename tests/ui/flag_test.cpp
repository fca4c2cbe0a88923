// Every flag shows its whole cloth wherever it appears: the chooser, the country windows, the
// battle windows and the UN window. The boxes are square and the pictures are not; a box that
// cut off a band would still look like a flag, so the check counts each band's colour in what
// the box shows against the flag's own picture.
#include <QImage>
#include <QTest>

#include <vector>

#include "diplomacy/countries.h"
#include "ui_test_support.h"
#include "war/fronts.h"

namespace valdara::test {
namespace {

// The colours of each flag's bands, as the flags are; white is left out, as the sky behind the
// cloth is nearly white too.
struct FlagColours {
  Country country;
  std::vector<unsigned> bands;
};
const FlagColours kFlagColours[] = {
    {Country::Estonia, {0x0072CE, 0x000000}},
    {Country::Lithuania, {0xFDB913, 0x006A44, 0xC1272D}},
    {Country::Belarus, {0xC8313E, 0x4AA657}},
    {Country::Usa, {0xB22234, 0x3C3B6E}},
    {Country::GreatBritain, {0x012169, 0xC8102E}},
    {Country::Russia, {0x0039A6, 0xD52B1E}},
    {Country::Ukraine, {0x0057B7, 0xFFD700}},
    {Country::Poland, {0xDC143C}},
};

int chroma(QColor c) {
  return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
}

// Pixels of a band's colour, with room for the light and shade of the cloth's folds, and as
// vivid as the band, so that the greys of the pole and its foot never count as navy blue.
int pixelsOf(const QImage& image, QColor band) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::max({std::abs(c.red() - band.red()), std::abs(c.green() - band.green()),
                    std::abs(c.blue() - band.blue())}) <= 60 &&
          chroma(c) * 2 >= chroma(band))
        ++count;
    }
  return count;
}

// What the player sees of a widget: its part inside every box that holds it, grabbed from its
// window.
QImage shownPart(QWidget* widget) {
  QWidget* window = widget->window();
  QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
  for (QWidget* w = widget->parentWidget(); w != window; w = w->parentWidget())
    shown &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
  return window->grab(shown).toImage();
}

class FlagTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { quietenExpectedWarnings(); }
  void everyBoxShowsTheWholeCloth();
};

void FlagTest::everyBoxShowsTheWholeCloth() {
  Program p;
  p.start();
  for (Window w : kWindows) p.controller->prepare(w);
  int boxes = 0;
  for (const FlagColours& flag : kFlagColours) {
    const Country c = flag.country;
    const CountryInfo& info = countryInfo(c);
    const QImage own = ui::picture(ui::flagPicture(c)).toImage();
    std::vector<std::pair<QString, QWidget*>> shown = {
        {"chooser", p.control(Window::Chooser, info.flagName)},
        {"country window", p.control(countryWindow(c), info.flagName)}};
    for (Front f : kFronts)
      if (frontInfo(f).country == c) {
        const FrontInfo& front = frontInfo(f);
        const QString id = front.enemyFlagIndex
                               ? QString("%1(%2)").arg(front.enemyFlag).arg(*front.enemyFlagIndex)
                               : QString(front.enemyFlag);
        shown.push_back({"battle window", p.window(battleWindow(f))->findChild<QWidget*>(id)});
      }
    if (c == Country::Russia) shown.push_back({"UN window", p.control(Window::Un, "Picture3")});
    if (c == Country::Usa) shown.push_back({"UN window", p.control(Window::Un, "Picture7")});
    for (const auto& [where, box] : shown) {
      const QString what = QString("%1 in the %2").arg(info.name, where);
      QVERIFY2(box, qPrintable(what));
      const QImage seen = shownPart(box);
      for (unsigned band : flag.bands) {
        const int inPicture = pixelsOf(own, QColor::fromRgb(band));
        const int inBox = pixelsOf(seen, QColor::fromRgb(band));
        QVERIFY2(inPicture > 100, qPrintable(what + ": the picture lacks a band"));
        QVERIFY2(inBox * 10 >= inPicture * 9,
                 qPrintable(QString("%1: band #%2 shows %3 of its %4 pixels")
                                .arg(what)
                                .arg(band, 6, 16, QChar('0'))
                                .arg(inBox)
                                .arg(inPicture)));
      }
      ++boxes;
    }
  }
  QCOMPARE(boxes, 8 * 2 + 3 + 2);
}

}  // namespace
}  // namespace valdara::test

QTEST_MAIN(valdara::test::FlagTest)
#include "flag_test.moc"
