#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

#include "ui/bmpfile.h"

using valdara::ui::readBmp24;

// Our own reader of the game's pictures must see exactly what Qt's reader sees, and must refuse
// anything it does not understand, so that Qt's reader takes over.
class BmpFile : public QObject {
  Q_OBJECT

  // A 3 by 2 picture as a 24-bit BMP: three bytes a pixel, rows padded to four bytes.
  static QByteArray smallBmp() {
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb pixels[] = {0xff102030, 0xff405060, 0xff708090, 0xffa0b0c0, 0xffd0e0f0, 0xff0a0b0c};
    for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, pixels[i]);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return file;
  }

  static void put32(QByteArray& file, int at, qint32 value) {
    for (int i = 0; i < 4; ++i) file[at + i] = char(value >> (8 * i) & 0xff);
  }

 private slots:
  void readsEveryPictureOfTheGameAsQtDoes() {
    Q_INIT_RESOURCE(assets);
    const QStringList names = QDir(":/").entryList({"*.bmp"});
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
      QFile file(":/" + name);
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QImage ours = readBmp24(file.readAll());
      QVERIFY2(!ours.isNull(), qPrintable(name));
      QVERIFY2(ours == QImage(":/" + name).convertToFormat(QImage::Format_RGB32), qPrintable(name));
    }
  }

  void readsRowsStoredTopDown() {
    QByteArray file = smallBmp();
    const QImage bottomUp = readBmp24(file);
    // A negative height stores the first row first: swap the two rows of 12 bytes to match.
    put32(file, 22, -2);
    const QByteArray first = file.mid(54, 12);
    file.replace(54, 12, file.mid(66, 12));
    file.replace(66, 12, first);
    QCOMPARE(readBmp24(file), bottomUp);
    QCOMPARE(bottomUp.pixel(2, 1), QRgb(0xff0a0b0c));
  }

  void refusesWhatItCannotRead_data() {
    QTest::addColumn<QByteArray>("file");
    const QByteArray good = smallBmp();
    auto changed = [&good](int at, qint32 value) {
      QByteArray file = good;
      put32(file, at, value);
      return file;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a BMP") << QByteArray("GIF89a").append(good.mid(6));
    QTest::newRow("32 bits a pixel") << changed(28, 32);
    QTest::newRow("run-length coded") << changed(30, 1);
    QTest::newRow("no width") << changed(18, 0);
    QTest::newRow("pixels cut short") << good.left(good.size() - 1);
    QTest::newRow("pixels beyond the end") << changed(10, good.size());
  }

  void refusesWhatItCannotRead() {
    QFETCH(QByteArray, file);
    QVERIFY(readBmp24(file).isNull());
  }
};

QTEST_MAIN(BmpFile)
#include "bmpfile_test.moc"
