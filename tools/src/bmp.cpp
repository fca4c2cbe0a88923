/*
 * Builds a 24-bit uncompressed BMP in memory and writes it to disk in one call. The image is
 * converted to packed RGB888, then the 14-byte file header and 40-byte info header (54 bytes
 * together) are emitted little-endian through put16 and put32, followed by the pixel rows. Rows go
 * out from the bottom of the image upward, each swapped to blue, green, red and zero-padded to a
 * multiple of four bytes.
 */
#include "bmp.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace drawassets {
namespace {

// Little-endian, as BMP headers require: the low byte goes first.
void put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xff));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
}

}  // namespace

bool writeBmp24(const QImage& image, const QString& path) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const auto width = static_cast<std::uint32_t>(rgb.width());
  const auto height = static_cast<std::uint32_t>(rgb.height());
  // Rounds each row up to a multiple of 4 bytes; width 5 gives 15 bytes, padded to 16, while width
  // 4 gives exactly 12.
  const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = rowBytes * height;

  std::vector<unsigned char> out;
  out.reserve(54 + pixelBytes);
  // BITMAPFILEHEADER
  out.push_back('B');
  out.push_back('M');
  put32(out, 54 + pixelBytes);
  put32(out, 0);   // reserved
  put32(out, 54);  // offset of the pixels
  // BITMAPINFOHEADER
  put32(out, 40);
  put32(out, width);
  put32(out, height);  // positive: rows stored bottom-up
  put16(out, 1);       // planes
  put16(out, 24);      // bits per pixel
  put32(out, 0);       // BI_RGB
  put32(out, pixelBytes);
  put32(out, 2835);  // 72 dpi, in pixels per metre
  put32(out, 2835);
  put32(out, 0);  // colours used
  put32(out, 0);  // important colours

  // The last scanline is written first because the positive height in the header declares
  // bottom-up rows.
  for (int y = rgb.height() - 1; y >= 0; --y) {
    const uchar* line = rgb.constScanLine(y);
    for (std::uint32_t x = 0; x < width; ++x) {
      out.push_back(line[3 * x + 2]);  // BMP stores blue, green, red
      out.push_back(line[3 * x + 1]);
      out.push_back(line[3 * x]);
    }
    for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }

  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const auto size = static_cast<qint64>(out.size());
  // A short write counts as failure, so a partial file is never reported as written.
  return file.write(reinterpret_cast<const char*>(out.data()), size) == size;
}

}  // namespace drawassets
