/*
 * Draws the game's map of Latvia and its neighbours in one of three languages, and checks it
 * against the game's overlays. drawMap projects country rings, lakes and rivers through one fixed
 * Lambert conic projection and builds painter paths once. It then paints in a fixed order: sea,
 * coast glow, country fills, Latvia's inner glow, graticule, coastline and lakes, rivers, borders,
 * town dots, labels and scale bar. mapLabels feeds both drawMap and checkMapPlacement, so the
 * check measures the same anchors, fonts and nudges that are drawn. checkMapPlacement prints a
 * line per check and returns false on any failure; drawMapPlacementCheck outlines the placement
 * rectangles on a factor-1 map.
 */
#include "map.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "canvas.h"

namespace drawassets {
namespace {

// Only the top 457 rows show in the game's map box; the rest is a hidden margin.
constexpr int kVisibleHeight = 457;

// Standard parallels 56°N and 58°N bracket Latvia (55.7°–58.1°N); the centre and
// scale were chosen so that the game's buttons fall well inside their countries.
LambertConic mapProjection() {
  // The screen point handed over is the middle of the visible 565 x 457 area, (282.5, 228.5), not
  // the middle of the full 489-row image. drawMap and checkMapPlacement both call this, so they
  // share one projection.
  return LambertConic(56.0, 58.0, LonLat(24.075, 57.0125), 0.95,
                      QPointF(kMapWidth / 2.0, kVisibleHeight / 2.0));
}

// Where the game puts things on top of the map (inclusive pixel ranges).
struct Placement {
  const char* what;
  const char* country;
  int x0, y0, x1, y1;
};
// Ranges are inclusive, so the Estonia button spans x 328..401, which is 74 pixels.
// checkMapPlacement samples each pixel centre and builds rectangles of width x1 - x0 + 1 for the
// label test.
constexpr Placement kPlacements[] = {
    {"Estonia war button", "EST", 328, 32, 401, 57},
    {"Lithuania war button", "LTU", 184, 376, 273, 409},
    {"Belarus war button", "BLR", 464, 424, 537, 449},
    {"government logo", "LVA", 336, 184, 398, 235},
};

struct CountryStyle {
  const char* code;
  QColor fill;
};
// drawMap fills in this array order, so a later entry covers an earlier one where they overlap. A
// code missing from the data is skipped. A country in the data but not listed here gets no fill,
// but it still takes part in the coast and the borders.
const CountryStyle kCountryStyles[] = {
    {"LVA", palette::latviaLand},     {"EST", QColor(0xD3, 0xE2, 0xD4)},
    {"LTU", QColor(0xE9, 0xDF, 0xD0)}, {"BLR", QColor(0xDC, 0xE5, 0xC4)},
    {"RUS", QColor(0xEA, 0xD6, 0xD2)}, {"POL", QColor(0xE4, 0xE1, 0xD6)},
    {"FIN", QColor(0xE4, 0xE1, 0xD6)}, {"SWE", QColor(0xE4, 0xE1, 0xD6)},
    {"DNK", QColor(0xE4, 0xE1, 0xD6)}, {"UKR", QColor(0xE4, 0xE1, 0xD6)},
};

const QColor kSeaTop(0x93, 0xC2, 0xE2);
// kSeaBottom is also the canvas background and the lake fill, so lakes match the lower sea colour.
const QColor kSeaBottom(0xAC, 0xD3, 0xEC);
const QColor kCoast(0x4A, 0x7F, 0xAE);
const QColor kRiver(0x3D, 0x84, 0xC4);
const QColor kBorder(0x6E, 0x5C, 0x74);
const QColor kHalo(255, 255, 255, 215);

enum class TownKind { Capital, City, Neighbour };
struct Town {
  LonLat where;
  TownKind kind;
  QPointF label;  // baseline centre of the name, relative to the town's dot
};
// Coordinates of the town centres; labels are nudged off the dots by hand. The names are in
// MapWords::towns, in this order.
constexpr int kTownCount = 11;
// Label offsets are in map pixels and are added to the projected dot; Liepaja's name, for example,
// is centred 30 px right of its dot with its baseline 4 px below. Index i pairs with
// words.towns[i], so both lists must keep the same length and order.
const Town kTowns[kTownCount] = {
    {{24.105, 56.949}, TownKind::Capital, {-2, -9}},     // Riga
    {{26.536, 55.875}, TownKind::City, {0, 15}},         // Daugavpils
    {{21.011, 56.505}, TownKind::City, {30, 4}},         // Liepaja
    {{23.721, 56.650}, TownKind::City, {-2, 15}},        // Jelgava
    {{21.572, 57.389}, TownKind::City, {34, -3}},        // Ventspils
    {{27.332, 56.510}, TownKind::City, {0, 15}},         // Rezekne
    {{25.427, 57.538}, TownKind::City, {0, -7}},         // Valmiera
    {{24.500, 58.385}, TownKind::Neighbour, {-24, 4}},   // Parnu
    {{28.330, 57.820}, TownKind::Neighbour, {0, -7}},    // Pskov
    {{23.320, 55.930}, TownKind::Neighbour, {0, -7}},    // Siauliai
    {{21.140, 55.710}, TownKind::Neighbour, {32, 4}},    // Klaipeda
};

// A name on the map, and how far it moves from where the Russian one stands, for a word
// that would otherwise run into a border, a button or the edge.
struct Word {
  const char* text;
  // Defaults to no move. The Latvian set shifts BALTKRIEVIJA 22 px right and KRIEVIJA 10 px left,
  // and mapLabels adds the nudge to whatever anchor the word gets.
  QPointF nudge{};
};

// Every word of the map in one language.
struct MapWords {
  MapLanguage language;
  const char* fileSuffix;
  Word latvia, estonia, lithuania, belarus, russia;
  Word gulf[2];  // two lines
  Word sea[2];
  Word daugava, gauja, venta, lielupe;
  Word towns[kTownCount];
  const char* kilometres;
};

// Aggregate initialisation follows MapWords field by field, so each entry must list its words in
// the declared order. Russian comes first because mapWords falls back to it, and its empty suffix
// is reported as "ru" by checkMapPlacement.
const MapWords kMapWords[] = {
    {MapLanguage::Russian, "",
     {"ЛАТВИЯ"}, {"ЭСТОНИЯ"}, {"ЛИТВА"}, {"БЕЛАРУСЬ"}, {"РОССИЯ"},
     {{"Рижский"}, {"залив"}}, {{"Балтийское"}, {"море"}},
     {"Даугава"}, {"Гауя"}, {"Вента"}, {"Лиелупе"},
     {{"Рига"}, {"Даугавпилс"}, {"Лиепая"}, {"Елгава"}, {"Вентспилс"}, {"Резекне"},
      {"Валмиера"}, {"Пярну"}, {"Псков"}, {"Шяуляй"}, {"Клайпеда"}},
     "км"},
    {MapLanguage::English, "_en",
     {"LATVIA"}, {"ESTONIA"}, {"LITHUANIA"}, {"BELARUS"}, {"RUSSIA"},
     {{"Gulf of"}, {"Riga"}}, {{"Baltic"}, {"Sea"}},
     {"Daugava"}, {"Gauja"}, {"Venta"}, {"Lielupe"},
     {{"Riga"}, {"Daugavpils"}, {"Liepāja"}, {"Jelgava"}, {"Ventspils"}, {"Rēzekne"},
      {"Valmiera"}, {"Pärnu"}, {"Pskov"}, {"Šiauliai"}, {"Klaipėda"}},
     "km"},
    {MapLanguage::Latvian, "_lv",
     {"LATVIJA"}, {"IGAUNIJA"}, {"LIETUVA"}, {"BALTKRIEVIJA", {22, 0}}, {"KRIEVIJA", {-10, 0}},
     {{"Rīgas"}, {"līcis"}}, {{"Baltijas"}, {"jūra"}},
     {"Daugava"}, {"Gauja"}, {"Venta"}, {"Lielupe"},
     {{"Rīga"}, {"Daugavpils"}, {"Liepāja"}, {"Jelgava"}, {"Ventspils"}, {"Rēzekne"},
      {"Valmiera"}, {"Pērnava"}, {"Pleskava"}, {"Šauļi"}, {"Klaipēda"}},
     "km"},
};

const MapWords& mapWords(MapLanguage language) {
  for (const MapWords& words : kMapWords)
    if (words.language == language) return words;
  return kMapWords[0];
}

}  // namespace

const char* mapFileSuffix(MapLanguage language) { return mapWords(language).fileSuffix; }

namespace {

struct Label {
  QString text;
  QPointF anchor;  // baseline centre
  QFont font;
  QColor colour;
  double spacing;
  double halo;
};

// Country, sea and river names sit at fixed map-pixel anchors shared by every language, moved only
// by each word's nudge; town names follow their projected dots. The result holds 24 labels:
// Latvia, four neighbours, two lines each for gulf and sea, four rivers and eleven towns.
std::vector<Label> mapLabels(const LambertConic& proj, const MapWords& words) {
  std::vector<Label> labels;
  auto add = [&](const Word& word, QPointF at, const QFont& font, QColor colour, double spacing,
                 double halo) {
    labels.push_back({QString::fromUtf8(word.text), at + word.nudge, font, colour, spacing, halo});
  };
  const QColor countryInk(0x5E, 0x52, 0x62);
  auto country = [&](const Word& word, QPointF at) {
    add(word, at, fixedFont(13, true), countryInk, 2.5, 3);
  };
  add(words.latvia, {205, 258}, fixedFont(15, true), palette::latviaCarmine, 3, 3.5);
  country(words.estonia, {292, 20});
  country(words.lithuania, {340, 424});
  country(words.belarus, {470, 408});
  country(words.russia, {525, 215});
  const QColor seaInk(0x2E, 0x5F, 0x8F);
  const QFont seaFont = fixedFont(12, false, true);
  add(words.gulf[0], {252, 166}, seaFont, seaInk, 0.5, 0);
  add(words.gulf[1], {252, 181}, seaFont, seaInk, 0.5, 0);
  add(words.sea[0], {52, 214}, seaFont, seaInk, 0.5, 0);
  add(words.sea[1], {52, 229}, seaFont, seaInk, 0.5, 0);
  const QColor riverInk(0x2A, 0x6A, 0xA8);
  const QFont riverFont = fixedFont(10, false, true);
  add(words.daugava, {300, 256}, riverFont, riverInk, 0, 2.5);
  add(words.gauja, {428, 196}, riverFont, riverInk, 0, 2.5);
  add(words.venta, {134, 240}, riverFont, riverInk, 0, 2.5);
  add(words.lielupe, {306, 286}, riverFont, riverInk, 0, 2.5);
  // Capitals get size 13, cities 11 and neighbouring towns 10. Only neighbours drop the true flag
  // and use the lighter grey ink.
  for (int i = 0; i < kTownCount; ++i) {
    const Town& t = kTowns[i];
    const bool capital = t.kind == TownKind::Capital;
    const bool neighbour = t.kind == TownKind::Neighbour;
    add(words.towns[i], proj.project(t.where) + t.label,
        fixedFont(capital ? 13 : neighbour ? 10 : 11, !neighbour),
        neighbour ? QColor(0x55, 0x55, 0x55) : QColor(0x22, 0x22, 0x22), 0, 3);
  }
  return labels;
}

struct Shapes {
  std::map<std::string, QPainterPath> countries;
  QPainterPath land;
  QPainterPath lakes;
};

// Each country's rings form one odd-even path, so a ring inside another of the same country cuts a
// hole. land gathers every country for the coast glow and coastline. lakes stays a separate path
// that is painted on top later, not cut out of the land.
Shapes buildShapes(const BalticData& data, const LambertConic& proj) {
  Shapes s;
  s.land.setFillRule(Qt::OddEvenFill);
  for (const auto& [code, rings] : data.countries) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const Ring& r : rings) path.addPolygon(proj.project(r)), path.closeSubpath();
    s.land.addPath(path);
    s.countries[code] = path;
  }
  for (const Ring& r : data.lakes) s.lakes.addPolygon(proj.project(r)), s.lakes.closeSubpath();
  return s;
}

