// The map of Latvia and its neighbours (565 x 489), the main picture of the game.
#pragma once
#include <QImage>

#include "geo.h"

namespace drawassets {

inline constexpr int kMapWidth = 565;
inline constexpr int kMapHeight = 489;

QImage drawMap(const BalticData& data, int factor);

// Proves the game's buttons and the government logo land on the right countries,
// all of Latvia is in view and no label hides under a button. Prints a report;
// returns false if any check fails.
bool checkMapPlacement(const BalticData& data);

// The map with the button rectangles outlined, for a person to look at.
QImage drawMapPlacementCheck(const BalticData& data);

}  // namespace drawassets
