#include "flags.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

#include "canvas.h"

namespace drawassets {
namespace {

// Horizontal stripes of equal height (or by weights), top to bottom.
void stripes(QPainter& p, const QRectF& r, std::initializer_list<std::pair<QColor, double>> bands) {
  double total = 0;
  for (const auto& b : bands) total += b.second;
  double y = r.top();
  for (const auto& [colour, weight] : bands) {
    const double h = r.height() * weight / total;
    p.fillRect(QRectF(r.left(), y, r.width(), h + 0.02), colour);  // tiny overlap: no seams
    y += h;
  }
}

// Belarus: red over green 2:1, with the white-and-red ornament band (1/9 of the length) at the hoist.
void belarus(QPainter& p, const QRectF& r) {
  const QColor red(0xC8, 0x31, 0x3E), green(0x4A, 0xA6, 0x57);
  const double band = r.width() / 9;
  const QRectF field(r.left() + band, r.top(), r.width() - band, r.height());
  stripes(p, field, {{red, 2}, {green, 1}});
  p.fillRect(QRectF(r.left(), r.top(), band, r.height()), Qt::white);
  // The ornament: a column of lozenges with hooked halves between them, our simplification
  // of the traditional rushnyk pattern, repeated down the band.
  p.save();
  p.setClipRect(QRectF(r.left(), r.top(), band, r.height()));
  const double cx = r.left() + band / 2, w = band * 0.42, step = band * 1.6;
  p.setPen(Qt::NoPen);
  for (double y = r.top() + step / 2; y < r.bottom() + step; y += step) {
    QPainterPath outer;
    outer.moveTo(cx, y - step * 0.42);
    outer.lineTo(cx + w, y);
    outer.lineTo(cx, y + step * 0.42);
    outer.lineTo(cx - w, y);
    outer.closeSubpath();
    QPainterPath inner;
    const double s = 0.45;
    inner.moveTo(cx, y - step * 0.42 * s);
    inner.lineTo(cx + w * s, y);
    inner.lineTo(cx, y + step * 0.42 * s);
    inner.lineTo(cx - w * s, y);
    inner.closeSubpath();
    p.setBrush(red);
    p.drawPath(outer.subtracted(inner));
    p.drawEllipse(QPointF(cx, y), w * 0.16, w * 0.16);
    // Small triangles on both edges between the lozenges.
    for (double side : {-1.0, 1.0}) {
      QPainterPath tri;
      const double ex = cx + side * band / 2, ty = y + step / 2;
      tri.moveTo(ex, ty - step * 0.2);
      tri.lineTo(ex - side * band * 0.22, ty);
      tri.lineTo(ex, ty + step * 0.2);
      tri.closeSubpath();
      p.drawPath(tri);
    }
  }
  p.restore();
}

// United States: 13 stripes, a canton 7/13 of the hoist high and 0.76 of it wide, 50 stars
// in nine alternating rows of six and five.
void usa(QPainter& p, const QRectF& r) {
  const QColor red(0xB2, 0x22, 0x34), blue(0x3C, 0x3B, 0x6E);
  const double h = r.height(), stripe = h / 13;
  p.fillRect(r, Qt::white);
  for (int i = 0; i < 13; i += 2)
    p.fillRect(QRectF(r.left(), r.top() + i * stripe, r.width(), stripe), red);
  // The fly is 1.9 hoists long; the canton is sized from the hoist.
  const double unit = r.width() / 1.9;
  const QRectF canton(r.left(), r.top(), 0.76 * unit, 7 * stripe);
  p.fillRect(canton, blue);
  const double e = canton.height() / 10, g = canton.width() / 12, k = 0.0616 * unit;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (int row = 0; row < 9; ++row) {
    const int count = row % 2 == 0 ? 6 : 5;
    for (int i = 0; i < count; ++i) {
      const double x = canton.left() + g * (row % 2 == 0 ? 2 * i + 1 : 2 * i + 2);
      const double y = canton.top() + e * (row + 1);
      p.drawPath(starPath(QPointF(x, y), k / 2, k / 2 * 0.382));
    }
  }
}

// Union Flag on a 60 x 30 grid: St Andrew's white saltire, St Patrick's red saltire
// counterchanged (offset anticlockwise, broad white uppermost at the hoist), and
// St George's red cross fimbriated white.
void britain(QPainter& p, const QRectF& r) {
  const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
  p.save();
  p.translate(r.topLeft());
  p.scale(r.width() / 60, r.height() / 30);
  p.setClipRect(QRectF(0, 0, 60, 30));
  p.fillRect(QRectF(0, 0, 60, 30), blue);
  p.setPen(QPen(Qt::white, 6));
  p.drawLine(QPointF(0, 0), QPointF(60, 30));
  p.drawLine(QPointF(60, 0), QPointF(0, 30));
  // Each arm goes from the centre to a corner; its red band lies on the same turning side
  // of every arm, which gives the pinwheel counterchange.
  const QPointF c(30, 15);
  const QPointF corners[] = {{0, 0}, {60, 0}, {60, 30}, {0, 30}};
  p.setPen(Qt::NoPen);
  p.setBrush(red);
  for (const QPointF& corner : corners) {
    const QPointF d = corner - c;
    const double len = std::hypot(d.x(), d.y());
    // Left of the outward direction in screen coordinates (y down).
    const QPointF n(d.y() / len, -d.x() / len);
    QPainterPath band;
    band.moveTo(c);
    band.lineTo(corner);
    band.lineTo(corner + n * 2);
    band.lineTo(c + n * 2);
    band.closeSubpath();
    p.save();
    p.setClipRect(QRectF(std::min(c.x(), corner.x()), std::min(c.y(), corner.y()), 30, 15),
                  Qt::IntersectClip);
    p.drawPath(band);
    p.restore();
  }
  p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
  p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
  p.fillRect(QRectF(27, 0, 6, 30), red);
  p.fillRect(QRectF(0, 12, 60, 6), red);
  p.restore();
}

double aspect(Country c) {  // height / length
  switch (c) {
    case Country::Estonia: return 7.0 / 11;
    case Country::Lithuania: return 3.0 / 5;
    case Country::Belarus: return 1.0 / 2;
    case Country::Usa: return 10.0 / 19;
    case Country::Britain: return 1.0 / 2;
    case Country::Russia: return 2.0 / 3;
    case Country::Ukraine: return 2.0 / 3;
    case Country::Poland: return 5.0 / 8;
  }
  return 2.0 / 3;
}

void flatFlag(QPainter& p, Country c, const QRectF& r) {
  switch (c) {
    case Country::Estonia:
      stripes(p, r, {{QColor(0x00, 0x72, 0xCE), 1}, {Qt::black, 1}, {Qt::white, 1}});
      break;
    case Country::Lithuania:
      stripes(p, r, {{QColor(0xFD, 0xB9, 0x13), 1}, {QColor(0x00, 0x6A, 0x44), 1},
                     {QColor(0xC1, 0x27, 0x2D), 1}});
      break;
    case Country::Belarus: belarus(p, r); break;
    case Country::Usa: usa(p, r); break;
    case Country::Britain: britain(p, r); break;
    case Country::Russia:
      stripes(p, r, {{Qt::white, 1}, {QColor(0x00, 0x39, 0xA6), 1}, {QColor(0xD5, 0x2B, 0x1E), 1}});
      break;
    case Country::Ukraine:
      stripes(p, r, {{QColor(0x00, 0x57, 0xB7), 1}, {QColor(0xFF, 0xD7, 0x00), 1}});
      break;
    case Country::Poland:
      stripes(p, r, {{Qt::white, 1}, {QColor(0xDC, 0x14, 0x3C), 1}});
      break;
  }
}

// Cloth: soft light and shadow folds across the flag, so it reads as fabric, not a swatch.
void clothShading(QPainter& p, const QRectF& r, double folds) {
  QLinearGradient g(r.topLeft(), r.topRight() + QPointF(r.height() * 0.3, r.height()));
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    const double s = std::sin(t * folds * 2 * M_PI + 0.6);
    g.setColorAt(t, s > 0 ? QColor(255, 255, 255, int(46 * s)) : QColor(0, 0, 0, int(-40 * s)));
  }
  p.fillRect(r, g);
  p.setPen(QPen(QColor(0, 0, 0, 70), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

}  // namespace

QImage drawLatviaFlag(int factor) {
  Canvas c(83, 51, factor, Qt::white);
  QPainter& p = c.painter;
  const QRectF r(0, 0, 83, 51);
  // Carmine, white, carmine in the proportions 2:1:2.
  stripes(p, r, {{palette::latviaCarmine, 2}, {Qt::white, 1}, {palette::latviaCarmine, 2}});
  clothShading(p, r.adjusted(0.3, 0.3, -0.3, -0.3), 1.3);
  p.end();
  return c.image;
}

QImage drawPoleFlag(Country country, int factor) {
  constexpr double kW = 66, kH = 93;
  Canvas c(int(kW), int(kH), factor, Qt::white);
  QPainter& p = c.painter;
  QLinearGradient sky(0, 0, 0, kH);
  sky.setColorAt(0, QColor(0xDC, 0xE8, 0xF3));
  sky.setColorAt(0.8, QColor(0xF5, 0xF8, 0xFB));
  sky.setColorAt(1, QColor(0xE6, 0xEB, 0xE2));
  p.fillRect(QRectF(0, 0, kW, kH), sky);

  // The flag as long as the box allows, hanging from the top of a pole at the hoist.
  const double poleX = 6.5;
  const QRectF flag(poleX + 2, 8, kW - poleX - 5, (kW - poleX - 5) * aspect(country));
  p.fillRect(flag.translated(1.2, 1.6), QColor(0, 0, 0, 40));  // soft shadow on the sky

  QLinearGradient pole(poleX - 1.5, 0, poleX + 1.5, 0);
  pole.setColorAt(0, QColor(0x8A, 0x8F, 0x96));
  pole.setColorAt(0.45, QColor(0xEE, 0xF0, 0xF2));
  pole.setColorAt(1, QColor(0x6E, 0x73, 0x7A));
  p.fillRect(QRectF(poleX - 1.5, 5, 3, 82), pole);
  // Gilded finial and a stone base.
  QRadialGradient gold(QPointF(poleX - 1, 3), 4);
  gold.setColorAt(0, QColor(0xFF, 0xEE, 0xA8));
  gold.setColorAt(1, QColor(0xB8, 0x8A, 0x1E));
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  p.drawEllipse(QPointF(poleX, 4.2), 3.2, 3.2);
  p.setBrush(QColor(0x7D, 0x82, 0x88));
  p.drawRoundedRect(QRectF(poleX - 5, 85.5, 10, 4.5), 1, 1);
  p.setBrush(QColor(0x5E, 0x63, 0x69));
  p.drawRoundedRect(QRectF(poleX - 6.5, 89, 13, 3), 1, 1);

  flatFlag(p, country, flag);
  clothShading(p, flag, 1.1);
  // Rings fastening the flag to the pole.
  p.setPen(QPen(QColor(0x55, 0x5A, 0x60), 0.9));
  p.setBrush(Qt::NoBrush);
  for (double y : {flag.top() + 1.5, flag.bottom() - 1.5}) p.drawLine(QPointF(poleX - 1.8, y), QPointF(flag.left() + 0.8, y));

  p.setPen(QPen(QColor(0x9A, 0xA6, 0xB2), 1));
  p.drawRect(QRectF(0.5, 0.5, kW - 1, kH - 1));
  p.end();
  return c.image;
}

}  // namespace drawassets
