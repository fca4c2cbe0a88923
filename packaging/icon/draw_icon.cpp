// valdara_draw_icon OUTPUT_DIR
// Draws the game's icon, a shield in Latvia's carmine-white-carmine, as valdara-N.png for every
// size of the desktop's icon theme, and as the drawing valdara.svg for its scalable size. The
// output is the same byte for byte on every run, so scripts/icons can redraw packaging/icons/
// and git shows only real changes.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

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

// What the icon is made of at one size, shared by the pictures and the scalable drawing.
struct IconShapes {
  QPainterPath outline;
  double line = 1;  // the outline's width
  double bandTop = 0, bandBottom = 0;
  std::vector<QPainterPath> stars;
  double starLine = 1;
};

IconShapes iconShapes(int size) {
  IconShapes shapes;
  const double s = size;
  // Small icons are the shield alone, as large as it goes; from 48 pixels up three gold stars
  // stand over it, as they do over Riga on the Freedom Monument.
  const bool stars = size >= 48;
  shapes.line = std::max(1.0, std::round(s / 32));
  const double line = shapes.line;
  const double top = stars ? std::round(s * 0.24) : std::round(s * 0.03);
  const double side = stars ? std::round(s * 0.13) : std::round(s * 0.09);
  const QRectF box(side + line / 2, top + line / 2, s - 2 * side - line, s - top - line / 2 - 0.5);
  shapes.outline = shield(box);
  // The bands snap to whole pixels, so even at 16 pixels the white one stays a crisp stripe.
  shapes.bandTop = std::round(box.top() + box.height() * 2 / 5);
  shapes.bandBottom = std::max(shapes.bandTop + 1, std::round(box.top() + box.height() * 3 / 5));
  if (stars) {
    shapes.starLine = std::max(1.0, line / 2);
    for (int i = -1; i <= 1; ++i)
      shapes.stars.push_back(
          star(QPointF(s / 2 + i * s * 0.24, s * 0.11 + std::abs(i) * s * 0.03), s * 0.09));
  }
  return shapes;
}

QImage drawIcon(int size) {
  const IconShapes shapes = iconShapes(size);
  const double s = size;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipPath(shapes.outline);
  painter.fillRect(QRectF(0, 0, s, s), kCarmine);
  painter.fillRect(QRectF(0, shapes.bandTop, s, shapes.bandBottom - shapes.bandTop), kWhite);
  painter.setClipping(false);
  painter.setPen(QPen(kInk, shapes.line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shapes.outline);
  painter.setPen(QPen(kInk, shapes.starLine));
  painter.setBrush(kGold);
  for (const QPainterPath& star : shapes.stars) painter.drawPath(star);
  painter.end();
  return image;
}

// A path as SVG path data, in the drawing's own units.
QString svgPath(const QPainterPath& path) {
  QStringList parts;
  const auto number = [](double v) { return QString::number(v, 'f', 2); };
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    const QString point = number(e.x) + "," + number(e.y);
    switch (e.type) {
      case QPainterPath::MoveToElement: parts << "M" + point; break;
      case QPainterPath::LineToElement: parts << "L" + point; break;
      case QPainterPath::CurveToElement: parts << "C" + point; break;
      case QPainterPath::CurveToDataElement: parts << point; break;
    }
  }
  return parts.join(' ') + " Z";
}

QString svgColour(const QColor& colour) { return colour.name(QColor::HexRgb); }

// The largest picture as a drawing, for the theme's scalable size: the same shapes and colours.
QByteArray scalableIcon() {
  constexpr int kSize = 256;
  const IconShapes shapes = iconShapes(kSize);
  const QString outline = svgPath(shapes.outline);
  QString svg;
  svg += QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                 "viewBox=\"0 0 %1 %1\">\n").arg(kSize);
  svg += "  <defs><clipPath id=\"shield\"><path d=\"" + outline + "\"/></clipPath></defs>\n";
  svg += QString("  <g clip-path=\"url(#shield)\">\n"
                 "    <rect width=\"%1\" height=\"%1\" fill=\"%2\"/>\n"
                 "    <rect y=\"%3\" width=\"%1\" height=\"%4\" fill=\"%5\"/>\n  </g>\n")
             .arg(kSize)
             .arg(svgColour(kCarmine))
             .arg(shapes.bandTop)
             .arg(shapes.bandBottom - shapes.bandTop)
             .arg(svgColour(kWhite));
  svg += QString("  <path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
                 "stroke-linejoin=\"miter\" stroke-linecap=\"square\"/>\n")
             .arg(outline, svgColour(kInk))
             .arg(shapes.line);
  for (const QPainterPath& star : shapes.stars)
    svg += QString("  <path d=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\"/>\n")
               .arg(svgPath(star), svgColour(kGold), svgColour(kInk))
               .arg(shapes.starLine);
  svg += "</svg>\n";
  return svg.toUtf8();
}

bool writeFile(const QString& file, const QByteArray& bytes) {
  QFile out(file);
  return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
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
  const auto check = [&failures](bool written, const QString& file) {
    if (written) return;
    std::fprintf(stderr, "valdara_draw_icon: cannot write %s\n", qPrintable(file));
    ++failures;
  };
  for (int size : kSizes) {
    const QString file = QString("%1/valdara-%2.png").arg(folder).arg(size);
    check(drawIcon(size).save(file, "PNG"), file);
  }
  const QString scalable = folder + "/valdara.svg";
  check(writeFile(scalable, scalableIcon()), scalable);
  return failures == 0 ? 0 : 1;
}
