/*
 * Paints two small scenes: a crowd in an old-town square and a shaded globe. drawCrowd lays down a
 * sky gradient and a skyline silhouette, then seven rows of people from back to front. A
 * fixed-seed Rng drives the rows, so positions, sizes, colours and hairstyles repeat on every run,
 * and farther rows are smaller and mixed towards a haze colour. drawWorld rasterises the land
 * rings into an equirectangular mask. For each pixel of a four-times supersampled image, it
 * inverts an orthographic projection to look up land, tints by latitude and shades by a fixed
 * light, then scales down smoothly.
 */
#include "scenes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "canvas.h"

namespace drawassets {
namespace {

constexpr double kDeg = M_PI / 180.0;

QColor mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// One citizen: shoulders, neck, head and hair, standing at `base` (bottom centre), size `s`.
void person(QPainter& p, QPointF base, double s, const QColor& coat, const QColor& skin,
            const QColor& hair, int style) {
  p.setPen(QPen(coat.darker(135), 0.5 * s));
  p.setBrush(coat);
  QPainterPath body;
  // The body is a closed dome 20s wide at the base, rising to 14.5s. The neck spans 13s to 17s
  // above the base and the head centre sits 21s up, so a figure stands about 27s tall.
  body.moveTo(base + QPointF(-10 * s, 0));
  body.cubicTo(base + QPointF(-10 * s, -11 * s), base + QPointF(-7 * s, -14 * s), base + QPointF(0, -14.5 * s));
  body.cubicTo(base + QPointF(7 * s, -14 * s), base + QPointF(10 * s, -11 * s), base + QPointF(10 * s, 0));
  body.closeSubpath();
  p.drawPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(skin.darker(112));
  p.drawRect(QRectF(base.x() - 2.2 * s, base.y() - 17 * s, 4.4 * s, 4 * s));
  const QPointF head = base + QPointF(0, -21 * s);
  p.setBrush(skin);
  p.drawEllipse(head, 5 * s, 5.6 * s);
  p.setBrush(hair);
  switch (style) {
    case 0: {  // short hair
      QPainterPath cap;
      cap.moveTo(head + QPointF(-5.2 * s, 0.5 * s));
      cap.cubicTo(head + QPointF(-5.5 * s, -7 * s), head + QPointF(5.5 * s, -7 * s), head + QPointF(5.2 * s, 0.5 * s));
      cap.quadTo(head + QPointF(0, -3.5 * s), head + QPointF(-5.2 * s, 0.5 * s));
      p.drawPath(cap);
      break;
    }
    case 1: {  // long hair, falling behind the shoulders
      QPainterPath hairPath;
      hairPath.moveTo(head + QPointF(-5.6 * s, 6 * s));
      hairPath.cubicTo(head + QPointF(-7 * s, -8 * s), head + QPointF(7 * s, -8 * s), head + QPointF(5.6 * s, 6 * s));
      hairPath.lineTo(head + QPointF(3.8 * s, 6 * s));
      hairPath.quadTo(head + QPointF(0, -4 * s), head + QPointF(-3.8 * s, 6 * s));
      hairPath.closeSubpath();
      p.drawPath(hairPath);
      break;
    }
    default: {  // knitted cap
      // Any style other than 0 or 1 lands here. Qt angles are sixteenths of a degree,
      // counter-clockwise from three o'clock, so 0 to 180 × 16 is the upper half of the ellipse;
      // the lighter disc on top is the bobble.
      p.drawChord(QRectF(head.x() - 5.4 * s, head.y() - 7 * s, 10.8 * s, 11 * s), 0, 180 * 16);
      p.setBrush(hair.lighter(140));
      p.drawEllipse(head + QPointF(0, -6.6 * s), 1.6 * s, 1.6 * s);
      break;
    }
  }
}

// A small Latvian flag on a stick, held up in the crowd.
void handFlag(QPainter& p, QPointF grip, double s) {
  p.setPen(QPen(QColor(0x6B, 0x4A, 0x2A), 0.9 * s));
  p.drawLine(grip, grip + QPointF(0, -24 * s));
  // The stick rises 24s from the grip, and the flag hangs from its top to the right, 13s by 7.8s.
  // The white band covers 40% to 60% of the height, giving red, white, red in 2:1:2.
  const QRectF f(grip.x(), grip.y() - 24 * s, 13 * s, 7.8 * s);
  p.setPen(Qt::NoPen);
  p.fillRect(f, palette::latviaCarmine);
  p.fillRect(QRectF(f.left(), f.top() + f.height() * 0.4, f.width(), f.height() * 0.2), Qt::white);
}

// Equirectangular land mask, 4 pixels per degree, for looking up land under each globe pixel.
QImage landMask(const std::vector<Ring>& land) {
  // scale(4, -4) followed by translate(180, -90) maps (lon, lat) to (4 × (lon + 180), 4 × (90 −
  // lat)), so 0°E 0°N lands at (720, 360) with north up. drawWorld reads the mask with the same
  // formula. Antialiasing leaves grey at coasts, which becomes a partial land fraction.
  QImage mask(1440, 720, QImage::Format_Grayscale8);
  mask.fill(0);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(4, -4);
  p.translate(180, -90);
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  for (const Ring& ring : land) {
    QPolygonF poly(ring.begin(), ring.end());
    // A ring around the pole (Antarctica) is closed along the pole itself.
    if (poly.boundingRect().width() > 350)
      poly << QPointF(poly.back().x(), -90) << QPointF(poly.front().x(), -90);
    path.addPolygon(poly);
    path.closeSubpath();
  }
  p.fillPath(path, Qt::white);
  return mask;
}

}  // namespace

QImage drawCrowd(int factor) {
  constexpr double kW = 109, kH = 112;
  Canvas c(int(kW), int(kH), factor, Qt::white);
  QPainter& p = c.painter;
  QLinearGradient sky(0, 0, 0, kH);
  sky.setColorAt(0, QColor(0xB9, 0xD3, 0xEA));
  sky.setColorAt(0.45, QColor(0xE6, 0xEC, 0xF0));
  sky.setColorAt(1, QColor(0xD9, 0xD2, 0xC8));
  p.fillRect(QRectF(0, 0, kW, kH), sky);
  // Old-town roofs and spires in the haze behind the square.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xA9, 0xB8, 0xC8));
  QPainterPath town;
  town.moveTo(0, 40);
  const QPointF skyline[] = {{0, 30}, {10, 30}, {10, 26}, {18, 20}, {26, 26}, {26, 32}, {34, 32},
                             {36, 8},  {38, 32}, {46, 32}, {46, 24}, {54, 24}, {54, 30}, {64, 30},
                             {64, 22}, {68, 14}, {72, 22}, {72, 30}, {82, 30}, {82, 16}, {84, 2},
                             {86, 16}, {86, 30}, {96, 30}, {96, 25}, {109, 25}, {109, 40}};
  for (const QPointF& pt : skyline) town.lineTo(pt);
  town.closeSubpath();
  p.drawPath(town);

  const QColor coats[] = {{0x2E, 0x4A, 0x7D}, {0x9E, 0x30, 0x39}, {0x3E, 0x6B, 0x48}, {0x6B, 0x4F, 0x3A},
                          {0x44, 0x44, 0x4C}, {0xC9, 0x8B, 0x2A}, {0x7A, 0x3E, 0x6E}, {0x2F, 0x7F, 0x8C},
                          {0xB5, 0x5A, 0x3C}, {0x58, 0x5E, 0x2E}};
  const QColor skins[] = {{0xF1, 0xC9, 0xA5}, {0xE3, 0xB0, 0x8A}, {0xD0, 0x9A, 0x74}, {0xF6, 0xD8, 0xBE}};
  const QColor hairs[] = {{0x3B, 0x2A, 0x1E}, {0x6E, 0x4B, 0x2A}, {0xC9, 0xA2, 0x5E}, {0x1E, 0x1A, 0x18},
                          {0x8A, 0x8A, 0x8A}, {0xA4, 0x4A, 0x2A}};
  const QColor haze(0xDD, 0xE3, 0xE8);
  // Every rng call advances one shared sequence, so adding, removing or reordering a call changes
  // every person drawn after it.
  Rng rng(20010101);  // fixed seed: the same crowd on every run
  constexpr int kRows = 7;
  for (int row = 0; row < kRows; ++row) {
    // Row 0 is farthest. The scale s grows as t², from 0.32 to 1, so row 3 is only 0.49. The base
    // y runs from 44 to 118, past the 112-pixel height, so the front row is cut at the bottom.
    // fade, the share of haze, falls from 0.62 to 0.
    const double t = row / double(kRows - 1);  // 0 = farthest
    const double s = 0.32 + 0.68 * t * t;
    const double y = 44 + 74 * t;
    const double step = 15.5 * s;
    const double fade = 0.62 * (1 - t);  // farther rows fade into the haze
    // Starting up to one step left of 0 and running to kW + step lets partial figures fill both
    // edges; each step varies by ±15%.
    for (double x = -step * rng.uniform(0, 1); x < kW + step; x += step * rng.uniform(0.85, 1.15)) {
      const QPointF base(x, y + rng.uniform(-1.5, 1.5) * s);
      const double personScale = s * rng.uniform(0.92, 1.08);
      const QColor coat = mix(coats[rng.pick(10)], haze, fade);
      const QColor skin = mix(skins[rng.pick(4)], haze, fade);
      const QColor hair = mix(hairs[rng.pick(6)], haze, fade);
      // The flag is painted before its holder, so the body covers the lower stick. Only rows 2 to
      // 4 carry flags, and only when pick(6) gives 0.
      if (row >= 2 && row <= 4 && rng.pick(6) == 0) handFlag(p, base + QPointF(6 * personScale, -16 * personScale), personScale);
      person(p, base, personScale, coat, skin, hair, rng.pick(3));
    }
  }
  p.setPen(QPen(QColor(0x8A, 0x93, 0x9C), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, kW - 1, kH - 1));
  p.end();
  return c.image;
}

QImage drawWorld(const std::vector<Ring>& land, int factor) {
  constexpr int kW = 146, kH = 131;
  constexpr int kSuper = 4;  // the globe is sampled finely, then averaged down
  const int ss = factor * kSuper;
  const QImage mask = landMask(land);

  QImage big(kW * ss, kH * ss, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::white);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(ss, ss);
  const QPointF centre(73, 62);
  const double radius = 57;
  // A flat soft ellipse under the globe, whose bottom edge is at y 62 + 57 = 119.
  QRadialGradient shadow(QPointF(73, 124), 50);
  shadow.setColorAt(0, QColor(0x40, 0x50, 0x60, 90));
  shadow.setColorAt(1, QColor(0x40, 0x50, 0x60, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(QPointF(73, 124), 50, 6);

  // Orthographic view centred on Europe and Africa.
  const double lon0 = 15 * kDeg, lat0 = 30 * kDeg;
  const double light[3] = {-0.45, 0.55, 0.70};  // from the upper left, towards the viewer
  for (int py = 0; py < big.height(); ++py) {
    // Pixels are written straight into the scanlines, bypassing the painter. colour.rgb() is fully
    // opaque, so it is valid premultiplied ARGB. Pixels outside the disc are skipped and keep the
    // white fill and the shadow.
    auto* line = reinterpret_cast<QRgb*>(big.scanLine(py));
    for (int px = 0; px < big.width(); ++px) {
      const double x = ((px + 0.5) / ss - centre.x()) / radius;
      const double y = -((py + 0.5) / ss - centre.y()) / radius;
      const double rho = std::hypot(x, y);
      if (rho >= 1) continue;
      const double cz = std::sqrt(1 - rho * rho);
      // Inverse orthographic projection about 30°N, 15°E: x and y are unit-disc coordinates with y
      // up, and cz is the depth towards the viewer. At the disc centre x = y = 0 and cz = 1,
      // giving lat = asin(sin 30°) = 30° and lon = 15°.
      const double lat = std::asin(cz * std::sin(lat0) + y * std::cos(lat0));
      const double lon = lon0 + std::atan2(x, cz * std::cos(lat0) - y * std::sin(lat0));
      // Adding 1440 × 4 before fmod keeps negative longitudes positive, so the column wraps into
      // 0..1439. The row is clamped because lat can reach ±90°.
      const double mx = std::fmod((lon / kDeg + 180) * 4 + 1440 * 4, 1440.0);
      const int mi = std::min(1439, int(mx)), mj = std::clamp(int((90 - lat / kDeg) * 4), 0, 719);
      const double landness = mask.constScanLine(mj)[mi] / 255.0;
      const double latDeg = std::abs(lat / kDeg);
      // Green land, drier towards the subtropical deserts, icy towards the poles.
      const QColor green(0x7E, 0xA8, 0x5A);
      // dry peaks at 0.6 at 24° latitude and fades to 0 at 12° and 36°. ice ramps from 0 at 62° to
      // full at 74°. landness then blends sea into this ground colour.
      const double dry = 0.6 * std::max(0.0, 1 - std::abs(latDeg - 24) / 12);
      const double ice = std::clamp((latDeg - 62) / 12, 0.0, 1.0);
      const QColor ground = mix(mix(green, QColor(0xD8, 0xC2, 0x8A), dry), QColor(0xEE, 0xF2, 0xF4), ice);
      const QColor sea(0x2B, 0x78, 0xC2);
      QColor colour = mix(sea, ground, landness);
      const double lambert = std::max(0.0, x * light[0] + y * light[1] + cz * light[2]);
      // The light vector is nearly unit length, so lambert runs 0..1 and shade runs 0.55..1.1;
      // min(1.0, ...) clamps the brightest side.
      const double shade = 0.55 + 0.55 * lambert;
      colour = QColor::fromRgbF(float(std::min(1.0, colour.redF() * shade)), float(std::min(1.0, colour.greenF() * shade)),
                                float(std::min(1.0, colour.blueF() * shade)));
      line[px] = colour.rgb();
    }
  }
  // Graticule every 30°, drawn only on the near side of the globe.
  auto project = [&](double lonDeg, double latDeg, bool* visible) {
    const double la = latDeg * kDeg, lo = lonDeg * kDeg - lon0;
    // cosC > 0 marks the hemisphere facing the viewer.
    const double cosC = std::sin(lat0) * std::sin(la) + std::cos(lat0) * std::cos(la) * std::cos(lo);
    *visible = cosC > 0;
    return centre + radius * QPointF(std::cos(la) * std::sin(lo),
                                     -(std::cos(lat0) * std::sin(la) - std::sin(lat0) * std::cos(la) * std::cos(lo)));
  };
  p.setPen(QPen(QColor(255, 255, 255, 70), 0.6));
  p.setBrush(Qt::NoBrush);
  auto curve = [&](auto point, double from, double to) {
    QPainterPath path;
    bool drawing = false;
    // Points are sampled every 2°. A hidden point ends the current subpath, so a line returning to
    // the near side restarts with moveTo rather than being joined across the back. The 1e-9 keeps
    // the end value in the loop.
    for (double v = from; v <= to + 1e-9; v += 2) {
      bool visible = false;
      const QPointF pt = point(v, &visible);
      if (visible) {
        drawing ? path.lineTo(pt) : path.moveTo(pt);
        drawing = true;
      } else {
        drawing = false;
      }
    }
    p.drawPath(path);
  };
  for (int lat = -60; lat <= 60; lat += 30)
    curve([&](double lon, bool* vis) { return project(lon, lat, vis); }, -180, 180);
  for (int lon = -180; lon < 180; lon += 30)
    curve([&](double lat, bool* vis) { return project(lon, lat, vis); }, -90, 90);
  // Atmosphere rim and a soft highlight.
  p.setPen(QPen(QColor(0x9F, 0xCF, 0xF5, 200), 1.4));
  p.drawEllipse(centre, radius, radius);
  QRadialGradient shine(centre + QPointF(-20, -22), 40);
  shine.setColorAt(0, QColor(255, 255, 255, 70));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(centre, radius, radius);
  p.end();
  // Scaling down by kSuper with smooth filtering turns the finely sampled disc and lines into
  // antialiased edges at the requested size.
  return big.scaled(kW * factor, kH * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace drawassets
