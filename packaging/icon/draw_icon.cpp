// valdara_draw_icon OUTPUT_DIR
// Draws the game's icon, a shield in Latvia's carmine-white-carmine, as valdara-N.png for every
// size of the desktop's icon theme. The output is the same byte for byte on every run, so
// scripts/icons can redraw packaging/icons/ and git shows only real changes.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

const QColor kCarmine(0x9E, 0x30, 0x39);  // the flag's own dark red
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGold(0xF2, 0xC2, 0x30);
const QColor kInk(0x2B, 0x0A, 0x0E);  // outline: keeps the white band apart from a light panel

// The heater shield: straight sides for the top half, then two arcs meeting at the point.
QPainterPath shield(const QRectF& box) {
  const double l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
  const double mid = (l + r) / 2, shoulder = t + box.height() * 0.46;
  QPainterPath path;
  path.moveTo(l, t);
  path.lineTo(r, t);
  path.lineTo(r, shoulder);
  path.cubicTo(r, shoulder + box.height() * 0.30, mid + box.width() * 0.22, b - box.height() * 0.06,
               mid, b);
  path.cubicTo(mid - box.width() * 0.22, b - box.height() * 0.06, l, shoulder + box.height() * 0.30,
               l, shoulder);
  path.closeSubpath();
  return path;
}

QPainterPath star(QPointF centre, double outer) {
  const double inner = outer * 0.40;
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double radius = i % 2 == 0 ? outer : inner;
    const QPointF p(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (i == 0) path.moveTo(p);
    else path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

QImage drawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  // Small icons are the shield alone, as large as it goes; from 48 pixels up three gold stars
  // stand over it, as they do over Riga on the Freedom Monument.
  const bool stars = size >= 48;
  const double line = std::max(1.0, std::round(s / 32));
  const double top = stars ? std::round(s * 0.24) : std::round(s * 0.03);
  const double side = stars ? std::round(s * 0.13) : std::round(s * 0.09);
  const QRectF box(side + line / 2, top + line / 2, s - 2 * side - line, s - top - line / 2 - 0.5);
  const QPainterPath outline = shield(box);

  // The bands snap to whole pixels, so even at 16 pixels the white one stays a crisp stripe.
  const double bandTop = std::round(box.top() + box.height() * 2 / 5);
  const double bandBottom = std::max(bandTop + 1, std::round(box.top() + box.height() * 3 / 5));
  painter.setClipPath(outline);
  painter.fillRect(QRectF(0, 0, s, s), kCarmine);
  painter.fillRect(QRectF(0, bandTop, s, bandBottom - bandTop), kWhite);
  painter.setClipping(false);
  painter.setPen(QPen(kInk, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(outline);

  if (stars) {
    painter.setPen(QPen(kInk, std::max(1.0, line / 2)));
    painter.setBrush(kGold);
    const double radius = s * 0.09;
    for (int i = -1; i <= 1; ++i) {
      const QPointF centre(s / 2 + i * s * 0.24, s * 0.11 + std::abs(i) * s * 0.03);
      painter.drawPath(star(centre, radius));
    }
  }
  painter.end();
  return image;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: valdara_draw_icon OUTPUT_DIR\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "valdara_draw_icon: cannot create %s\n", argv[1]);
    return 1;
  }
  int failures = 0;
  for (int size : kSizes) {
    const QString file = QString("%1/valdara-%2.png").arg(folder).arg(size);
    if (!drawIcon(size).save(file, "PNG")) {
      std::fprintf(stderr, "valdara_draw_icon: cannot write %s\n", qPrintable(file));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
