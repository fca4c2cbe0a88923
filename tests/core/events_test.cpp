/*
 * Checks what the random event, Poland's treaty boxes after a caught spy, the anarchy roll,
 * conquered-land income and the UN summons do to a fresh game from test::GameTest. Each test
 * queues scripted rolls in `dice`, in the order the code under test draws them, before it calls
 * randomEvent, territoryIncome or endTurn. Expectations are written as changes from the new game's
 * figures: 200 points, opposition -2, happiness 3 and diplomacy 2. The parameterised suites hold
 * one row per die face, per box setup or per set of conquered fronts, so a new rule needs a new
 * row.
 */
#include <gtest/gtest.h>

#include "turn/events.h"
#include "turn/turn.h"
#include "diplomacy/diplomacy.h"
#include "test_support.h"
#include "war/war.h"

namespace valdara {
namespace {

// The text that face 1 of the event die appends. The SpyBoxes rows use it as the start of their
// longer news.
constexpr const char* kSpy =
    "*К сожалению в Польше поймали вашего шпиона => отношения сильно портятся!";
// Appended each time Poland's friendship rule grants. The friendship rows expect it twice, once
// for each time that rule runs.
constexpr const char* kFriends = " Да здравствует республика!";
// Appended each time Poland's union rule grants, so it also appears twice when the union holds.
constexpr const char* kPolishUnion = " Латвия заключила союз с Польшей!";

// One face of the event die and what randomEvent must do with it. The numbers are added to the
// starting figures checked in EachFaceBringsItsEvent.
struct EventCase {
  int roll;
  std::string news;  // what the event appends
  long long points;  // change
  // These three, like points, are changes. They are added to the new game's opposition -2,
  // happiness 3 and diplomacy 2.
  long long opposition;
  long long happiness;
  long long diplomacy;
};

class EventDie : public test::GameTest, public ::testing::WithParamInterface<EventCase> {};

// Faces 5 to 10 must append nothing and change nothing. Whatever the face, randomEvent must record
// it in eventRoll.
TEST_P(EventDie, EachFaceBringsItsEvent) {
  const EventCase& c = GetParam();
  // The news is cleared so that the expected string is exactly what the event appends, without the
  // game's opening text before it.
  game.state.newsLine = "";
  dice.push(10, c.roll);
  randomEvent(game);
  EXPECT_EQ(game.state.eventRoll, c.roll);
  EXPECT_EQ(game.state.newsLine, c.news);
  EXPECT_EQ(game.state.points, 200 + c.points);
  // For face 1 this expects 200 - 40 = 160 points and -2 - 1 = -3 opposition.
  EXPECT_EQ(game.state.opposition, -2 + c.opposition);
  EXPECT_EQ(game.government.happinessRating, 3 + c.happiness);
  EXPECT_EQ(game.government.diplomacyRating, 2 + c.diplomacy);
}

// Face 4 joins two messages and +15 points with +4 opposition. Faces 5 to 10 are rows of zeros, so
// any of them gaining an event shows up here.
INSTANTIATE_TEST_SUITE_P(
    Events, EventDie,
    ::testing::Values(
        EventCase{1, kSpy, -40, -1, 0, 0},
        EventCase{2, "*Беспорядки в правительстве!!!  Счастье горожан падает!", -10, 0, -1, 0},
        EventCase{3,
                  "*Да здравствует республика! В ООН отношение к вам заметно улучшилось => "
                  "Дипломатия увеличивается!",
                  5, 2, 0, 1},
        EventCase{4,
                  "*Вам удаётся временно ликвидировать оппозицию!*Ваш визит в Беларусь "
                  "существенно помог тамошней оппозиции в борьбе против диктатуры!",
                  15, 4, 0, 0},
        EventCase{5, "", 0, 0, 0, 0}, EventCase{6, "", 0, 0, 0, 0}, EventCase{7, "", 0, 0, 0, 0},
        EventCase{8, "", 0, 0, 0, 0}, EventCase{9, "", 0, 0, 0, 0},
        EventCase{10, "", 0, 0, 0, 0}));

using SpyTest = test::GameTest;

// With no Poland box ticked, the spy runs no treaty rule, so points fall only by the event's 40
// (200 to 160).
TEST_F(SpyTest, WithNoBoxTickedOnlyTheEventItselfHappens) {
  game.state.newsLine = "";
  // Attitude 30 is chosen so that the result 70 shows the event sets Poland's attitude to 70
  // rather than lowering it.
  game.country(Country::Poland).attitude = 30;
  dice.push(10, 1);
  randomEvent(game);
  EXPECT_EQ(game.country(Country::Poland).attitude, 70);
  EXPECT_EQ(game.state.points, 160);
  EXPECT_EQ(game.state.newsLine, kSpy);
}

// These three box states are the ones the spy rows start from or end in. They differ in the tick
// and in the second field.
constexpr TreatyBox kInForce{BoxValue::Ticked, false};
constexpr TreatyBox kLocked{BoxValue::Unticked, false};
constexpr TreatyBox kOpen{BoxValue::Unticked, true};

// Poland's boxes before the spy is caught, and everything the event leaves of Poland and of us.
struct SpyCase {
  const char* name;
  bool friendship;
  bool unionTicked;
  // Poland's mood before the event. The rows show that the union is granted only at mood 1.
  long long mood;
  long long points;      // change in all
  long long opposition;  // change in all
  // Poland's attitude after the event: 100 once the friendship rule grants, and 70 when no grant
  // happens.
  long long attitude;
  TreatyBox friendshipAfter;
  TreatyBox unionAfter;
  Reply reply;
  std::string news;
};

class SpyBoxes : public test::GameTest, public ::testing::WithParamInterface<SpyCase> {};

// `expected` copies the whole game after setup and changes only what the row names. sameValues
// then fails the test on any side effect the row does not list.
TEST_P(SpyBoxes, TickedBoxesRunTheirRulesAtAttitudeSeventy) {
  const SpyCase& c = GetParam();
  Session& g = game;
  g.state.newsLine = "";
  if (c.friendship) g.box(Country::Poland, Rung::Friendship) = kInForce;
  if (c.unionTicked) g.box(Country::Poland, Rung::Union) = kInForce;
  g.country(Country::Poland).mood = c.mood;
  // The copy is taken before the dice are queued and before the event runs, so it holds the state
  // the event starts from.
  Game expected = g;
  // randomEvent records the face it rolled, so the copy must show it too.
  expected.state.eventRoll = 1;
  expected.state.points += c.points;
  expected.state.opposition += c.opposition;
  expected.state.newsLine = c.news;
  CountryState& poland = expected.country(Country::Poland);
  poland.attitude = c.attitude;
  poland.reply = c.reply;
  poland.boxes[index(Rung::Friendship)] = c.friendshipAfter;
  poland.boxes[index(Rung::Union)] = c.unionAfter;

  dice.push(10, 1);
  randomEvent(g);
  EXPECT_EQ(g.state.points, expected.state.points);
  EXPECT_EQ(g.state.opposition, expected.state.opposition);
  EXPECT_EQ(g.country(Country::Poland).attitude, c.attitude);
  EXPECT_EQ(g.box(Country::Poland, Rung::Friendship), c.friendshipAfter);
  EXPECT_EQ(g.box(Country::Poland, Rung::Union), c.unionAfter);
  EXPECT_EQ(g.country(Country::Poland).reply, c.reply);
  EXPECT_EQ(g.state.newsLine, c.news);
  EXPECT_TRUE(test::sameValues(g, expected)) << "something else changed";
}

// Friendship: -40 for the spy and 2 × 15 for the friendship give -10. With the union at mood 1,
// another 2 × 25 gives +40. At another mood the union is refused and its box ends locked. Without
// friendship, the ticked union is cleared with no grant, attitude stays 70 and the friendship box
// is left open. The last lambda turns each row's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Events, SpyBoxes,
    ::testing::Values(
        SpyCase{"Friendship", true, false, 0, -10, -1, 100, kInForce, kLocked, Reply::FriendshipGranted,
                std::string(kSpy) + kFriends + kFriends},
        SpyCase{"FriendshipAndUnionMoodOne", true, true, 1, 40, 3, 100, kInForce, kInForce,
                Reply::UnionGranted,
                std::string(kSpy) + kFriends + kFriends + kPolishUnion + kPolishUnion},
        SpyCase{"FriendshipAndUnionOtherMood", true, true, 3, -10, -2, 100, kInForce, kLocked,
                Reply::UnionRefused, std::string(kSpy) + kFriends + kFriends},
        SpyCase{"UnionWithoutFriendship", false, true, 1, -40, -1, 70, kOpen, kLocked, Reply::NoneYet,
                kSpy}),
    [](const auto& info) { return std::string(info.param.name); });

using AnarchyTest = test::GameTest;

// 5 on the event die means no event, and 1 on the anarchy die brings anarchy. The setup marks the
// choice as fixed, the logo as Monarchy and improve as enabled, so the test can show which of
// these anarchy resets and which it leaves alone.
TEST_F(AnarchyTest, ThrowsOutTheGovernmentAndReopensTheChoice) {
  game.state.logo = Form::Monarchy;
  game.government.formButtonsEnabled = false;
  game.government.acceptButton = AcceptButton::ChoiceFixed;
  game.government.improveEnabled = true;
  dice.push(10, 5);
  dice.push(20, 1);
  endTurn(game, TurnKind::Button);
  const GovernmentProfile& g = game.government;
  EXPECT_EQ(game.state.government, Government::Anarchy);
  EXPECT_EQ(g.selectedGovernment, Government::Anarchy);
  // Every rating is replaced by the anarchy row. Troops then come out as 0.
  EXPECT_EQ((std::array{g.pointsPerTurn, g.diplomacyRating, g.militaryRating, g.happinessRating,
                        g.educationRating, g.wealthRating}),
            (std::array<long long, 6>{1, 0, 0, 5, 1, 1}));
  EXPECT_TRUE(g.formButtonsEnabled);
  EXPECT_EQ(g.acceptButton, AcceptButton::ChoiceReopened);
  EXPECT_TRUE(g.improveEnabled) << "anarchy leaves the improve button alone";
  EXPECT_EQ(game.state.logo, Form::Monarchy) << "and the logo";
  EXPECT_EQ(game.state.troops, 0);
  // The turn itself nets -10 (200 to 190), and anarchy takes 5 more.
  EXPECT_EQ(game.state.points, 190 - 5);
  EXPECT_EQ(game.state.opposition, -3);
  EXPECT_TRUE(game.state.newsLine.ends_with(
      "*О Боже! В стране твориться что-то необъяснимое! Анархия! Анархия! Скорее сменяйте "
      "правительство на что-нибудь другое!"));
}

struct IncomeCase {
  std::array<bool, kFrontCount> conquered;  // Estonia, Lithuania, Belarus
  TurnKind kind;
  long long income;
  std::string news;
};

class TerritoryIncome : public test::GameTest,
                        public ::testing::WithParamInterface<IncomeCase> {};

// A disabled war button marks a front as conquered. Income depends on the turn kind: Estonia pays
// 5 or 7, Lithuania 7 or 10, and Belarus 10 or 15, for a button turn or a menu turn.
TEST_P(TerritoryIncome, EachConqueredLandPays) {
  const IncomeCase& c = GetParam();
  game.state.newsLine = "";
  // Each front's button is set to the opposite of the row's conquered flag, indexed through
  // index(f). The array order must therefore match kFronts.
  for (Front f : kFronts) game.state.warButtonEnabled[index(f)] = !c.conquered[index(f)];
  territoryIncome(game, c.kind);
  EXPECT_EQ(game.state.points, 200 + c.income);
  EXPECT_EQ(game.state.newsLine, c.news);
}

const std::string kEst = "*Эстонские территории приносят нам небольшой доход!";
const std::string kLit = "*Литовсие территории приносят нам небольшой доход!";
const std::string kBel = "*Беларусские территории приносят нам небольшую прибыль!";

// With all three lands, 5 + 7 + 10 = 22 and 7 + 10 + 15 = 32. The news always comes in the order
// Estonia, Belarus, Lithuania, whatever the order of the array.
INSTANTIATE_TEST_SUITE_P(
    Events, TerritoryIncome,
    ::testing::Values(IncomeCase{{true, false, false}, TurnKind::Button, 5, kEst},
                      IncomeCase{{true, false, false}, TurnKind::Menu, 7, kEst},
                      IncomeCase{{false, true, false}, TurnKind::Button, 7, kLit},
                      IncomeCase{{false, true, false}, TurnKind::Menu, 10, kLit},
                      IncomeCase{{false, false, true}, TurnKind::Button, 10, kBel},
                      IncomeCase{{false, false, true}, TurnKind::Menu, 15, kBel},
                      IncomeCase{{true, true, true}, TurnKind::Button, 22, kEst + kBel + kLit},
                      IncomeCase{{true, true, true}, TurnKind::Menu, 32, kEst + kBel + kLit},
                      IncomeCase{{false, false, false}, TurnKind::Button, 0, ""}));

using SummonsTurnTest = test::GameTest;

// Three conquests are not enough on their own: a menu turn leaves the summons waiting. Once it
// shows, the main window is disabled and a further endTurn returns false.
TEST_F(SummonsTurnTest, ComesOnceAtTheFirstButtonTurnAfterTheThirdConquest) {
  game.state.conquests = 3;
  quietTurnDice();
  endTurn(game, TurnKind::Menu);
  EXPECT_FALSE(game.window(Window::Un).shown) << "menu turns let the summons wait";
  quietTurnDice();
  endTurn(game, TurnKind::Button);
  EXPECT_TRUE(game.window(Window::Un).shown);
  EXPECT_FALSE(game.window(Window::Main).enabled);
  EXPECT_FALSE(endTurn(game, TurnKind::Button));
}

// conquests is still 3 after the answer, so the count alone is not what keeps the summons from
// coming back.
TEST_F(SummonsTurnTest, AnAnsweredSummonsNeverComesAgain) {
  game.state.conquests = 3;
  quietTurnDice();
  endTurn(game, TurnKind::Button);
  ASSERT_TRUE(acceptSummons(game));
  quietTurnDice();
  endTurn(game, TurnKind::Button);
  EXPECT_FALSE(game.window(Window::Un).shown);
  EXPECT_TRUE(game.window(Window::Main).enabled);
  EXPECT_EQ(game.state.conquests, 3);
}

// 5000 points bring victory in the same turn as the summons. Answering the summons hides its
// window and sets summonsAnswered, but it must not enable the main window behind the victory.
TEST_F(SummonsTurnTest, AfterAnEndingTheVerdictLeavesTheMainWindowDisabled) {
  game.state.conquests = 3;
  game.state.points = 5000;
  quietTurnDice();
  endTurn(game, TurnKind::Button);
  ASSERT_TRUE(game.window(Window::Victory).shown);
  ASSERT_TRUE(game.window(Window::Un).shown);
  ASSERT_TRUE(acceptSummons(game));
  EXPECT_FALSE(game.window(Window::Un).shown);
  EXPECT_FALSE(game.window(Window::Main).enabled) << "the game is over behind the victory";
  EXPECT_EQ(game.state.conquests, 3);
  EXPECT_TRUE(game.state.summonsAnswered);
}

}  // namespace
}  // namespace valdara
