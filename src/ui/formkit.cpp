#include "ui/formkit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <cmath>

#include "core/values.h"
#include "ui/accessibility.h"
#include "ui/bmpfile.h"
#include "ui/language.h"

// The pictures are compiled into our static library; its resources register only when asked.
static void registerPictures() { Q_INIT_RESOURCE(assets); }
static void registerIcons() { Q_INIT_RESOURCE(icons); }

namespace valdara::ui {

namespace {

// Liberation Sans has the metrics the texts were laid out for; DejaVu Sans is the fallback.
QStringList installedSans() { return {"Liberation Sans", "DejaVu Sans", "Noto Sans"}; }

// A picture box keeps its picture's colours when its window is inert behind another window;
// only controls show that they cannot be used.
class PictureBox : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (isEnabled() || pixmap().isNull()) {
      QLabel::paintEvent(event);
      return;
    }
    QPainter painter(this);
    if (autoFillBackground()) painter.fillRect(rect(), palette().color(QPalette::Window));
    const QPixmap pix = pixmap();
    const QRect target = QStyle::alignedRect(layoutDirection(), alignment(),
                                             pix.deviceIndependentSize().toSize(), contentsRect());
    painter.setClipRect(contentsRect());
    painter.drawPixmap(target, pix);
  }
};

// A label whose words break anywhere when they must: a long name is never cut at the sides,
// only its lines that do not fit at the bottom are left out.
class WordBreakingLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // Lays the text out in the label's box; returns how many whole lines fit.
  int layOut(QTextLayout& layout) const {
    const QRect box = contentsRect();
    layout.setText(text());
    layout.setFont(font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int whole = 0;
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(box.width());
      if (y + line.height() > box.height() + 1) break;
      line.setPosition(QPointF(0, y));
      y += line.height();
      ++whole;
    }
    layout.endLayout();
    return whole;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextLayout layout;
    const int whole = layOut(layout);
    for (int i = 0; i < whole; ++i) layout.lineAt(i).draw(&painter, contentsRect().topLeft());
  }
};

// A line is a thin widget that paints itself; it owns no game value.
class LineWidget : public QWidget {
 public:
  LineWidget(QWidget* parent, QPoint from, QPoint to, QColor colour)
      : QWidget(parent), colour_(colour) {
    const QPoint a(px(from.x()), px(from.y()));
    const QPoint b(px(to.x()), px(to.y()));
    const QRect box = QRect(a, b).normalized();
    setGeometry(box.left(), box.top(), std::max(box.width(), 1), std::max(box.height(), 1));
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(colour_, 1));
    painter.drawLine(from_, to_);
  }

 private:
  QColor colour_;
  QPoint from_, to_;
};

void paintBevel(QPainter& painter, const QRect& r, const QColor& face, bool sunken, bool enabled) {
  painter.fillRect(r, face);
  const QColor light = sunken ? face.darker(160) : face.lighter(160);
  const QColor dark = sunken ? face.lighter(130) : face.darker(200);
  painter.setPen(light);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(dark);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
  if (!enabled) painter.fillRect(r, QColor(255, 255, 255, 60));
}

// A control that cannot be used: its colour fades two thirds of the way to a light grey, and its
// caption turns dark grey, still easy to read on it.
QColor muted(const QColor& colour) {
  constexpr int kGrey = 0xD8;
  return QColor((colour.red() + 2 * kGrey) / 3, (colour.green() + 2 * kGrey) / 3,
                (colour.blue() + 2 * kGrey) / 3);
}
const QColor kMutedCaption(0x55, 0x55, 0x55);

void paintFocus(QPainter& painter, const QRect& r) {
  QPen pen(Qt::black, 1, Qt::DotLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(r.adjusted(3, 3, -4, -4));
}

// Our sans runs a few per cent wider than the font the boxes were drawn for; a one-line text
// that would overrun its box gets its letters a hair closer rather than losing its last ones.
void fitToWidth(QLabel* label) {
  if (label->wordWrap() || label->text().isEmpty()) return;
  const int width = label->contentsRect().width();
  const int advance = QFontMetrics(label->font()).horizontalAdvance(label->text());
  if (advance <= width) return;
  QFont font = label->font();
  font.setLetterSpacing(QFont::PercentageSpacing, std::max(88, 100 * width / advance));
  label->setFont(font);
}

}  // namespace

QRect twips(int left, int top, int width, int height) {
  return QRect(px(left), px(top), px(width), px(height));
}

QSize twipsSize(int width, int height) { return QSize(px(width), px(height)); }

QColor rgb(unsigned hex) { return QColor::fromRgb(QRgb(hex)); }

QString numberText(long long value) { return QString::fromStdString(writeNumber(value)); }

const char* flagPicture(Country country) {
  static constexpr const char* kFlags[kCountryCount] = {
      "flag_estonia", "flag_lithuania", "flag_belarus", "flag_usa",
      "flag_britain", "flag_russia",    "flag_ukraine", "flag_poland"};
  return kFlags[index(country)];
}

