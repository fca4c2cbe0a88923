// Geography: the Natural Earth extract in tools/data, the map projection and
// the point-in-polygon test used to prove where the game's buttons land.
#pragma once
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <map>
#include <string>
#include <vector>

namespace drawassets {

using LonLat = QPointF;  // x = longitude, y = latitude, degrees
using Ring = std::vector<LonLat>;

struct BalticData {
  std::map<std::string, std::vector<Ring>> countries;  // by ISO 3166 alpha-3 code
  std::vector<Ring> lakes;
  std::map<std::string, Ring> rivers;  // by name, each from source to mouth
};

// Reads baltic.txt, daugava.txt and rivers_hand.txt; exits with a message if one is missing.
BalticData loadBaltic(const QString& dataDir);
// Reads world_land.txt (rings of the world's land).
std::vector<Ring> loadWorldLand(const QString& dataDir);

// Lambert conformal conic on a sphere, north up along the central meridian.
// Conformal, so shapes of the Baltic countries stay true; two standard parallels
// through Latvia keep the scale error under half a percent across the map.
class LambertConic {
 public:
  LambertConic(double stdParallel1, double stdParallel2, LonLat centre, double pixelsPerKm,
               QPointF centrePixel);
  QPointF project(LonLat p) const;
  QPolygonF project(const Ring& ring) const;

 private:
  QPointF raw(LonLat p) const;  // km, y up
  double n_, f_, lon0_, scale_;
  QPointF origin_, centrePixel_;
};

// Even-odd point-in-polygon over all rings of one shape.
bool insideRings(const std::vector<QPolygonF>& rings, QPointF pt);

}  // namespace drawassets
