#include "emblems.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "canvas.h"

namespace drawassets {
namespace {

constexpr double kDeg = M_PI / 180.0;

// Every symbol is designed on a 100 x 100 grid and fitted, centred, into its box.
void fitDesign(QPainter& p, const QRectF& box) {
  const double s = std::min(box.width(), box.height()) / 100.0;
  p.translate(box.center().x() - 50 * s, box.center().y() - 50 * s);
  p.scale(s, s);
}

QPainterPath polygon(std::initializer_list<QPointF> pts) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : pts) {
    first ? path.moveTo(pt) : path.lineTo(pt);
    first = false;
  }
  path.closeSubpath();
  return path;
}

// --- Communism: a faceted red star with a golden hammer and sickle of our own drawing.
void communism(QPainter& p) {
  const QPointF c(50, 53);
  const double ro = 49, ri = ro * 0.382;
  QPointF pts[10];
  for (int i = 0; i < 10; ++i) {
    const double a = (-90 + 36 * i) * kDeg;
    const double r = i % 2 == 0 ? ro : ri;
    pts[i] = c + QPointF(r * std::cos(a), r * std::sin(a));
  }
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 10; ++i) {
    // Each point of the star is split into a lit and a shaded half, like a pressed enamel badge.
    p.setBrush(i % 2 == 0 ? QColor(0xE5, 0x2B, 0x2B) : QColor(0xA8, 0x12, 0x18));
    p.drawPath(polygon({c, pts[i], pts[(i + 1) % 10]}));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xD9, 0xA4, 0x1E), 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(starPath(c, ro, ri));

  const QColor gold(0xFF, 0xD3, 0x4A), goldEdge(0x8A, 0x5A, 0x00);
  p.save();
  p.translate(c);
  // Sickle: a thick crescent blade with a short handle.
  QPainterPath blade;
  blade.arcMoveTo(QRectF(-17, -19, 34, 34), 200);
  blade.arcTo(QRectF(-17, -19, 34, 34), 200, -250);
  blade.arcTo(QRectF(-12.5, -15, 25, 26), -50, 250);
  blade.closeSubpath();
  p.setPen(QPen(goldEdge, 1.2));
  p.setBrush(gold);
  p.drawPath(blade);
  p.save();
  p.rotate(45);
  p.drawRoundedRect(QRectF(-3.2, 12, 6.4, 12), 2, 2);  // sickle handle, lower left
  p.restore();
  // Hammer: handle from lower right, head across the top.
  p.save();
  p.rotate(-45);
  p.drawRoundedRect(QRectF(-3, -12, 6, 34), 1.5, 1.5);
  p.drawRect(QRectF(-10, -18, 20, 8));
  p.restore();
  p.restore();
}

