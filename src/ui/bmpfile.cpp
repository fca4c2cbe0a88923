/*
 * Decodes an uncompressed 24-bit BMP held in a resource straight into an RGB32 image, after
 * checking its headers and that every pixel row fits in the data, and falls back to Qt's own
 * loader for anything else.
 */
#include "ui/bmpfile.h"

#include <QResource>

#include <cstdint>
#include <cstdlib>

namespace valdara::ui {

namespace {

// Reads a little-endian unsigned number of the given byte count at the offset: the bytes 1, 2 read
// as 513.
std::uint32_t word(QByteArrayView file, qsizetype at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(file[at + i]);
  return value;
}

}  // namespace

QImage readBmp24(QByteArrayView file) {
  // The file header (14 bytes) and the BITMAPINFOHEADER (40) that follows it.
  constexpr qsizetype kHeaders = 54;
  if (file.size() < kHeaders || file[0] != 'B' || file[1] != 'M') return {};
  const std::uint32_t pixelsAt = word(file, 10, 4);
  const std::uint32_t infoSize = word(file, 14, 4);
  const auto width = static_cast<std::int32_t>(word(file, 18, 4));
  const auto height = static_cast<std::int32_t>(word(file, 22, 4));
  const std::uint32_t planes = word(file, 26, 2);
  const std::uint32_t bitsPerPixel = word(file, 28, 2);
  const std::uint32_t compression = word(file, 30, 4);
  if (infoSize < 40 || planes != 1 || bitsPerPixel != 24 || compression != 0) return {};
  if (width <= 0 || height == 0 || width > 1 << 15 || std::abs(height) > 1 << 15) return {};
  const int rows = std::abs(height);
  // Each row is padded to a multiple of four bytes: a width of 5 takes 15 bytes, padded to 16.
  const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
  // The pixels must start after the headers and hold every padded row.
  if (pixelsAt < kHeaders || pixelsAt + stride * rows > file.size()) return {};

  QImage image(width, rows, QImage::Format_RGB32);
  if (image.isNull()) return {};
  // A positive height stores the rows bottom-up, each pixel as blue, green, red.
  const auto* pixels = reinterpret_cast<const std::uint8_t*>(file.data()) + pixelsAt;
  for (int y = 0; y < rows; ++y) {
    // A negative height stores the rows top-down, so row y is read as it stands.
    const std::uint8_t* from = pixels + stride * (height > 0 ? rows - 1 - y : y);
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x, from += 3) to[x] = qRgb(from[2], from[1], from[0]);
  }
  return image;
}

QPixmap loadPicture(const QString& path) {
  const QResource resource(path);
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
    QImage image = readBmp24(QByteArrayView(resource.data(), resource.size()));
    if (!image.isNull()) return QPixmap::fromImage(std::move(image));
  }
  // Qt's reader takes compressed resources, other files and anything readBmp24 turns down.
  return QPixmap(path);
}

}  // namespace valdara::ui
