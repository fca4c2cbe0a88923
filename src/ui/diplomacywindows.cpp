/*
 * Builds the diplomacy chooser, with its eight flags, and one window per country, with its
 * figures, treaty ladder and reply. Neither window changes the game itself: every click becomes a
 * move passed to Controller::play, and what the controls show is set only in sync, from the game
 * the controller holds. The chooser enables or greys each flag from the game. A country window
 * takes every place and size from that country's row of kCountryPlaces, and copies the attitude,
 * reply, hidden mood and the value and enabled state of each rung.
 */
#include "ui/diplomacywindows.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "diplomacy/countries.h"
#include "ui/accessibility.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/language.h"

namespace valdara::ui {

namespace {

// The background of both windows and of every label style below, so changing it recolours both
// windows alike.
constexpr unsigned kTeal = 0x00C0C0;
constexpr unsigned kRed = 0xFF0000;
// Every label of these windows stands on the window's own colour.
const LabelStyle kLabel{.background = kTeal};
// Used for the reply, which wraps inside a label 1335 twips tall.
const LabelStyle kWrapping{.background = kTeal, .wrap = true};
const LabelStyle kCentredWrapping{.background = kTeal, .wrap = true, .centred = true};

// A country that has joined us is out of diplomacy: its flag turns pale grey, plainly unlike
// any flag, so the player does not take it for another country.
QPixmap greyed(const QPixmap& picture) {
  // Drops the colour, then returns to a 32-bit format before the white wash is painted over it.
  QImage image = picture.toImage().convertToFormat(QImage::Format_Grayscale8);
  image.convertTo(QImage::Format_RGB32);
  QPainter painter(&image);
  // White at alpha 110 of 255 lifts every grey toward white: a black pixel ends at about 110, and
  // white stays 255.
  painter.fillRect(image.rect(), QColor(255, 255, 255, 110));
  painter.end();
  QPixmap pale = QPixmap::fromImage(image);
  // Keeps the pale copy at the picture's logical size, so paintEvent centres it exactly where the
  // coloured flag stood.
  pale.setDevicePixelRatio(picture.devicePixelRatio());
  return pale;
}

// A flag of the chooser: a picture box that can be clicked, or pressed with Space once it has
// the focus. A disabled flag is drawn grey and takes no clicks.
class FlagButton : public QAbstractButton {
 public:
  // The grey copy is made once, here; a picture that fails to load leaves both copies null, and
  // the button then draws only its focus frame.
  FlagButton(QWidget* parent, const char* id, const QString& pictureName, QRect place,
             const QString& name, const QString& toolTip)
      : QAbstractButton(parent), picture_(picture(pictureName)) {
    setObjectName(id);
    setGeometry(place);
    // Tab and clicks can both give the focus, which Space needs before it presses the flag.
    setFocusPolicy(Qt::StrongFocus);
    setTip(this, toolTip);
    setAccessibleName(translated(name));
    if (!picture_.isNull()) grey_ = greyed(picture_);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Like a flag's picture box: the whole cloth in view; a press nudges it.
    const QPixmap& shown = isEnabled() ? picture_ : grey_;
    if (!shown.isNull()) {
      // Centres the picture at its logical size inside the button, so a high-density picture is
      // not stretched.
      QRect target = QStyle::alignedRect(layoutDirection(), kFlagAlignment,
                                         shown.deviceIndependentSize().toSize(), rect());
      if (isDown()) target.translate(1, 1);
      painter.drawPixmap(target, shown);
    }
    // The frame is inset from the widget's edges so the whole outline stays inside the button.
    if (hasFocus()) {
      // Black dots on white, so the focus shows on a flag of any colour.
      const QRect frame = rect().adjusted(1, 1, -2, -2);
      painter.setPen(Qt::white);
      painter.drawRect(frame);
      // The dotted black pen over the solid white leaves white in the gaps.
      painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
      painter.drawRect(frame);
    }
  }

