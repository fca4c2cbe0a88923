/*
 * Reads the plain-text shape files into rings of longitude/latitude points, projects them with a
 * spherical Lambert conformal conic, and tests points against projected rings. Both loaders go
 * through parseShapes, which passes each tag line to a callback that returns the ring the
 * following coordinate lines fill. An unreadable file or a malformed point line ends the whole
 * process with exit code 2. A LambertConic works out its cone constants once in the constructor,
 * and project then measures every point from the centre's own raw position.
 */
#include "geo.h"

#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace drawassets {
namespace {

constexpr double kEarthRadiusKm = 6371.0;
constexpr double kDeg = M_PI / 180.0;

QStringList readLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "valdara_drawassets: cannot read %s\n", qPrintable(path));
    std::exit(2);
  }
  QStringList lines;
  QTextStream in(&file);
  while (!in.atEnd()) {
    // Trimming and dropping blank and '#' lines guarantees that line[0] in parseShapes always
    // exists.
    const QString line = in.readLine().trimmed();
    if (!line.isEmpty() && !line.startsWith('#')) lines << line;
  }
  return lines;
}

LonLat parsePoint(const QString& line, const QString& path) {
  const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
  bool okX = false, okY = false;
  const LonLat p(parts.value(0).toDouble(&okX), parts.value(1).toDouble(&okY));
  if (parts.size() != 2 || !okX || !okY) {
    std::fprintf(stderr, "valdara_drawassets: bad line in %s: %s\n", qPrintable(path),
                 qPrintable(line));
    std::exit(2);
  }
  return p;
}

// The files share one layout: a tag line ("R CODE", "K", "L Name") starts a shape,
// then one "lon lat" pair per line.
template <typename OnTag>
void parseShapes(const QString& path, OnTag onTag) {
  // Points before the first tag, or after a tag the callback answers with nullptr, are silently
  // skipped.
  Ring* current = nullptr;
  for (const QString& line : readLines(path)) {
    if (line[0].isLetter())
      current = onTag(line[0].toLatin1(), line.mid(2).toStdString());
    else if (current)
      current->push_back(parsePoint(line, path));
  }
}

}  // namespace

BalticData loadBaltic(const QString& dataDir) {
  BalticData data;
  parseShapes(dataDir + "/baltic.txt", [&](char tag, const std::string& name) -> Ring* {
    // The returned pointer goes stale on the next emplace_back into the same vector, but that only
    // happens at a later tag, which replaces current first.
    if (tag == 'R') return &data.countries[name].emplace_back();
    if (tag == 'K') return &data.lakes.emplace_back();
    return nullptr;
  });
  // daugava.txt is read before rivers_hand.txt; a river name found in both has the second file's
  // points appended to the same ring.
  for (const char* file : {"/daugava.txt", "/rivers_hand.txt"}) {
    parseShapes(dataDir + file, [&](char tag, const std::string& name) -> Ring* {
      return tag == 'L' ? &data.rivers[name] : nullptr;
    });
  }
  return data;
}

std::vector<Ring> loadWorldLand(const QString& dataDir) {
  std::vector<Ring> rings;
  parseShapes(dataDir + "/world_land.txt", [&](char tag, const std::string&) -> Ring* {
    return tag == 'R' ? &rings.emplace_back() : nullptr;
  });
  return rings;
}

LambertConic::LambertConic(double stdParallel1, double stdParallel2, LonLat centre,
                           double pixelsPerKm, QPointF centrePixel)
    : lon0_(centre.x()), scale_(pixelsPerKm), centrePixel_(centrePixel) {
  const double p1 = stdParallel1 * kDeg, p2 = stdParallel2 * kDeg;
  auto t = [](double phi) { return std::tan(M_PI / 4 + phi / 2); };
  n_ = std::log(std::cos(p1) / std::cos(p2)) / std::log(t(p2) / t(p1));
  f_ = std::cos(p1) * std::pow(t(p1), n_) / n_;
  // Subtracting origin_ in project places the centre exactly on centrePixel.
  origin_ = raw(centre);
}

QPointF LambertConic::raw(LonLat p) const {
  const double rho = kEarthRadiusKm * f_ / std::pow(std::tan(M_PI / 4 + p.y() * kDeg / 2), n_);
  const double theta = n_ * (p.x() - lon0_) * kDeg;
  return {rho * std::sin(theta), -rho * std::cos(theta)};
}

QPointF LambertConic::project(LonLat p) const {
  const QPointF km = raw(p) - origin_;
  // Pixel y grows downward while raw y grows northward, so the km offset is subtracted.
  return {centrePixel_.x() + km.x() * scale_, centrePixel_.y() - km.y() * scale_};
}

QPolygonF LambertConic::project(const Ring& ring) const {
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(ring.size()));
  for (const LonLat& p : ring) poly << project(p);
  return poly;
}

bool insideRings(const std::vector<QPolygonF>& rings, QPointF pt) {
  bool inside = false;
  for (const QPolygonF& r : rings) {
    // j trails i, so the last-to-first edge is tested too; the division is reached only when the
    // edge crosses pt's y, so b.y() never equals a.y() there. Toggling across all rings makes a
    // point inside a hole ring count as outside.
    for (qsizetype i = 0, j = r.size() - 1; i < r.size(); j = i++) {
      const QPointF a = r[i], b = r[j];
      if ((a.y() > pt.y()) != (b.y() > pt.y()) &&
          pt.x() < (b.x() - a.x()) * (pt.y() - a.y()) / (b.y() - a.y()) + a.x())
        inside = !inside;
    }
  }
  return inside;
}

}  // namespace drawassets