// --- Neo-nazism: an abstract emblem of our own, an iron-grey bird with raised wings
// on a black-white-red roundel. Deliberately no real extremist sign.
void neonazism(QPainter& p) {
  const QPointF c(50, 50);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1A, 0x1A, 0x1A));
  p.drawEllipse(c, 48, 48);
  p.setBrush(Qt::white);
  p.drawEllipse(c, 41, 41);
  QRadialGradient red(c - QPointF(8, 10), 45);
  red.setColorAt(0, QColor(0xD8, 0x2A, 0x2A));
  red.setColorAt(1, QColor(0x8E, 0x10, 0x14));
  p.setBrush(red);
  p.drawEllipse(c, 36, 36);

  QLinearGradient iron(0, 20, 0, 85);
  iron.setColorAt(0, QColor(0x9A, 0xA0, 0xA6));
  iron.setColorAt(1, QColor(0x4A, 0x50, 0x56));
  p.setBrush(iron);
  p.setPen(QPen(QColor(0x22, 0x24, 0x26), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  for (double side : {-1.0, 1.0}) {
    // Raised wing with three stepped feathers.
    const auto m = [&](double x, double y) { return QPointF(50 + side * x, y); };
    p.drawPath(polygon({m(4, 46), m(14, 30), m(26, 20), m(31, 24), m(28, 34), m(33, 35),
                        m(28, 46), m(32, 48), m(24, 57), m(6, 58)}));
  }
  // Body, tail and head, head-on.
  p.drawPath(polygon({{50, 34}, {57, 44}, {56, 62}, {62, 76}, {50, 71}, {38, 76}, {44, 62}, {43, 44}}));
  p.drawEllipse(QPointF(50, 30), 6.5, 6.5);
  p.setBrush(QColor(0xE8, 0xB0, 0x20));
  p.setPen(Qt::NoPen);
  p.drawPath(polygon({{47.5, 33}, {52.5, 33}, {50, 39}}));
}

// --- Monarchy: a royal crown with pearls, jewels and a velvet cap.
void monarchy(QPainter& p) {
  QLinearGradient gold(0, 20, 0, 88);
  gold.setColorAt(0, QColor(0xFF, 0xE8, 0x7A));
  gold.setColorAt(0.55, QColor(0xF0, 0xB8, 0x20));
  gold.setColorAt(1, QColor(0xB0, 0x78, 0x08));
  const QPen edge(QColor(0x6E, 0x48, 0x00), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8E, 0x14, 0x2A));  // velvet cap
  p.drawEllipse(QRectF(22, 30, 56, 40));
  p.setPen(edge);
  p.setBrush(gold);
  p.drawPath(polygon({{12, 72}, {8, 30}, {28, 50}, {35, 22}, {50, 44}, {65, 22}, {72, 50}, {92, 30},
                      {88, 72}}));
  p.drawRoundedRect(QRectF(10, 68, 80, 17), 3, 3);
  // Pearls on the points and an orb with a cross on top.
  p.setBrush(QColor(0xFB, 0xF7, 0xEE));
  for (QPointF pearl : {QPointF(8, 28), QPointF(35, 20), QPointF(65, 20), QPointF(92, 28)})
    p.drawEllipse(pearl, 4.2, 4.2);
  p.setBrush(gold);
  p.drawEllipse(QPointF(50, 36), 6, 6);
  p.drawRect(QRectF(48, 15, 4, 16));
  p.drawRect(QRectF(43.5, 19, 13, 4));
  // Jewels on the band.
  const QColor jewels[] = {QColor(0x1E, 0x5A, 0xC8), QColor(0xD0, 0x18, 0x2A), QColor(0x1A, 0x9A, 0x4A),
                           QColor(0xD0, 0x18, 0x2A), QColor(0x1E, 0x5A, 0xC8)};
  for (int i = 0; i < 5; ++i) {
    p.setBrush(jewels[i]);
    const QPointF at(22 + 14 * i, 76.5);
    if (i % 2 == 0)
      p.drawEllipse(at, 4.2, 4.6);
    else
      p.drawPath(polygon({at + QPointF(0, -5), at + QPointF(4.2, 0), at + QPointF(0, 5), at + QPointF(-4.2, 0)}));
  }
}

// --- Democracy: a ballot box with a marked ballot going in.
void democracy(QPainter& p) {
  const QPen edge(QColor(0x1C, 0x2E, 0x4A), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The ballot, behind the lid, with a tick in a box.
  p.setPen(QPen(QColor(0x55, 0x5B, 0x66), 1.4));
  p.setBrush(Qt::white);
  p.save();
  p.translate(50, 30);
  p.rotate(-8);
  p.drawRect(QRectF(-15, -28, 30, 36));
  p.setPen(QPen(QColor(0x9A, 0xA0, 0xAA), 1.6));
  for (double y : {-20.0, -14.0}) p.drawLine(QPointF(-10, y), QPointF(10, y));
  p.setPen(QPen(QColor(0x55, 0x5B, 0x66), 1.3));
  p.drawRect(QRectF(-10, -8, 9, 9));
  p.setPen(QPen(QColor(0xC8, 0x1E, 0x2A), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(-9, -4), QPointF(-5.5, 0), QPointF(2, -11)}));
  p.restore();

  QLinearGradient front(0, 40, 0, 92);
  front.setColorAt(0, QColor(0x4A, 0x8F, 0xE0));
  front.setColorAt(1, QColor(0x1F, 0x56, 0xA8));
  p.setPen(edge);
  p.setBrush(QColor(0x8C, 0xBE, 0xF2));
  p.drawPath(polygon({{14, 42}, {86, 42}, {92, 34}, {20, 34}}));  // lid, seen from above
  p.setBrush(front);
  p.drawRect(QRectF(14, 42, 72, 50));
  p.setBrush(QColor(0x17, 0x3F, 0x7A));
  p.drawPath(polygon({{86, 42}, {92, 34}, {92, 84}, {86, 92}}));  // side
  // Slot, with the ballot passing through it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x12, 0x1C, 0x2C));
  p.drawRoundedRect(QRectF(33, 36.2, 36, 3.6), 1.5, 1.5);
  // A white star on the front: the vote of each citizen counts.
  p.setBrush(Qt::white);
  p.drawPath(starPath(QPointF(50, 67), 14, 5.6));
}

