// Our own BMP writer: 24-bit, BI_RGB, bottom-up, rows padded to 4 bytes.
// Written by hand so the bytes are exactly what the game's loader and tests expect.
#pragma once
#include <QImage>
#include <QString>

namespace drawassets {

// Writes the image as a 24-bit uncompressed BMP; returns false on an I/O error.
bool writeBmp24(const QImage& image, const QString& path);

}  // namespace drawassets
