// The map of Latvia and its neighbours (565 x 489), the main picture of the game.
#pragma once
#include <QImage>

#include "geo.h"

namespace drawassets {

inline constexpr int kMapWidth = 565;
inline constexpr int kMapHeight = 489;

// The languages of the game; the map is drawn once in each, names and all.
enum class MapLanguage { Russian, English, Latvian };
inline constexpr MapLanguage kMapLanguages[] = {MapLanguage::Russian, MapLanguage::English,
                                               MapLanguage::Latvian};

// What follows "map" in the picture's file name: "" for Russian, "_en", "_lv".
const char* mapFileSuffix(MapLanguage language);

QImage drawMap(const BalticData& data, int factor, MapLanguage language);

// Proves the game's buttons and the government logo land on the right countries,
// all of Latvia is in view and, in every language, no label hides under a button, runs off
// the map or into another label. Prints a report;
// returns false if any check fails.
bool checkMapPlacement(const BalticData& data);

// The map with the button rectangles outlined, for a person to look at.
QImage drawMapPlacementCheck(const BalticData& data, MapLanguage language);

}  // namespace drawassets
