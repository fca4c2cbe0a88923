// Shared drawing helpers: a canvas at 1x or 2x, our fixed fonts, haloed text,
// a small seeded random generator and the palette the pictures share.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstdint>

namespace drawassets {

// Every picture is drawn in its 1x coordinates; the painter's scale makes the
// 2x version a native redraw rather than an upscale.
struct Canvas {
  Canvas(int width, int height, int factor, QColor background);
  QImage image;
  QPainter painter;
};

// DejaVu Sans at a pixel size in 1x coordinates. Fails loudly if the family is missing,
// because a substituted font would change the bytes of the pictures.
QFont fixedFont(int pixelSize, bool bold = false, bool italic = false);

// Text with a light halo so it stays legible over any background.
// `anchor` is the centre of the text's baseline.
QRectF drawHaloText(QPainter& p, const QString& text, const QFont& font, QPointF anchor,
                    QColor fill, QColor halo, double haloWidth, double letterSpacing = 0);

// Bounding box of text as drawHaloText would draw it (halo included).
QRectF haloTextBounds(const QString& text, const QFont& font, QPointF anchor, double haloWidth,
                      double letterSpacing = 0);

// Deterministic xorshift generator: the same numbers on every machine and compiler.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  std::uint64_t next();
  double uniform(double lo, double hi);  // in [lo, hi)
  int pick(int n);                       // in [0, n)

 private:
  std::uint64_t state_;
};

// A regular star with `points` tips centred at c.
QPainterPath starPath(QPointF c, double outerRadius, double innerRadius, int points = 5,
                      double rotationDeg = -90);

namespace palette {
inline const QColor latviaCarmine{0x9E, 0x30, 0x39};
inline const QColor latviaLand{0xF6, 0xE9, 0xC4};  // Latvia's tint on the map
inline const QColor unBlue{0x00, 0x9E, 0xDB};
}  // namespace palette

}  // namespace drawassets
