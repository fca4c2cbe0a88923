// Every picture the game loads from assets/ must be a 24-bit uncompressed BMP of
// the size its window was laid out for, with a 2x twin of the same picture.
// No Qt here: the header is read by hand, so a broken encoder cannot hide behind a lenient loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#ifndef VALDARA_ASSETS_DIR
#error "VALDARA_ASSETS_DIR must name the assets directory"
#endif

namespace {

struct PictureCase {
  const char* name;
  int width;
  int height;
};

const PictureCase kPictures[] = {
    {"map", 565, 489},
    {"flag_latvia", 83, 51},
    {"flag_estonia", 66, 93},
    {"flag_lithuania", 66, 93},
    {"flag_belarus", 66, 93},
    {"flag_usa", 66, 93},
    {"flag_britain", 66, 93},
    {"flag_russia", 66, 93},
    {"flag_ukraine", 66, 93},
    {"flag_poland", 66, 93},
    {"emblem_un", 118, 103},
    {"logo_communism", 55, 50},
    {"logo_neonazism", 62, 51},
    {"logo_monarchy", 50, 47},
    {"logo_democracy", 57, 46},
    {"symbol_communism", 108, 93},
    {"symbol_neonazism", 105, 102},
    {"symbol_monarchy", 105, 102},
    {"crowd", 109, 112},
    {"world", 146, 131},
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const PictureCase& pc, std::ostream* os) { *os << pc.name; }

std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t u32(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t u16(const std::vector<unsigned char>& b, size_t at) {
  return std::uint16_t(b[at] | b[at + 1] << 8);
}

struct Bmp {
  std::vector<unsigned char> bytes;
  std::int32_t width = 0, height = 0;
  size_t rowBytes = 0;
};

// Checks the headers and layout of one file; fills `bmp` for the pixel checks.
void checkBmp(const std::string& file, int width, int height, Bmp& bmp) {
  SCOPED_TRACE(file);
  bmp.bytes = readFile(file);
  ASSERT_GE(bmp.bytes.size(), 54u) << "missing or truncated";
  const auto& b = bmp.bytes;
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(u32(b, 2), b.size()) << "file size field";
  EXPECT_EQ(u32(b, 10), 54u) << "pixels must follow the two headers";
  EXPECT_EQ(u32(b, 14), 40u) << "BITMAPINFOHEADER";
  bmp.width = std::int32_t(u32(b, 18));
  bmp.height = std::int32_t(u32(b, 22));
  EXPECT_EQ(bmp.width, width);
  EXPECT_EQ(bmp.height, height) << "positive height: rows stored bottom-up";
  EXPECT_EQ(u16(b, 26), 1);
  EXPECT_EQ(u16(b, 28), 24) << "bits per pixel";
  EXPECT_EQ(u32(b, 30), 0u) << "BI_RGB, uncompressed";
  bmp.rowBytes = (size_t(width) * 3 + 3) / 4 * 4;
  EXPECT_EQ(b.size(), 54 + bmp.rowBytes * size_t(height));
}

// Distinct colours and mean colour, skipping the row padding.
struct PixelStats {
  size_t distinct = 0;
  double mean[3] = {0, 0, 0};
  bool paddingZero = true;
};

PixelStats pixelStats(const Bmp& bmp) {
  PixelStats s;
  std::set<std::uint32_t> colours;
  double sum[3] = {0, 0, 0};
  for (std::int32_t y = 0; y < bmp.height; ++y) {
    const size_t row = 54 + size_t(y) * bmp.rowBytes;
    for (std::int32_t x = 0; x < bmp.width; ++x) {
      const unsigned char* px = &bmp.bytes[row + size_t(x) * 3];
      colours.insert(std::uint32_t(px[0]) | std::uint32_t(px[1]) << 8 | std::uint32_t(px[2]) << 16);
      for (int c = 0; c < 3; ++c) sum[c] += px[c];
    }
    for (size_t pad = size_t(bmp.width) * 3; pad < bmp.rowBytes; ++pad)
      s.paddingZero = s.paddingZero && bmp.bytes[row + pad] == 0;
  }
  s.distinct = colours.size();
  const double n = double(bmp.width) * bmp.height;
  for (int c = 0; c < 3; ++c) s.mean[c] = sum[c] / n;
  return s;
}

std::string assetPath(const std::string& file) { return std::string(VALDARA_ASSETS_DIR) + "/" + file; }

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, IsA24BitBmpOfTheRightSizeWithADoubleSizeTwin) {
  const PictureCase& pc = GetParam();
  Bmp normal, twice;
  checkBmp(assetPath(std::string(pc.name) + ".bmp"), pc.width, pc.height, normal);
  checkBmp(assetPath(std::string(pc.name) + "@2x.bmp"), 2 * pc.width, 2 * pc.height, twice);
  if (HasFatalFailure() || HasNonfatalFailure()) return;

  const PixelStats a = pixelStats(normal), b = pixelStats(twice);
  // A drawn picture has many colours; a placeholder or a blank file has one or two.
  EXPECT_GE(a.distinct, 16u) << "1x picture looks like a placeholder";
  EXPECT_GE(b.distinct, 16u) << "2x picture looks like a placeholder";
  EXPECT_TRUE(a.paddingZero);
  EXPECT_TRUE(b.paddingZero);
  // The 2x file is the same picture, so its average colour must match the 1x one.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(a.mean[c], b.mean[c], 6.0) << "channel " << c;
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureTest, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                           return std::string(info.param.name);
                         });

