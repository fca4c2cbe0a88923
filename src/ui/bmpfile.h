#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace valdara::ui {

// Reads a picture as our drawing tool writes them: an uncompressed 24-bit BMP. Qt's own reader
// converts such a file pixel by pixel through its general path and took ten times as long; the
// map alone is decoded while the player waits for the main window. Any other kind of file, or a
// damaged one, gives a null image, and the caller falls back to Qt's reader.
QImage readBmp24(QByteArrayView file);

// A picture file of the resource file, read in place by readBmp24 where it can be.
QPixmap loadPicture(const QString& path);

}  // namespace valdara::ui
