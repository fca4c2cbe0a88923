#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

#include "core/game.h"

// The form kit: turns the tables of our window designs into widgets. Places and sizes come in
// twips (15 to a logical pixel); Qt scales logical pixels on high-density screens. The texts a
// control is made with are the game's source texts, shown in the language in use; texts set
// later (setText) are shown as given.
namespace valdara::ui {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel; }
QRect twips(int left, int top, int width, int height);
QSize twipsSize(int width, int height);

QColor rgb(unsigned hex);

// Colours that several windows of the game share.
inline constexpr unsigned kCrimson = 0xAF1D6D;
inline constexpr unsigned kYellow = 0xFFFF00;
inline constexpr unsigned kWhite = 0xFFFFFF;
inline constexpr unsigned kBlack = 0x000000;

// A game value as the windows show it.
QString numberText(long long value);

// "MS Sans Serif" of the designs, at a size in points of a 96 dpi screen.
struct FontSpec {
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};
QFont designFont(FontSpec spec);
inline const FontSpec kDialogFont{};
inline const FontSpec kSans975{9.75};

// Makes the designs' dialog font every control's default; call once at start-up.
void installDesignFonts();
// The game's own icon on every window's title bar and in the window switcher.
void installWindowIcon();

// A picture of the game, decoded once; the @2x drawing on high-density screens.
QPixmap picture(const QString& name);
// The name of a country's flag picture; the chooser, the country, battle and UN windows share it.
const char* flagPicture(Country country);
// A flag's cloth flies at the top of its pole: in a square box the picture stands at the top, so
// the whole cloth shows and only the foot of the pole is cut.
inline constexpr Qt::Alignment kFlagAlignment = Qt::AlignHCenter | Qt::AlignTop;

struct LabelStyle {
  unsigned foreground = 0x000000;
  std::optional<unsigned> background;  // none: transparent
  FontSpec font = kDialogFont;
  bool wrap = false;
  // A word longer than the box breaks where it must, as a player's name of any length does;
  // only whole lines are shown.
  bool breakWords = false;
  bool centred = false;
  bool border = false;
};

QLabel* makeLabel(QWidget* parent, const char* id, const QString& text, QRect place,
                  const LabelStyle& style);
// The lines a label shows, as it breaks them; a label that does not break words shows its text
// as one line.
QStringList shownLines(const QLabel* label);
QPushButton* makeButton(QWidget* parent, const char* id, const QString& caption, QRect place,
                        FontSpec font = kDialogFont);
// A picture box or image: shows its picture centred and clipped to the box, like a window
// onto it; the tool tip is its description and, until a better one is given, its name.
QLabel* makePicture(QWidget* parent, const char* id, const QString& pictureName, QRect place,
                    const QString& toolTip = {}, std::optional<unsigned> background = {});
// A country's flag in a square picture box, the whole cloth in view.
QLabel* makeFlag(QWidget* parent, const char* id, Country country, QRect place,
                 const QString& toolTip = {});
// A straight line from one point to another, in twips.
QWidget* makeLine(QWidget* parent, const char* id, QPoint from, QPoint to, unsigned colour);

void setTip(QWidget* widget, const QString& toolTip);
// Copies a text into a label only when it changed, so syncing after every click stays cheap;
// a value read with its heading is announced when a player's action changed it.
void setText(QLabel* label, const QString& text);
void setText(QAbstractButton* button, const QString& text);
// A window's caption, shown exactly as given, whatever a player's name puts into it; it is the
// window's accessible name too.
void setCaption(QWidget* window, const QString& caption);

// A command button with its picture above its caption; the caption wraps to the button.
class PictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  PictureButton(QWidget* parent, const char* id, const QString& caption, QRect place,
                unsigned background, const QString& pictureName = {});
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor background_;
  QPixmap picture_;
};

// A treaty box: a coloured push button that looks pressed while ticked and is hatched grey in
// its third state. To a screen reader it is a check box with its state. A click never changes
// the state by itself: the game's rule decides and the window shows what the game holds.
class TreatyBoxButton : public QCheckBox {
  Q_OBJECT
 public:
  TreatyBoxButton(QWidget* parent, const char* id, const QString& caption, QRect place,
                  unsigned colour);

  // The room and the font of the caption in the box's present state.
  QRect captionRoom() const;
  QFont captionFont() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  bool hitButton(const QPoint& pos) const override;
  void nextCheckState() override {}

 private:
  QColor colour_;
};

}  // namespace valdara::ui
