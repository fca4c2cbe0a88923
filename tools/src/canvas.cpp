/*
 * Provides the shared drawing helpers. Canvas fills its image before the painter begins, then
 * scales the painter so callers draw in 1x coordinates. fixedFont ends the process with status 2
 * when DejaVu Sans does not resolve. drawHaloText and haloTextBounds both build their text through
 * textPath, so the drawn text and the reported box come from one path.
 */
#include "canvas.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace drawassets {

Canvas::Canvas(int width, int height, int factor, QColor background)
    : image(width * factor, height * factor, QImage::Format_ARGB32_Premultiplied) {
  image.fill(background);
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // With factor 2, a 10-unit line drawn by a caller covers 20 pixels.
  painter.scale(factor, factor);
}

QFont fixedFont(int pixelSize, bool bold, bool italic) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);  // same shapes at 1x and 2x
  font.setStyleStrategy(QFont::PreferAntialias);
  if (QFontInfo(font).family() != QStringLiteral("DejaVu Sans")) {
    std::fprintf(stderr, "valdara_drawassets: font DejaVu Sans is not installed\n");
    std::exit(2);
  }
  return font;
}

namespace {

QPainterPath textPath(const QString& text, QFont font, QPointF anchor, double letterSpacing) {
  font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  QPainterPath path;
  path.addText(0, 0, font, text);
  // Centre on the advance width, minus the trailing letter space.
  const double width = QFontMetricsF(font).horizontalAdvance(text) - letterSpacing;
  // The path's y of 0 is the baseline, so translating by anchor.y puts the baseline on the anchor.
  path.translate(anchor.x() - width / 2, anchor.y());
  return path;
}

}  // namespace

QRectF drawHaloText(QPainter& p, const QString& text, const QFont& font, QPointF anchor,
                    QColor fill, QColor halo, double haloWidth, double letterSpacing) {
  const QPainterPath path = textPath(text, font, anchor, letterSpacing);
  p.save();
  // The halo is stroked first and the fill painted over it, so only the outer half of the stroke
  // stays visible; that half-width is what the returned box adds.
  if (haloWidth > 0) {
    p.setPen(QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
  return path.boundingRect().adjusted(-haloWidth / 2, -haloWidth / 2, haloWidth / 2, haloWidth / 2);
}

QRectF haloTextBounds(const QString& text, const QFont& font, QPointF anchor, double haloWidth,
                      double letterSpacing) {
  const QRectF r = textPath(text, font, anchor, letterSpacing).boundingRect();
  return r.adjusted(-haloWidth / 2, -haloWidth / 2, haloWidth / 2, haloWidth / 2);
}

std::uint64_t Rng::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return state_;
}

double Rng::uniform(double lo, double hi) {
  // The top 53 bits divided by 2^53 give a fraction in [0, 1).
  return lo + (hi - lo) * static_cast<double>(next() >> 11) / 9007199254740992.0;
}

// n must be positive: zero would divide by zero.
int Rng::pick(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

QPainterPath starPath(QPointF c, double outerRadius, double innerRadius, int points,
                      double rotationDeg) {
  QPainterPath path;
  // The star has 2 × points vertices alternating outer and inner radius, 180/points degrees apart;
  // with 5 points and -90 degrees the first tip points up in y-down coordinates.
  for (int i = 0; i < 2 * points; ++i) {
    const double r = i % 2 == 0 ? outerRadius : innerRadius;
    const double a = (rotationDeg + 180.0 * i / points) * M_PI / 180.0;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

}  // namespace drawassets