void installDesignFonts() { QApplication::setFont(designFont(kDialogFont)); }

void installWindowIcon() {
  registerIcons();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128})
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
}

QFont designFont(FontSpec spec) {
  // The installed sans is asked for by name: a substitution for the designs' "MS Sans Serif"
  // made fontconfig work out a second list of fallback fonts at start-up.
  QFont font(installedSans().first());
  font.setFamilies(installedSans());
  // Sizes are given for a 96 dpi screen; pixel sizes keep them to the twips of the layout.
  font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  return font;
}

QPixmap picture(const QString& name) {
  static QHash<QString, QPixmap> cache;
  static const bool registered = (registerPictures(), true);
  (void)registered;
  const bool dense = qApp && qApp->devicePixelRatio() > 1.0;
  const QString key = dense ? name + "@2x" : name;
  auto found = cache.constFind(key);
  if (found != cache.constEnd()) return *found;
  QPixmap pixmap = loadPicture(":/" + key + ".bmp");
  if (dense && !pixmap.isNull()) pixmap.setDevicePixelRatio(2.0);
  if (pixmap.isNull()) pixmap = loadPicture(":/" + name + ".bmp");
  cache.insert(key, pixmap);
  return pixmap;
}

QStringList shownLines(const QLabel* label) {
  const auto* breaking = dynamic_cast<const WordBreakingLabel*>(label);
  if (!breaking) return {label->text()};
  QTextLayout layout;
  const int whole = breaking->layOut(layout);
  QStringList lines;
  for (int i = 0; i < whole; ++i) {
    const QTextLine line = layout.lineAt(i);
    lines << label->text().mid(line.textStart(), line.textLength());
  }
  return lines;
}

void setTip(QWidget* widget, const QString& toolTip) {
  const QString shown = translated(toolTip);
  widget->setToolTip(shown);
  widget->setAccessibleDescription(shown);
}

void setText(QLabel* label, const QString& text) {
  if (label->text() != text) {
    label->setText(text);
    label->setAccessibleName(spokenName(label, text));
    noteChangedValue(label);
  }
}

void setText(QAbstractButton* button, const QString& text) {
  if (button->text() != text) {
    button->setText(text);
    button->setAccessibleName(spokenName(button, text));
    noteChangedValue(button);
  }
}

// Qt takes "[*]" in a caption for the place of its unsaved-changes mark and drops it, but reads
// "[*][*]" as one literal "[*]": doubling each one keeps a name such as "a[*]b" whole.
void setCaption(QWidget* window, const QString& caption) {
  QString escaped = caption;
  escaped.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  if (window->windowTitle() != escaped) window->setWindowTitle(escaped);
  if (window->accessibleName() != caption) window->setAccessibleName(caption);
}

QLabel* makeLabel(QWidget* parent, const char* id, const QString& text, QRect place,
                  const LabelStyle& style) {
  auto* label = style.breakWords ? new WordBreakingLabel(parent) : new QLabel(parent);
  label->setObjectName(id);
  label->setTextFormat(Qt::PlainText);  // a player's name is never markup
  label->setGeometry(place);
  label->setFont(designFont(style.font));
  label->setWordWrap(style.wrap || style.breakWords);
  label->setAlignment((style.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  label->setContentsMargins(0, 0, 0, 0);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, rgb(style.foreground));
  if (style.background) {
    palette.setColor(QPalette::Window, rgb(*style.background));
    label->setAutoFillBackground(true);
  }
  label->setPalette(palette);
  if (style.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
  const QString shown = translated(text);
  label->setText(shown);
  label->setAccessibleName(shown);
  fitToWidth(label);
  return label;
}

QPushButton* makeButton(QWidget* parent, const char* id, const QString& caption, QRect place,
                        FontSpec font) {
  const QString shown = translated(caption);
  auto* button = new QPushButton(shown, parent);
  button->setObjectName(id);
  button->setGeometry(place);
  button->setFont(designFont(font));
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setAccessibleName(shown);
  return button;
}

QLabel* makePicture(QWidget* parent, const char* id, const QString& pictureName, QRect place,
                    const QString& toolTip, std::optional<unsigned> background) {
  auto* box = new PictureBox(parent);
  box->setObjectName(id);
  box->setGeometry(place);
  box->setPixmap(picture(pictureName));
  box->setAlignment(Qt::AlignCenter);
  if (background) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, rgb(*background));
    box->setPalette(palette);
    box->setAutoFillBackground(true);
  }
  if (!toolTip.isEmpty()) {
    setTip(box, toolTip);
    box->setAccessibleName(translated(toolTip));
  }
  return box;
}

QLabel* makeFlag(QWidget* parent, const char* id, Country country, QRect place,
                 const QString& toolTip) {
  QLabel* flag = makePicture(parent, id, flagPicture(country), place, toolTip);
  flag->setAlignment(kFlagAlignment);
  return flag;
}

QWidget* makeLine(QWidget* parent, const char* id, QPoint from, QPoint to, unsigned colour) {
  auto* line = new LineWidget(parent, from, to, rgb(colour));
  line->setObjectName(id);
  return line;
}