// Needs at least one point, since front() and back() are read unguarded. For points A, B, C, D the
// path moves to A, curves (bent by B) to midway between B and C, curves (bent by C) to midway
// between C and D, then runs straight to D. It passes through both ends but not through B or C.
QPainterPath polyline(const LambertConic& proj, const Ring& line) {
  QPainterPath path;
  const QPolygonF pts = proj.project(line);
  path.moveTo(pts.front());
  // Quadratic smoothing through midpoints keeps hand-digitised rivers from looking jagged.
  for (qsizetype i = 1; i + 1 < pts.size(); ++i)
    path.quadTo(pts[i], (pts[i] + pts[i + 1]) / 2);
  path.lineTo(pts.back());
  return path;
}

void drawSea(QPainter& p) {
  QLinearGradient sea(0, 0, kMapWidth, kMapHeight);
  sea.setColorAt(0, kSeaTop);
  sea.setColorAt(1, kSeaBottom);
  p.fillRect(QRectF(0, 0, kMapWidth, kMapHeight), sea);
}

// Soft light bands along the coast, the old cartographers' water lining.
void drawCoastGlow(QPainter& p, const Shapes& s) {
  // Four strokes of alpha 34 overlap most along the outline, so the glow is brightest at the
  // coast. The country fills painted next cover the inland half, leaving only the sea side.
  p.setBrush(Qt::NoBrush);
  for (double width : {22.0, 15.0, 9.0, 4.0}) {
    p.setPen(QPen(QColor(255, 255, 255, 34), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(s.land);
  }
}

void drawGraticule(QPainter& p, const LambertConic& proj) {
  p.setPen(QPen(QColor(0x3A, 0x5A, 0x80, 38), 0.7));
  p.setBrush(Qt::NoBrush);
  // Parallels are traced in quarter-degree steps because they project as curves. Meridians are
  // straight under this conic projection, so each needs only its ends at 52° and 62°N. Painted
  // after the fills, the lines show faintly over land as well as sea.
  for (int lat = 53; lat <= 61; ++lat) {
    QPainterPath path;
    for (double lon = 14; lon <= 36; lon += 0.25) {
      const QPointF pt = proj.project({lon, double(lat)});
      lon == 14 ? path.moveTo(pt) : path.lineTo(pt);
    }
    p.drawPath(path);
  }
  for (int lon = 14; lon <= 36; lon += 2) {
    p.drawLine(proj.project({double(lon), 52.0}), proj.project({double(lon), 62.0}));
  }
}

void drawBorders(QPainter& p, const Shapes& s) {
  // Each country strokes its outline only where it overlaps another country, so the
  // shared border is drawn and the coast is left to the coastline.
  for (const auto& [code, path] : s.countries) {
    QPainterPath others;
    others.setFillRule(Qt::OddEvenFill);
    for (const auto& [otherCode, otherPath] : s.countries)
      if (otherCode != code) others.addPath(otherPath);
    p.save();
    p.setClipPath(others);
    p.setBrush(Qt::NoBrush);
    // A pen centred on the outline and clipped to the neighbours leaves only the half lying inside
    // the neighbour; the neighbour's own stroke supplies the other half. Latvia's half is a single
    // carmine line. Every other country gets a wide translucent white underlay, then a thin
    // kBorder line. std::map visits codes alphabetically, which decides whose stroke paints last.
    if (code == "LVA") {
      p.setPen(QPen(palette::latviaCarmine, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
      p.setPen(QPen(QColor(255, 255, 255, 130), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(path);
      p.setPen(QPen(kBorder, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.drawPath(path);
    p.restore();
  }
}

void drawCoastline(QPainter& p, const Shapes& s) {
  QPainterPath sea;
  sea.setFillRule(Qt::OddEvenFill);
  // Under the odd-even rule, rectangle plus land is the rectangle with the land cut out. The 10 px
  // overhang keeps the rectangle's own edge off the image, so coast running off the edge is still
  // stroked. Clipping to it shows only the seaward half of the 1.5 px coast pen.
  sea.addRect(QRectF(-10, -10, kMapWidth + 20, kMapHeight + 20));
  sea.addPath(s.land);
  p.save();
  p.setClipPath(sea);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kCoast, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(s.land);
  p.restore();
  // Lakes are drawn after the clip is restored: filled with the sea colour over the country fills,
  // with a thin coast-coloured rim.
  p.setPen(QPen(kCoast, 0.7));
  p.setBrush(kSeaBottom);
  p.drawPath(s.lakes);
}

// Drawn after borders and before labels, so dots sit over border lines and names over dots. The
// capital is a white disc of radius 5 with a carmine centre of 2.6; cities are a dark 3.2 disc
// with a white rim; neighbouring towns are a 2.7 white disc.
void drawTowns(QPainter& p, const LambertConic& proj) {
  for (const Town& t : kTowns) {
    const QPointF at = proj.project(t.where);
    switch (t.kind) {
      case TownKind::Capital:
        p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.3));
        p.setBrush(Qt::white);
        p.drawEllipse(at, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::latviaCarmine);
        p.drawEllipse(at, 2.6, 2.6);
        break;
      case TownKind::City:
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(QColor(0x2A, 0x2A, 0x2A));
        p.drawEllipse(at, 3.2, 3.2);
        break;
      case TownKind::Neighbour:
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.1));
        p.setBrush(Qt::white);
        p.drawEllipse(at, 2.7, 2.7);
        break;
    }
  }
}

// A scale bar, kept in the visible part of the map, in kilometres true at 57°N.
void drawScaleBar(QPainter& p, const LambertConic& proj, const MapWords& words) {
  // A degree of longitude at 57°N is 111.195 × cos 57° ≈ 60.56 km, so 100 km is about 1.651°.
  // px100 is the projected x distance between 25°E and about 26.651°E on that parallel. The bar's
  // two halves, dark then white, are 4 px tall at y 446, above the visible edge at 457.
  const double px100 = proj.project({25.0 + 100.0 / (111.195 * std::cos(57 * M_PI / 180)), 57}).x() -
                       proj.project({25.0, 57}).x();
  const QPointF o(14, 446);
  p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
  for (int i = 0; i < 2; ++i) {
    p.setBrush(i == 0 ? QColor(0x33, 0x33, 0x33) : Qt::white);
    p.drawRect(QRectF(o.x() + i * px100 / 2, o.y(), px100 / 2, 4));
  }
  const QFont f = fixedFont(9);
  drawHaloText(p, "0", f, o + QPointF(0, -3), QColor(0x33, 0x33, 0x33), kHalo, 2.5);
  drawHaloText(p, QStringLiteral("100 ") + QString::fromUtf8(words.kilometres), f, o + QPointF(px100, -3), QColor(0x33, 0x33, 0x33), kHalo, 2.5);
}

}  // namespace

QImage drawMap(const BalticData& data, int factor, MapLanguage language) {
  const MapWords& words = mapWords(language);
  const LambertConic proj = mapProjection();
  const Shapes s = buildShapes(data, proj);
  Canvas c(kMapWidth, kMapHeight, factor, kSeaBottom);
  QPainter& p = c.painter;

  drawSea(p);
  drawCoastGlow(p, s);
  p.setPen(Qt::NoPen);
  for (const CountryStyle& style : kCountryStyles) {
    auto it = s.countries.find(style.code);
    if (it == s.countries.end()) continue;
    p.setBrush(style.fill);
    p.drawPath(it->second);
  }
  // Latvia, the player's country: a warm inner glow along its border.
  {
    // at() throws std::out_of_range if the data has no LVA. Clipping to Latvia keeps only the
    // inner halves of the 14 and 8 px strokes, so two faint alpha-22 bands overlap into a darker
    // edge just inside the border.
    const QPainterPath& lv = s.countries.at("LVA");
    p.save();
    p.setClipPath(lv);
    p.setBrush(Qt::NoBrush);
    for (double w : {14.0, 8.0}) {
      p.setPen(QPen(QColor(0x9E, 0x30, 0x39, 22), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(lv);
    }
    p.restore();
  }
  drawGraticule(p, proj);
  drawCoastline(p, s);

  // Only the river named Daugava gets the heavier pen. Rivers are painted after the coastline and
  // before the borders, so border lines cross over them.
  for (const auto& [name, line] : data.rivers) {
    const bool major = name == "Daugava";
    p.setPen(QPen(kRiver, major ? 1.7 : 1.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(polyline(proj, line));
  }
  drawBorders(p, s);
  drawTowns(p, proj);
  for (const Label& l : mapLabels(proj, words))
    drawHaloText(p, l.text, l.font, l.anchor, l.colour, kHalo, l.halo, l.spacing);
  drawScaleBar(p, proj, words);
  p.end();
  return c.image;
}

bool checkMapPlacement(const BalticData& data) {
  const LambertConic proj = mapProjection();
  bool ok = true;
  auto projected = [&](const char* code) {
    std::vector<QPolygonF> rings;
    for (const Ring& r : data.countries.at(code)) rings.push_back(proj.project(r));
    return rings;
  };
  std::vector<QPolygonF> lakes;
  for (const Ring& r : data.lakes) lakes.push_back(proj.project(r));

  for (const Placement& pl : kPlacements) {
    const auto rings = projected(pl.country);
    // A pixel counts as outside when its centre misses the country's rings or falls inside any
    // lake.
    int outside = 0;
    // Every pixel centre of the rectangle must be on the country's land.
    for (int y = pl.y0; y <= pl.y1; ++y)
      for (int x = pl.x0; x <= pl.x1; ++x) {
        const QPointF pt(x + 0.5, y + 0.5);
        if (!insideRings(rings, pt) || insideRings(lakes, pt)) ++outside;
      }
    // Distance from the rectangle to the nearest border or coast point, for the margin.
    double margin = 1e9;
    // Only ring vertices are measured, against the rectangle widened to x1 + 1 and y1 + 1. For
    // example, a vertex at (320, 40) beside the Estonia button gives dx = 8, dy = 0 and a margin
    // of 8.0. The margin is only printed and never fails the check.
    for (const QPolygonF& r : rings)
      for (const QPointF& v : r) {
        const double dx = std::max({pl.x0 - v.x(), 0.0, v.x() - (pl.x1 + 1)});
        const double dy = std::max({pl.y0 - v.y(), 0.0, v.y() - (pl.y1 + 1)});
        margin = std::min(margin, std::hypot(dx, dy));
      }
    std::printf("placement: %-22s x %d..%d y %d..%d inside %s: %s (margin %.1f px)\n", pl.what,
                pl.x0, pl.x1, pl.y0, pl.y1, pl.country, outside == 0 ? "yes" : "NO", margin);
    if (outside != 0) ok = false;
  }

  QRectF latvia;
  for (const QPolygonF& r : projected("LVA")) latvia |= r.boundingRect();
  const bool inView = latvia.left() >= 0 && latvia.top() >= 0 && latvia.right() <= kMapWidth &&
                      latvia.bottom() <= kVisibleHeight;
  std::printf("placement: all of Latvia in view (x %.1f..%.1f, y %.1f..%.1f): %s\n",
              latvia.left(), latvia.right(), latvia.top(), latvia.bottom(), inView ? "yes" : "NO");
  ok = ok && inView;

  // Labels are checked in every language, whatever the caller draws. Each failure is printed and
  // the loop carries on, so one run lists them all. Button and edge tests use the box with its
  // halo; the pair test uses bare letters, and starting j at i + 1 tests each pair once.
  for (const MapWords& words : kMapWords) {
    const std::vector<Label> labels = mapLabels(proj, words);
    const char* language = words.fileSuffix[0] ? words.fileSuffix + 1 : "ru";
    for (size_t i = 0; i < labels.size(); ++i) {
      const Label& l = labels[i];
      const QRectF box = haloTextBounds(l.text, l.font, l.anchor, l.halo, l.spacing);
      for (const Placement& pl : kPlacements) {
        const QRectF button(pl.x0, pl.y0, pl.x1 - pl.x0 + 1, pl.y1 - pl.y0 + 1);
        if (box.intersects(button)) {
          std::printf("placement (%s): label \"%s\" lies under the %s\n", language,
                      qPrintable(l.text), pl.what);
          ok = false;
        }
      }
      if (box.left() < 0 || box.right() > kMapWidth || box.top() < 0 ||
          box.bottom() > kVisibleHeight) {
        std::printf("placement (%s): label \"%s\" is cut off by the edge of the visible map\n",
                    language, qPrintable(l.text));
        ok = false;
      }
      // Halos may touch; the letters of two names may not.
      const QRectF letters = haloTextBounds(l.text, l.font, l.anchor, 0, l.spacing);
      for (size_t j = i + 1; j < labels.size(); ++j) {
        const Label& other = labels[j];
        if (letters.intersects(haloTextBounds(other.text, other.font, other.anchor, 0, other.spacing))) {
          std::printf("placement (%s): labels \"%s\" and \"%s\" overlap\n", language,
                      qPrintable(l.text), qPrintable(other.text));
          ok = false;
        }
      }
    }
  }
  std::printf("placement: %s\n", ok ? "all checks passed" : "FAILED");
  return ok;
}

QImage drawMapPlacementCheck(const BalticData& data, MapLanguage language) {
  // Factor 1 keeps image pixels equal to map pixels, so the placement coordinates draw unscaled.
  // The dashed line at y 457 marks where the visible map ends.
  QImage image = drawMap(data, 1, language);
  QPainter p(&image);
  p.setPen(QPen(QColor(255, 0, 255), 1));
  p.setBrush(QColor(255, 0, 255, 50));
  for (const Placement& pl : kPlacements) p.drawRect(pl.x0, pl.y0, pl.x1 - pl.x0, pl.y1 - pl.y0);
  p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DashLine));
  p.drawLine(0, kVisibleHeight, kMapWidth, kVisibleHeight);
  return image;
}

}  // namespace drawassets
