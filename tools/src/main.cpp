// valdara_drawassets OUTPUT_DIR [--placement-image FILE.png]
// Draws every picture of the game into OUTPUT_DIR as name.bmp and name@2x.bmp; the map once
// in each language of the game (map.bmp in Russian, map_en.bmp, map_lv.bmp).
// The output is deterministic, so scripts/assets regenerates assets/ byte for byte.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bmp.h"
#include "emblems.h"
#include "flags.h"
#include "geo.h"
#include "map.h"
#include "scenes.h"

using namespace drawassets;

namespace {

// width and height are the 1x size in pixels; each image draw returns must equal them times the
// factor, or it is not written.
struct Picture {
  std::string name;
  int width, height;
  std::function<QImage(int factor)> draw;
};

}  // namespace

int main(int argc, char** argv) {
  // Drawing needs no screen; default to the offscreen platform when none is chosen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Accepts only the output directory alone, or followed by --placement-image and a file name;
  // anything else exits with 2.
  if (args.size() != 2 && !(args.size() == 4 && args[2] == "--placement-image")) {
    std::fprintf(stderr, "usage: valdara_drawassets OUTPUT_DIR [--placement-image FILE.png]\n");
    return 2;
  }
  const QString outDir = args[1];
  if (!QDir().mkpath(outDir)) {
    std::fprintf(stderr, "valdara_drawassets: cannot create %s\n", qPrintable(outDir));
    return 1;
  }

  // VALDARA_TOOLS_DATA_DIR is fixed at build time; the loaders exit with 2 on missing or malformed
  // data before anything is drawn.
  const QString dataDir = QStringLiteral(VALDARA_TOOLS_DATA_DIR);
  const BalticData baltic = loadBaltic(dataDir);
  const std::vector<Ring> world = loadWorldLand(dataDir);

  // These factories copy their arguments into the returned closure, so each Picture carries its
  // own government and size.
  const auto logo = [](Government g, int w, int h) {
    return [=](int f) { return drawGovernmentLogo(g, w, h, f); };
  };
  const auto symbol = [](Government g, int w, int h) {
    return [=](int f) { return drawGovernmentSymbol(g, w, h, f); };
  };
  const auto flag = [](Country c) { return [=](int f) { return drawPoleFlag(c, f); }; };

  std::vector<Picture> pictures;
  // baltic is captured by reference and lives until main returns; language is copied because the
  // loop variable changes on each pass.
  for (MapLanguage language : kMapLanguages)
    pictures.push_back({std::string("map") + mapFileSuffix(language), kMapWidth, kMapHeight,
                        [&, language](int f) { return drawMap(baltic, f, language); }});
  // The sizes listed here are what the size check below compares each drawn image against.
  const std::vector<Picture> others = {
      {"flag_latvia", 83, 51, drawLatviaFlag},
      {"flag_estonia", 66, 93, flag(Country::Estonia)},
      {"flag_lithuania", 66, 93, flag(Country::Lithuania)},
      {"flag_belarus", 66, 93, flag(Country::Belarus)},
      {"flag_usa", 66, 93, flag(Country::Usa)},
      {"flag_britain", 66, 93, flag(Country::Britain)},
      {"flag_russia", 66, 93, flag(Country::Russia)},
      {"flag_ukraine", 66, 93, flag(Country::Ukraine)},
      {"flag_poland", 66, 93, flag(Country::Poland)},
      {"emblem_un", 118, 103, [&](int f) { return drawUnEmblem(world, f); }},
      {"logo_communism", 55, 50, logo(Government::Communism, 55, 50)},
      {"logo_neonazism", 62, 51, logo(Government::NeoNazism, 62, 51)},
      {"logo_monarchy", 50, 47, logo(Government::Monarchy, 50, 47)},
      {"logo_democracy", 57, 46, logo(Government::Democracy, 57, 46)},
      {"symbol_communism", 108, 93, symbol(Government::Communism, 108, 93)},
      {"symbol_neonazism", 105, 102, symbol(Government::NeoNazism, 105, 102)},
      {"symbol_monarchy", 105, 102, symbol(Government::Monarchy, 105, 102)},
      {"crowd", 109, 112, drawCrowd},
      {"world", 146, 131, [&](int f) { return drawWorld(world, f); }},
  };
  pictures.insert(pictures.end(), others.begin(), others.end());

  int failures = 0;
  for (const Picture& pic : pictures) {
    // Each picture is drawn at 1x and 2x, the latter saved with the @2x suffix; a wrong size or
    // failed write counts a failure and the loop carries on.
    for (int factor : {1, 2}) {
      const QImage image = pic.draw(factor);
      const QString file = QString("%1/%2%3.bmp").arg(outDir, QString::fromStdString(pic.name), factor == 2 ? "@2x" : "");
      if (image.width() != pic.width * factor || image.height() != pic.height * factor) {
        std::fprintf(stderr, "valdara_drawassets: %s drawn at the wrong size\n", qPrintable(file));
        ++failures;
      } else if (!writeBmp24(image, file)) {
        std::fprintf(stderr, "valdara_drawassets: cannot write %s\n", qPrintable(file));
        ++failures;
      }
    }
  }
  // Reports the full count of pictures even when some of them failed.
  std::printf("wrote %zu pictures at 1x and 2x into %s\n", pictures.size(), qPrintable(outDir));

  // A placement failure adds to the failures but does not stop the optional image below; any
  // failure makes the exit code 1.
  if (!checkMapPlacement(baltic)) ++failures;
  // The placement image is drawn only when the option was given, and always in Russian.
  if (args.size() == 4 && !drawMapPlacementCheck(baltic, MapLanguage::Russian).save(args[3])) {
    std::fprintf(stderr, "valdara_drawassets: cannot write %s\n", qPrintable(args[3]));
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
