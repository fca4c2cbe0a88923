// Flags, drawn from their official geometric definitions.
#pragma once
#include <QImage>

namespace drawassets {

// Latvia, the player's flag, filling its 83 x 51 box.
QImage drawLatviaFlag(int factor);

enum class Country { Estonia, Lithuania, Belarus, Usa, Britain, Russia, Ukraine, Poland };
// A neighbour's or partner's flag on a pole in a 66 x 93 portrait box.
QImage drawPoleFlag(Country country, int factor);

}  // namespace drawassets
