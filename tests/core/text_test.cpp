// The rules write what the player reads through the game's translator, and keep every other
// text as its Russian source, which saved games and the windows rely on.
#include <gtest/gtest.h>

#include <string>

#include "core/text.h"
#include "diplomacy/diplomacy.h"
#include "government/government.h"
#include "play/commands.h"
#include "save/format.h"
#include "save/validation.h"
#include "test_support.h"
#include "turn/turn.h"

namespace valdara::test {
namespace {

// Marks every text it is asked for, so a test sees which texts went through it.
struct MarkingTranslator final : Translator {
  // Prefixes each source with "[en]" and leaves the rest untouched, so an expected string shows
  // exactly which pieces went through the translator and where each translated piece begins.
  std::string text(std::string_view source) const override {
    return "[en]" + std::string(source);
  }
  // The language a session built with this translator reports; the loaded-game test checks that a
  // game read through it does not take this language over.
  std::string_view language() const override { return "en"; }
};

// A session made with the marking translator; unlike GameTest it does not start the game, so a
// test can also look at the texts proposed before the start dialog is answered.
class TranslatedGame : public ::testing::Test {
 protected:
  ScriptedDice dice;
  MarkingTranslator english;
  Session game{dice, english};
};

// Each %N takes the N-th value counted from one, as often as it occurs and in any order; a marker
// with no value (%2 with one value, %0, a bare %) stays literal, and the text of a value is not
// scanned again, so "%2" put in by %1 survives.
TEST(FillText, PutsEachValueInItsPlace) {
  const struct {
    const char* pattern;
    std::vector<std::string> values;
    const char* expected;
  } cases[] = {
      {"поле «%1» должно быть строкой", {"state.month"}, "поле «state.month» должно быть строкой"},
      {"%2 после %1", {"один", "два"}, "два после один"},
      {"%1%1", {"а"}, "аа"},
      {"без значений: 100%", {}, "без значений: 100%"},
      {"значения нет: %2", {"a"}, "значения нет: %2"},
      {"%1 — тоже не значение: %0", {"a"}, "a — тоже не значение: %0"},
      {"значение с маркером: %1", {"%2"}, "значение с маркером: %2"},
  };
  for (const auto& c : cases) EXPECT_EQ(fillText(c.pattern, c.values), c.expected) << c.pattern;
}

// Without a translator the session hands back every source text unchanged, and the proposed name
// and opening summary are the sources themselves.
TEST(SourceTexts, AreTheRussianTextsAsTheyAre) {
  ScriptedDice dice;
  Session game(dice);
  EXPECT_EQ(game.playerName, "Игрок1");
  EXPECT_EQ(game.state.newsLine, kOpeningSummary);
  EXPECT_EQ(game.text("Конец хода"), "Конец хода");
}

// The caption keeps its own prefix and carries only the translated name; rfind(..., 0) returns 0
// only when the news line begins with the translated summary.
TEST_F(TranslatedGame, ProposesItsNameAndWritesItsSummaryInTheGamesLanguage) {
  EXPECT_EQ(game.playerName, "[en]Игрок1");
  EXPECT_EQ(game.resignation.playerName, "[en]Киллер");
  EXPECT_EQ(game.state.newsLine.rfind("[en]Сводка: Вы и ваши", 0), 0u);
  ASSERT_TRUE(startGame(game));
  EXPECT_EQ(game.state.caption, "Valdara v2.0 - [en]Игрок1");
}

// Face 2 of the ten-sided die brings riots, and the ratings set here leave only the diplomacy
// warning; each message is translated on its own, and the "*" joining them stays outside every
// translation.
TEST_F(TranslatedGame, TurnMessagesAreWrittenTranslatedOneByOne) {
  ASSERT_TRUE(startGame(game));
  game.government.diplomacyRating = 1;
  game.government.militaryRating = 3;
  game.government.educationRating = 3;
  dice.push(10, 2);  // riots
  dice.push(20, 2);
  ASSERT_TRUE(endTurn(game, TurnKind::Button));
  EXPECT_EQ(game.state.newsLine,
            "[en]Оппозизия потихоньку одерживает над вами вверх!"
            "*[en]Наша дипломатия оставляет желать лучшего"
            "*[en]Беспорядки в правительстве!!!  Счастье горожан падает!");
}

// The news line translates the message and the form's name as two separate pieces, while the
// stored government and the accept button stay enum values.
TEST_F(TranslatedGame, KeepsTheSourceTextsOfCaptionsAndNamesWhileTheNewsIsTranslated) {
  ASSERT_TRUE(startGame(game));
  ASSERT_TRUE(openGovernment(game));
  ASSERT_TRUE(pickGovernment(game, Form::Monarchy));
  ASSERT_TRUE(acceptGovernment(game));
  EXPECT_EQ(game.state.newsLine, "[en]Смена правительства на:[en]Монархия.");
  EXPECT_EQ(game.state.government, Government::Monarchy);
  EXPECT_EQ(game.government.acceptButton, AcceptButton::ChoiceFixed);
}

// The reply is stored as an enum and not as text; the news carries the translated message with its
// leading space inside the translated part.
TEST_F(TranslatedGame, TreatyRepliesStaySourceTextsAndTreatyNewsIsTranslated) {
  ASSERT_TRUE(startGame(game));
  game.country(Country::Belarus).attitude = 55;
  game.state.newsLine.clear();
  setTreatyBox(game, Country::Belarus, Rung::Friendship, BoxValue::Ticked);
  EXPECT_EQ(game.state.newsLine, "[en] Да здравствует республика!");
  EXPECT_EQ(game.country(Country::Belarus).reply, Reply::FriendshipGranted);
}

// Each refusal is translated first and only then has its values put in, so the line number, the
// version and the field names come through as they were.
TEST_F(TranslatedGame, RefusesASavedGameInTheGamesLanguageWithItsValuesFilledIn) {
  const struct {
    const char* text;
    const char* refusal;
  } cases[] = {
      {"{", "[en]файл обрывается на середине: он повреждён или записан не до конца"},
      {"[1,\n2,,]", "[en]файл повреждён: это не JSON (ошибка в строке 2)"},
      {"{}", "[en]это не сохранённая игра (нет метки формата «valdara-save»)"},
      {R"({"format":"valdara-save","version":7})",
       "[en]файл записан более новой версией игры (формат версии 7), эта версия читает версии "
       "не новее 3"},
      {R"({"format":"valdara-save","version":1})", "[en]нет поля «playerName»"},
      {R"({"format":"valdara-save","version":2,"state":{"governmentName":"Теократия"}})",
       "[en]неизвестная форма правления «Теократия» в поле «state.governmentName»"},
  };
  for (const auto& c : cases) {
    const Loaded loaded = readGame(c.text, english);
    EXPECT_FALSE(loaded.game) << c.text;
    EXPECT_EQ(loaded.refusal, c.refusal) << c.text;
  }
}

// The game is written by a session with no translator and read back through the English one.
TEST_F(TranslatedGame, ALoadedGameKeepsItsOwnLanguageWhateverTheRefusalsAreWordedIn) {
  ScriptedDice russianDice;
  Session russian(russianDice);
  ASSERT_TRUE(apply(russian, {Command::StartGame}));
  const Loaded loaded = readGame(writeGame(russian), english);
  ASSERT_TRUE(loaded.game) << loaded.refusal;
  EXPECT_EQ(loaded.game->language, "ru");
  EXPECT_EQ(loaded.game->playerName, "Игрок1");  // the player's name is the player's own
}

// Month 12 breaks the calendar rule, since a year has eleven turns.
TEST_F(TranslatedGame, ValidationNamesTheBrokenRuleInTheGamesLanguage) {
  game.state.month = 12;
  EXPECT_EQ(validateGame(game, english), "[en]месяц должен быть от 1 до 11");
}

}  // namespace
}  // namespace valdara::test