// The map in the other languages of the game, which the game shows in place of the Russian one.
const PictureCase kLanguageMaps[] = {
    {"map_en", 565, 489},
    {"map_lv", 565, 489},
};

INSTANTIATE_TEST_SUITE_P(LanguageMaps, PictureTest, ::testing::ValuesIn(kLanguageMaps),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                           return std::string(info.param.name);
                         });

// Share of pixels in which two pictures of the same layout differ.
double differingShare(const Bmp& a, const Bmp& b) {
  size_t differing = 0;
  for (std::int32_t y = 0; y < a.height; ++y)
    for (std::int32_t x = 0; x < a.width; ++x) {
      const size_t at = 54 + size_t(y) * a.rowBytes + size_t(x) * 3;
      if (!std::equal(&a.bytes[at], &a.bytes[at + 3], &b.bytes[at])) ++differing;
    }
  return double(differing) / (double(a.width) * a.height);
}

// Each language's map is the Russian map with other words: the same size, the same land and
// sea, and its own names. A copy of the Russian map, or a different picture, fails.
class LanguageMapTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(LanguageMapTest, IsTheRussianMapWithItsOwnNames) {
  const PictureCase& map = GetParam();
  for (int factor : {1, 2}) {
    const std::string suffix = factor == 1 ? ".bmp" : "@2x.bmp";
    SCOPED_TRACE(map.name + suffix);
    Bmp russian, translated;
    checkBmp(assetPath("map" + suffix), map.width * factor, map.height * factor, russian);
    checkBmp(assetPath(map.name + suffix), map.width * factor, map.height * factor, translated);
    if (HasFailure()) return;
    const double share = differingShare(russian, translated);
    EXPECT_GT(share, 0.01) << "the names look the same as the Russian ones";
    EXPECT_LT(share, 0.10) << "more than the names differ from the Russian map";
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, LanguageMapTest, ::testing::ValuesIn(kLanguageMaps),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(AssetsMap, HasTheExactByteSizeTheMapBoxExpects) {
  EXPECT_EQ(readFile(assetPath("map.bmp")).size(), 829398u);  // 54 + 489 rows x 1696 bytes
}

// FNV-1a, 64 bits: enough to tell a picture that changed by a single byte.
std::uint64_t fingerprint(const std::vector<unsigned char>& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (unsigned char b : bytes) hash = (hash ^ b) * 0x100000001b3u;
  return hash;
}

// Drawing the maps of the other languages leaves the Russian map as it always was.
TEST(AssetsMap, TheRussianMapIsTheOneThePlayersKnow) {
  EXPECT_EQ(fingerprint(readFile(assetPath("map.bmp"))), 0xdf567c91ad0688a5u);
  EXPECT_EQ(fingerprint(readFile(assetPath("map@2x.bmp"))), 0x11619a440dc988f8u);
}

TEST(AssetsResourceFile, ListsEveryPictureAtBothSizes) {
  const auto bytes = readFile(assetPath("assets.qrc"));
  const std::string qrc(bytes.begin(), bytes.end());
  ASSERT_FALSE(qrc.empty());
  EXPECT_NE(qrc.find("prefix=\"/\""), std::string::npos);
  std::vector<PictureCase> every(std::begin(kPictures), std::end(kPictures));
  every.insert(every.end(), std::begin(kLanguageMaps), std::end(kLanguageMaps));
  for (const PictureCase& pc : every) {
    for (const char* suffix : {".bmp", "@2x.bmp"}) {
      const std::string entry = "<file>" + std::string(pc.name) + suffix + "</file>";
      EXPECT_NE(qrc.find(entry), std::string::npos) << entry;
    }
  }
}

}  // namespace