PictureButton::PictureButton(QWidget* parent, const char* id, const QString& caption, QRect place,
                             unsigned background, const QString& pictureName)
    : QAbstractButton(parent), background_(rgb(background)) {
  setObjectName(id);
  setGeometry(place);
  setText(translated(caption));
  setAccessibleName(text());
  setFocusPolicy(Qt::StrongFocus);
  if (!pictureName.isEmpty()) picture_ = picture(pictureName);
}

QSize PictureButton::sizeHint() const { return size(); }

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  paintBevel(painter, r, background_, isDown(), isEnabled());
  const QRect inner = r.adjusted(4, 4, -4, -4);
  // The caption takes the lines it needs at the bottom; the picture is centred above it.
  const QFontMetrics metrics(font());
  const QRect textBox =
      metrics.boundingRect(inner, Qt::AlignHCenter | Qt::TextWordWrap, text());
  const int textHeight = textBox.height();
  const QRect pictureArea(inner.left(), inner.top(), inner.width(),
                          inner.height() - textHeight - 2);
  const int shift = isDown() ? 1 : 0;
  if (!picture_.isNull()) {
    const QSize size = picture_.deviceIndependentSize().toSize();
    QRect target(QPoint(0, 0), size);
    target.moveCenter(pictureArea.center() + QPoint(shift, shift));
    painter.save();
    // A picture larger than its room is cropped to it, so the caption below stays clear.
    painter.setClipRect(pictureArea);
    if (!isEnabled()) painter.setOpacity(0.5);
    painter.drawPixmap(target, picture_);
    painter.restore();
  }
  painter.setPen(isEnabled() ? palette().color(QPalette::Active, QPalette::ButtonText)
                             : palette().color(QPalette::Disabled, QPalette::ButtonText));
  const QRect captionArea(inner.left() + shift, inner.bottom() - textHeight + shift,
                          inner.width(), textHeight);
  painter.drawText(captionArea, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, text());
  if (hasFocus()) paintFocus(painter, r);
}

TreatyBoxButton::TreatyBoxButton(QWidget* parent, const char* id, const QString& caption,
                                 QRect place, unsigned colour)
    : QCheckBox(translated(caption), parent), colour_(rgb(colour)) {
  setObjectName(id);
  setGeometry(place);
  setTristate(true);
  setAccessibleName(text());
  setFocusPolicy(Qt::StrongFocus);
}

bool TreatyBoxButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// The tick is drawn in the first 13 pixels of a ticked box, which is pressed in by a pixel: its
// caption is centred in the room right of the tick, so that the two never run into each other.
QRect TreatyBoxButton::captionRoom() const {
  constexpr int kTickEnd = 13;
  if (checkState() == Qt::Checked) return rect().adjusted(kTickEnd, 1, -1, 0);
  return rect().adjusted(2, 0, -2, 0);
}

// Italics tell a box that cannot be clicked; a caption longer than its room gets its letters a
// hair closer, as a one-line label does.
QFont TreatyBoxButton::captionFont() const {
  QFont captionFont = font();
  captionFont.setItalic(!isEnabled());
  const int room = captionRoom().width();
  const int advance = QFontMetrics(captionFont).horizontalAdvance(text());
  if (advance > room)
    captionFont.setLetterSpacing(QFont::PercentageSpacing, std::max(88, 100 * room / advance));
  return captionFont;
}

void TreatyBoxButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  const bool ticked = checkState() == Qt::Checked;
  const bool grey = checkState() == Qt::PartiallyChecked;
  // A ticked box is pressed in and a shade darker, so it reads as ticked even when disabled.
  const QColor colour = isEnabled() ? colour_ : muted(colour_);
  const QColor face = grey ? QColor(0xC0, 0xC0, 0xC0) : ticked ? colour.darker(110) : colour;
  paintBevel(painter, r, face, ticked || isDown(), true);
  if (grey) {
    painter.fillRect(r.adjusted(1, 1, -1, -1), QBrush(QColor(0x80, 0x80, 0x80), Qt::BDiagPattern));
  }
  const int shift = ticked ? 1 : 0;
  // Black on every colour of the ladder; a muted box's caption greys with it, but its tick stays
  // black, so a ticked box still reads as ticked.
  painter.setPen(QColor(Qt::black));
  if (ticked) {
    // A tick at the left edge, drawn as two strokes so it needs no glyph from the font.
    QPen pen(painter.pen().color(), 1.6);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    const int y = r.center().y() + shift;
    painter.drawPolyline(QPolygonF({QPointF(4, y), QPointF(7, y + 3), QPointF(12, y - 4)}));
    painter.restore();
  }
  painter.setFont(captionFont());
  if (!isEnabled()) painter.setPen(kMutedCaption);
  painter.drawText(captionRoom(), Qt::AlignCenter, text());
  if (hasFocus()) paintFocus(painter, r);
}

}  // namespace valdara::ui