void drawDesign(QPainter& p, Government g) {
  switch (g) {
    case Government::Communism: communism(p); break;
    case Government::NeoNazism: neonazism(p); break;
    case Government::Monarchy: monarchy(p); break;
    case Government::Democracy: democracy(p); break;
  }
}

// --- The UN emblem of our own: a polar azimuthal grid with the continents to 60°S.
QPointF polar(QPointF centre, double radius, double lon, double lat) {
  const double r = radius * (90 - lat) / 150;
  return centre + QPointF(r * std::sin(lon * kDeg), r * std::cos(lon * kDeg));
}

void oliveBranch(QPainter& p, double side, const QColor& colour) {
  // Stem from below the globe, curving up around its side.
  const auto m = [&](double x, double y) { return QPointF(59 + side * x, y); };
  QPainterPath stem;
  stem.moveTo(m(-8, 99));
  stem.cubicTo(m(30, 92), m(56, 66), m(44, 14));
  p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stem);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int i = 0; i < 13; ++i) {
    const double t = 0.14 + i * 0.066;
    const QPointF at = stem.pointAtPercent(t);
    const double angle = stem.angleAtPercent(t);  // degrees, counter-clockwise
    const double size = 7.2 - 2.6 * t;
    for (double leafSide : {-1.0, 1.0}) {
      p.save();
      p.translate(at);
      p.rotate(-angle + leafSide * 42);
      // A pointed leaf along +x.
      QPainterPath leaf;
      leaf.moveTo(0, 0);
      leaf.quadTo(size * 0.5, -size * 0.38, size, 0);
      leaf.quadTo(size * 0.5, size * 0.38, 0, 0);
      p.drawPath(leaf);
      p.restore();
    }
  }
  p.save();
  p.translate(stem.pointAtPercent(1));
  p.rotate(-stem.angleAtPercent(1));
  QPainterPath tip;
  tip.moveTo(0, 0);
  tip.quadTo(3, -2.4, 6.5, 0);
  tip.quadTo(3, 2.4, 0, 0);
  p.drawPath(tip);
  p.restore();
}

}  // namespace

QImage drawUnEmblem(const std::vector<Ring>& worldLand, int factor) {
  Canvas c(118, 103, factor, Qt::white);
  QPainter& p = c.painter;
  const QColor blue = palette::unBlue;
  const QPointF centre(59, 47);
  const double radius = 36;
  p.setPen(QPen(blue, 1.1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius, radius);
  {
    QPainterPath land;
    land.setFillRule(Qt::OddEvenFill);
    for (const Ring& ring : worldLand) {
      bool polarCap = false;
      for (const LonLat& pt : ring) polarCap = polarCap || pt.y() < -60;
      if (polarCap) continue;  // Antarctica lies beyond the rim, as on the real emblem
      QPolygonF poly;
      for (const LonLat& pt : ring) poly << polar(centre, radius, pt.x(), pt.y());
      land.addPolygon(poly);
      land.closeSubpath();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPath(land);
  }
  p.setPen(QPen(blue, 0.8));
  p.setBrush(Qt::NoBrush);
  for (int lat = 60; lat >= -30; lat -= 30) {
    const double r = radius * (90 - lat) / 150;
    p.drawEllipse(centre, r, r);
  }
  for (int lon = 0; lon < 360; lon += 45) p.drawLine(centre, polar(centre, radius, lon, -60));
  oliveBranch(p, -1, blue);
  oliveBranch(p, 1, blue);
  p.end();
  return c.image;
}

QImage drawGovernmentLogo(Government g, int width, int height, int factor) {
  // Sits on Latvia on the map: a light badge, corners in Latvia's own tint.
  Canvas c(width, height, factor, palette::latviaLand);
  QPainter& p = c.painter;
  const QRectF badge(0.75, 0.75, width - 1.5, height - 1.5);
  p.setPen(QPen(QColor(0x8C, 0x7A, 0x5C), 1.2));
  QLinearGradient paper(0, 0, 0, height);
  paper.setColorAt(0, QColor(0xFF, 0xFE, 0xF8));
  paper.setColorAt(1, QColor(0xF1, 0xEA, 0xD8));
  p.setBrush(paper);
  p.drawRoundedRect(badge, 6, 6);
  fitDesign(p, badge.adjusted(3, 3, -3, -3));
  drawDesign(p, g);
  p.end();
  return c.image;
}

QImage drawGovernmentSymbol(Government g, int width, int height, int factor) {
  Canvas c(width, height, factor, Qt::white);
  QPainter& p = c.painter;
  fitDesign(p, QRectF(0, 0, width, height).adjusted(5, 5, -5, -5));
  drawDesign(p, g);
  p.end();
  return c.image;
}

}  // namespace drawassets