 private:
  QPixmap picture_;
  QPixmap grey_;
};

// The chooser's flags, two rows of four, in the order the Tab key walks them.
struct FlagPlace {
  Country country;
  int left, top;
};
// The constructor creates the flags in this order, so it is also the Tab order; flags_ is still
// indexed by Country, so this order may differ from Country's. Columns stand 1080 twips apart for
// flags 975 wide, leaving 105 between them.
constexpr FlagPlace kFlagPlaces[kCountryCount] = {
    {Country::Estonia, 0, 960},       {Country::Lithuania, 1080, 960},
    {Country::Belarus, 2160, 960},    {Country::Ukraine, 3240, 960},
    {Country::GreatBritain, 0, 2040}, {Country::Russia, 1080, 2040},
    {Country::Usa, 2160, 2040},       {Country::Poland, 3240, 2040}};

// Where the controls of a country window stand: left and top in twips. The windows were laid out
// one by one, so their places differ a little; the sizes are Estonia's everywhere but for the
// ladder of Great Britain, whose captions are longer, and the reply heading.
struct CountryPlaces {
  // Named after the controls they place, Label1 to Label9 and the button Command1.
  QPoint flag, label1, label2, label3, label4, label5, label6, label7;
  std::array<QPoint, kRungCount> boxes;  // Check1 to Check5
  QPoint lineFrom, lineTo, label8, label9, command1;
  // Passed to GameWindow as the client size.
  QSize size;  // client area
  // Width of every ladder box; only Great Britain's is wider.
  int ladderWidth;
  // Width of Label8 alone.
  int replyHeadingWidth;
};

// In the order of Country.
const CountryPlaces kCountryPlaces[kCountryCount] = {
    // Estonia
    {.flag = {120, 120}, .label1 = {1200, 120}, .label2 = {1920, 120}, .label3 = {1200, 480},
     .label4 = {2520, 480}, .label5 = {1200, 840}, .label6 = {3840, 840}, .label7 = {120, 1200},
     .boxes = {{{120, 1560}, {120, 1920}, {120, 2280}, {120, 2640}, {120, 3000}}},
     .lineFrom = {2160, 1560}, .lineTo = {2160, 3240}, .label8 = {2280, 1560},
     .label9 = {2280, 1920}, .command1 = {3600, 120}, .size = {5055, 3390}, .ladderWidth = 1935,
     .replyHeadingWidth = 1335},
    // Lithuania
    {.flag = {0, 0}, .label1 = {1080, 240}, .label2 = {1800, 240}, .label3 = {1080, 480},
     .label4 = {2400, 480}, .label5 = {1080, 720}, .label6 = {3720, 720}, .label7 = {0, 1080},
     .boxes = {{{0, 1440}, {0, 1800}, {0, 2160}, {0, 2520}, {0, 2880}}}, .lineFrom = {2040, 1440},
     .lineTo = {2040, 3120}, .label8 = {2160, 1440}, .label9 = {2160, 1800},
     .command1 = {3480, 120}, .size = {4935, 3330}, .ladderWidth = 1935, .replyHeadingWidth = 1335},
    // Belarus
    {.flag = {0, 120}, .label1 = {1080, 120}, .label2 = {1800, 120}, .label3 = {1080, 480},
     .label4 = {2400, 480}, .label5 = {1080, 840}, .label6 = {3720, 840}, .label7 = {0, 1200},
     .boxes = {{{0, 1560}, {0, 1920}, {0, 2280}, {0, 2640}, {0, 3000}}}, .lineFrom = {2040, 1560},
     .lineTo = {2040, 3240}, .label8 = {2160, 1560}, .label9 = {2160, 1920},
     .command1 = {3360, 120}, .size = {4830, 3375}, .ladderWidth = 1935, .replyHeadingWidth = 1575},
    // USA
    {.flag = {0, 120}, .label1 = {1080, 120}, .label2 = {1800, 120}, .label3 = {1080, 480},
     .label4 = {2400, 480}, .label5 = {1080, 840}, .label6 = {3720, 840}, .label7 = {0, 1200},
     .boxes = {{{0, 1560}, {0, 1920}, {0, 2280}, {0, 2640}, {0, 3000}}}, .lineFrom = {2040, 1560},
     .lineTo = {2040, 3240}, .label8 = {2160, 1560}, .label9 = {2160, 1920},
     .command1 = {3480, 120}, .size = {4950, 3510}, .ladderWidth = 1935, .replyHeadingWidth = 2055},
    // Great Britain
    {.flag = {0, 120}, .label1 = {1080, 120}, .label2 = {1800, 120}, .label3 = {1080, 480},
     .label4 = {2400, 480}, .label5 = {1080, 840}, .label6 = {3720, 840}, .label7 = {0, 1200},
     .boxes = {{{0, 1560}, {0, 1920}, {0, 2280}, {0, 2640}, {0, 3000}}}, .lineFrom = {2160, 1560},
     .lineTo = {2160, 3240}, .label8 = {2280, 1560}, .label9 = {2280, 1920},
     .command1 = {3480, 120}, .size = {4935, 3375}, .ladderWidth = 2055, .replyHeadingWidth = 2055},
    // Russia
    {.flag = {120, 120}, .label1 = {1200, 120}, .label2 = {1920, 120}, .label3 = {1200, 480},
     .label4 = {2520, 480}, .label5 = {1200, 840}, .label6 = {3840, 840}, .label7 = {120, 1200},
     .boxes = {{{120, 1560}, {120, 1920}, {120, 2280}, {120, 2640}, {120, 3000}}},
     .lineFrom = {2160, 1560}, .lineTo = {2160, 3240}, .label8 = {2280, 1560},
     .label9 = {2280, 1920}, .command1 = {3600, 120}, .size = {5010, 3360}, .ladderWidth = 1935,
     .replyHeadingWidth = 1335},
    // Ukraine
    {.flag = {120, 120}, .label1 = {1200, 120}, .label2 = {1920, 120}, .label3 = {1200, 480},
     .label4 = {2520, 480}, .label5 = {1200, 840}, .label6 = {3840, 840}, .label7 = {120, 1200},
     .boxes = {{{120, 1560}, {120, 1920}, {120, 2280}, {120, 2640}, {120, 3000}}},
     .lineFrom = {2160, 1560}, .lineTo = {2160, 3240}, .label8 = {2280, 1560},
     .label9 = {2280, 1920}, .command1 = {3480, 120}, .size = {5040, 3510}, .ladderWidth = 1935,
     .replyHeadingWidth = 1575},
    // Poland
    {.flag = {120, 120}, .label1 = {1200, 120}, .label2 = {1920, 120}, .label3 = {1200, 480},
     .label4 = {2520, 480}, .label5 = {1200, 840}, .label6 = {3840, 840}, .label7 = {120, 1200},
     .boxes = {{{120, 1560}, {120, 1920}, {120, 2280}, {120, 2640}, {120, 3000}}},
     .lineFrom = {2160, 1560}, .lineTo = {2160, 3240}, .label8 = {2280, 1560},
     .label9 = {2280, 1920}, .command1 = {3480, 120}, .size = {5070, 3435}, .ladderWidth = 1935,
     .replyHeadingWidth = 1575},
};

// The ladder, bottom rung first.
constexpr const char* kBoxId[kRungCount] = {"Check1", "Check2", "Check3", "Check4", "Check5"};
// One colour per rung, index for index with kBoxId.
constexpr unsigned kBoxColour[kRungCount] = {0xFFFF00, 0xFFC0FF, 0xFF0000, 0x00C000, 0xAF1D6D};

// Places a control from a table point and a size, all in twips: Estonia's flag, at({120, 120},
// 975, 975), becomes twips(120, 120, 975, 975).
QRect at(QPoint place, int width, int height) {
  return twips(place.x(), place.y(), width, height);
}

Qt::CheckState checkState(BoxValue value) {
  switch (value) {
    case BoxValue::Unticked: return Qt::Unchecked;
    case BoxValue::Ticked: return Qt::Checked;
    // A grey box shows the middle state of a check box.
    case BoxValue::Grey: return Qt::PartiallyChecked;
  }
  // A value outside the three cases shows as unticked.
  return Qt::Unchecked;
}

}  // namespace

ChooserWindow::ChooserWindow(Controller& c)
    : GameWindow(Window::Chooser, c, Kind::Child, {4245, 3600}, kTeal) {
  setAccessibleName(translated("Дипломатия"));
  QWidget* w = client();
  makeLabel(w, "Label1",
            "Для того, чтобы вызвать какую-нибудь страну на дипломатический приём, щёлкайте по "
            "соответствующим флагам!",
            twips(600, 0, 3015, 855), kCentredWrapping);
  // Each flag is stored at its country's index, so sync can reach it by Country whatever its place
  // in the chooser.
  for (const FlagPlace& f : kFlagPlaces) {
    const CountryInfo& info = countryInfo(f.country);
    auto* flag = new FlagButton(w, info.flagName, flagPicture(f.country),
                                twips(f.left, f.top, 975, 975), info.name, info.flagToolTip);
    // The controller is captured by reference; it owns every window, so it outlives these
    // connections. A disabled flag emits no click, so greying it in sync is what keeps the player
    // from visiting that country.
    connect(flag, &QAbstractButton::clicked, this, [&c, country = f.country] {
      c.play({Command::VisitCountry, index(country)});
    });
    flags_[index(f.country)] = flag;
  }
  auto* ok = makeButton(w, "Command1", "OK", twips(1560, 3120, 975, 375));
  connect(ok, &QPushButton::clicked, this, [&c] { c.play({Command::CloseChooser}); });
}

// Each Country in kCountries needs an entry in kFlagPlaces, or its slot in flags_ stays null when
// it is used here.
void ChooserWindow::sync(const Game& game) {
  for (Country country : kCountries)
    flags_[index(country)]->setEnabled(game.flagEnabled[index(country)]);
}

// kCountryPlaces must follow Country's order, since the row is looked up by the country's index.
CountryWindow::CountryWindow(Controller& c, Country country)
    : GameWindow(countryWindow(country), c, Kind::Child, kCountryPlaces[index(country)].size,
                 kTeal),
      country_(country) {
  QWidget* w = client();
  const CountryInfo& info = countryInfo(country);
  const CountryPlaces& p = kCountryPlaces[index(country)];
  setAccessibleName(translated(info.name));
  QLabel* flag = makeFlag(w, info.flagName, country, at(p.flag, 975, 975));
  flag->setAccessibleName(translated(info.name));
  makeLabel(w, "Label1", "Страна:", at(p.label1, 735, 255), kLabel);
  makeLabel(w, "Label2", info.name, at(p.label2, 1695, 255), kLabel);
  makeLabel(w, "Label3", "Правительство:", at(p.label3, 1335, 255), kLabel);
  makeLabel(w, "Label4", info.government, at(p.label4, 1335, 255), kLabel);
  QLabel* attitudeHeading =
      makeLabel(w, "Label5", "Хорошее отношение(% от народа):", at(p.label5, 2655, 255), kLabel);
  attitude_ = makeLabel(w, "Label6", {}, at(p.label6, 495, 255), kLabel);
  readWithHeading(attitude_, attitudeHeading);
  makeLabel(w, "Label7", "Соглашения:", at(p.label7, 1095, 255), kLabel);
  // r runs from the bottom rung up; for Estonia, rung 2 lands at at({120, 2280}, 1935, 255).
  for (int r = 0; r < kRungCount; ++r) {
    const Rung rung = static_cast<Rung>(r);
    boxes_[r] = new TreatyBoxButton(w, kBoxId[r], boxCaption(country, rung),
                                    at(p.boxes[r], p.ladderWidth, 255), kBoxColour[r]);
    // Whatever the button does to itself when clicked, the state it shows afterwards is the one
    // sync copies from the game.
    connect(boxes_[r], &QAbstractButton::clicked, this, [&c, country, rung] {
      c.play({Command::ClickTreatyBox, index(country), index(rung)});
    });
  }
  makeLine(w, "Line1", p.lineFrom, p.lineTo, kBlack);
  QLabel* replyHeading =
      makeLabel(w, "Label8", info.replyHeading, at(p.label8, p.replyHeadingWidth, 255), kLabel);
  reply_ = makeLabel(w, "Label9", {}, at(p.label9, 2655, 1335), kWrapping);
  readWithHeading(reply_, replyHeading);
  // The mood of this visit is the country's secret: the label exists but is never shown.
  mood_ = makeLabel(w, "Label10", {}, twips(4080, 1320, 375, 375), kLabel);
  mood_->hide();
  // The only way out of the visit; it plays LeaveCountry for this country.
  auto* leave = new PictureButton(w, "Command1", "Покинуть окно дипломатии",
                                  at(p.command1, 1335, 615), kRed);
  connect(leave, &QAbstractButton::clicked, this,
          [&c, country] { c.play({Command::LeaveCountry, index(country)}); });
}

void CountryWindow::sync(const Game& game) {
  // Every field shown comes from this country's state, so the window never keeps a value of its
  // own between syncs.
  const CountryState& s = game.country(country_);
  setText(attitude_, numberText(s.attitude));
  // The reply is chosen by country and reply together, then translated into the current language.
  setText(reply_, translated(replyText(country_, s.reply)));
  setText(mood_, numberText(s.mood));
  // Each rung takes both its tick and whether it can be clicked from the game's box.
  for (int r = 0; r < kRungCount; ++r) {
    const TreatyBox& box = game.box(country_, static_cast<Rung>(r));
    boxes_[r]->setCheckState(checkState(box.value));
    boxes_[r]->setEnabled(box.enabled);
  }
}

}  // namespace valdara::ui
