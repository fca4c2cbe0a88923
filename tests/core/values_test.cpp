/*
 * Tests the number helpers, the two news joiners and the random dice; the random dice are checked
 * only for staying on the die and reaching every face over 2000 rolls.
 */
#include <gtest/gtest.h>

#include "core/values.h"
#include "test_support.h"

namespace valdara {
namespace {

struct LenientCase {
  const char* text;
  double value;
};

// Leading spaces and a sign are skipped and the number runs up to the first other character; with
// no digit the result is 0, so "12abc" reads 12 while "-" and "." read 0.
TEST(ReadNumber, TakesTheLeadingNumberOrZero) {
  const LenientCase cases[] = {
      {"-2", -2},   {"200", 200}, {"  17", 17}, {"12abc", 12}, {"полгода", 0},
      {"", 0},      {"+5", 5},    {"-", 0},     {"3.5x", 3.5}, {".", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// Spaces around the number and a fraction are allowed, but any other character, an empty text or a
// lone sign gives no value.
TEST(ReadNumberStrict, AcceptsOnlyAWholeNumber) {
  EXPECT_EQ(readNumberStrict(" -8 "), -8);
  EXPECT_EQ(readNumberStrict("1000"), 1000);
  EXPECT_EQ(readNumberStrict("2.5"), 2.5);
  for (const char* bad : {"полгода", "", "12abc", "-", "1 2", "+"})
    EXPECT_FALSE(readNumberStrict(bad).has_value()) << '"' << bad << '"';
}

TEST(WriteNumber, IsPlainDecimal) {
  EXPECT_EQ(writeNumber(-8), "-8");
  EXPECT_EQ(writeNumber(0), "0");
  EXPECT_EQ(writeNumber(1000), "1000");
}

using NewsTest = test::GameTest;

// appendNews puts "*" before its message; appendNewsPlain adds its text as it is, leading space
// included.
TEST_F(NewsTest, StarMessagesAndPlainMessagesJoinWithoutBlanks) {
  game.state.newsLine = "Сводка";
  appendNews(game, "Наша дипломатия оставляет желать лучшего");
  appendNewsPlain(game, " Да здравствует республика!");
  EXPECT_EQ(game.state.newsLine,
            "Сводка*Наша дипломатия оставляет желать лучшего Да здравствует республика!");
}

// seen has a slot 0 so a face indexes it directly; 2000 rolls per size make a missed face very
// unlikely.
TEST(RandomDice, StaysOnTheDieAndReachesEveryFace) {
  RandomDice dice;
  for (int faces : {3, 5, 10, 20}) {
    std::vector<int> seen(faces + 1, 0);
    for (int i = 0; i < 2000; ++i) {
      const int face = dice.roll(faces);
      ASSERT_GE(face, 1);
      ASSERT_LE(face, faces);
      ++seen[face];
    }
    for (int face = 1; face <= faces; ++face) EXPECT_GT(seen[face], 0) << faces << ':' << face;
  }
}

}  // namespace
}  // namespace valdara
