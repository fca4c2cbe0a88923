// Two small scenes: a crowd of citizens and the world seen from space.
#pragma once
#include <QImage>

#include "geo.h"

namespace drawassets {

QImage drawCrowd(int factor);                                          // 109 x 112
QImage drawWorld(const std::vector<Ring>& land, int factor);           // 146 x 131

}  // namespace drawassets
