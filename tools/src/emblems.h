// The UN emblem of our own drawing and the symbols of the forms of government.
#pragma once
#include <QImage>

#include "geo.h"

namespace drawassets {

// 118 x 103, the continents from the same Natural Earth land as the world picture.
QImage drawUnEmblem(const std::vector<Ring>& worldLand, int factor);

enum class Government { Communism, NeoNazism, Monarchy, Democracy };
// Small badge laid on the map over Latvia (sizes differ per government).
QImage drawGovernmentLogo(Government g, int width, int height, int factor);
// Larger symbol on a white button background.
QImage drawGovernmentSymbol(Government g, int width, int height, int factor);

}  // namespace drawassets
