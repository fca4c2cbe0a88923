/*
 * Tests war on the three fronts and the UN summons. A war button opens a battle with our troops
 * against each front's own enemy army, and each press throws our five-sided die and then the
 * enemy's: the higher die costs the other side one army, and a tie costs ours one. A win pays the
 * front's points and opposition, disables its war button and later brings income; a loss ends the
 * game with the resignation window. everything() snapshots every reachable value so that refused
 * clicks are shown to change nothing, and the Verdict table shows how accepting the summons runs
 * the rules of the cleared Russian and US boxes before both attitudes go to 70.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "core/dice.h"
#include "turn/events.h"
#include "core/game.h"
#include "core/shell.h"
#include "diplomacy/countries.h"
#include "test_support.h"
#include "war/fronts.h"
#include "war/war.h"

namespace valdara::test {
namespace {

// The news of a started game is the opening summary unchanged.
const std::string kStartNews = kOpeningSummary;
// Its leading space is part of the message, which is added without a "*".
const std::string kRepublic = " Да здравствует республика!";
const std::string kSummonsNews = "*Вас вызвали в ООН. В итоге отношения с Россией и США попортились!";
// The reply Russia shows while no offer stands.
const char* const kNoOffers = "Предложений пока не поступало.";

// A box as text, so a failing comparison names both its value and whether it is enabled.
std::string describe(const TreatyBox& box) {
  const char* value = box.value == BoxValue::Ticked ? "ticked"
                      : box.value == BoxValue::Grey ? "grey"
                                                    : "unticked";
  return std::string(value) + (box.enabled ? ", enabled" : ", disabled");
}

// A country window's values, its reply as the window reads it.
std::string describe(const Game& g, Country country) {
  // Attitude, mood, the reply as replyText words it for this country, then each box in order.
  const CountryState& c = g.country(country);
  std::ostringstream out;
  out << c.attitude << ' ' << c.mood << " \"" << replyText(country, c.reply) << '"';
  for (const TreatyBox& box : c.boxes) out << " [" << describe(box) << ']';
  return out.str();
}

// Every value that a click on the map, a battle window or the UN window could reach, as one
// text: a refused click must leave it exactly as it was.
std::string everything(const Game& g) {
  // Dates, scores, rolls, the news, the war buttons, each battle's armies and rolls, every
  // window's shown and enabled flags, each country and its flag, and the values of the ending
  // windows.
  std::ostringstream out;
  const GameState& s = g.state;
  out << s.month << '/' << s.year << " points " << s.points << " opposition " << s.opposition
      << " approval " << s.approval << " troops " << s.troops << " conquests " << s.conquests
      << (s.summonsAnswered ? " summons answered" : "")
      << " rolls " << s.eventRoll << ',' << s.anarchyRoll << " stability " << s.stability
      << " news \"" << s.newsLine << "\"\n";
  for (bool enabled : s.warButtonEnabled) out << "war button " << enabled << '\n';
  for (const BattleState& b : g.battles)
    out << "battle " << b.ourArmies << ':' << b.enemyArmies << " rolls " << b.ourRoll << ':'
        << b.enemyRoll << '\n';
  for (Window w : kWindows)
    out << "Form" << formNumber(w) << ' ' << g.window(w).shown << g.window(w).enabled << '\n';
  for (Country c : kCountries)
    out << describe(g, c) << " flag " << g.flagEnabled[index(c)] << '\n';
  out << "resignation " << g.resignation.playerName << ' ' << g.resignation.yearsHeld << ' '
      << g.resignation.halfYear << ' ' << static_cast<int>(g.resignation.yearsWord) << " victory " << g.victory.playerName << " quit " << g.quit;
  return out.str();
}

// The four battle values as one comparable value; the defaulted == compares them member by member.
struct Armies {
  long long ours, theirs, ourRoll, theirRoll;
  bool operator==(const Armies&) const = default;
};

// Prints a failing value as "ours:theirs rolls a:b".
void PrintTo(const Armies& a, std::ostream* out) {
  *out << a.ours << ':' << a.theirs << " rolls " << a.ourRoll << ':' << a.theirRoll;
}

Armies armies(const BattleState& b) { return {b.ourArmies, b.enemyArmies, b.ourRoll, b.enemyRoll}; }

class BattleTest : public GameTest {
 protected:
  // One press of "В бой!" with our die and then the enemy's.
  bool press(Front front, int ours, int theirs) {
    // Our die is scripted first; ScriptedDice fails the test if the battle throws a different
    // count or size of dice.
    dice.push(5, ours);
    dice.push(5, theirs);
    return battleStep(game, front);
  }
};

// Our side starts at the troops and Lithuania's at 3, with both rolls 0 before the first press;
// the other battle windows stay hidden.
TEST_F(BattleTest, WarButtonSendsOurTroopsIntoTheBattleWindow) {
  game.state.troops = 4;
  ASSERT_TRUE(openBattle(game, Front::Lithuania));
  EXPECT_TRUE(game.window(Window::BattleLithuania).shown);
  EXPECT_FALSE(game.window(Window::Main).enabled);
  EXPECT_EQ(armies(game.battle(Front::Lithuania)), (Armies{4, 3, 0, 0}));
  EXPECT_FALSE(game.window(Window::BattleEstonia).shown);
  EXPECT_FALSE(game.window(Window::BattleBelarus).shown);
}

// While a battle window is up every war button is refused, its own front's included, and the
// snapshot stays the same.
TEST_F(BattleTest, WarButtonsDoNothingWhileAChildWindowIsUp) {
  ASSERT_TRUE(openBattle(game, Front::Estonia));
  const std::string before = everything(game);
  EXPECT_FALSE(openBattle(game, Front::Lithuania));
  EXPECT_FALSE(openBattle(game, Front::Estonia));
  EXPECT_EQ(everything(game), before);
}

// A press counts only on the front whose battle window is up; before any opens, none is.
TEST_F(BattleTest, PressDoesNothingUnlessItsOwnBattleWindowIsUp) {
  const std::string atStart = everything(game);
  EXPECT_FALSE(battleStep(game, Front::Estonia));
  EXPECT_EQ(everything(game), atStart);
  ASSERT_TRUE(openBattle(game, Front::Estonia));
  const std::string during = everything(game);
  EXPECT_FALSE(battleStep(game, Front::Lithuania));
  EXPECT_FALSE(battleStep(game, Front::Belarus));
  EXPECT_EQ(everything(game), during);
}

// 2 troops against Estonia's 2: 4 over 2 leaves 2:1, 1 under 5 leaves 1:1, 3 over 2 leaves 1:0 and
// wins. The win adds 100 points and 2 opposition (200 to 300, -2 to 0), and the one surviving army
// becomes the troops.
TEST_F(BattleTest, EstoniaConqueredWithOneArmyLostOnTheWay) {
  ASSERT_TRUE(openBattle(game, Front::Estonia));
  ASSERT_TRUE(press(Front::Estonia, 4, 2));
  EXPECT_EQ(armies(game.battle(Front::Estonia)), (Armies{2, 1, 4, 2}));
  ASSERT_TRUE(press(Front::Estonia, 1, 5));
  EXPECT_EQ(armies(game.battle(Front::Estonia)), (Armies{1, 1, 1, 5}));
  EXPECT_TRUE(game.window(Window::BattleEstonia).shown);
  EXPECT_FALSE(game.window(Window::Main).enabled);

  ASSERT_TRUE(press(Front::Estonia, 3, 2));
  EXPECT_EQ(armies(game.battle(Front::Estonia)), (Armies{1, 0, 3, 2}));
  EXPECT_EQ(game.state.points, 300);
  EXPECT_EQ(game.state.opposition, 0);
  EXPECT_EQ(game.state.conquests, 1);
  EXPECT_EQ(game.state.troops, 1);
  EXPECT_EQ(game.state.newsLine,
            kStartNews +
                "*Dievs Sveti Latviju... Войска Латвийской Республики захватили Эстонию.");
  EXPECT_EQ(game.state.warButtonEnabled, (std::array<bool, kFrontCount>{false, true, true}));
  EXPECT_FALSE(game.window(Window::BattleEstonia).shown);
  EXPECT_TRUE(game.window(Window::Main).enabled);
  EXPECT_FALSE(game.window(Window::Resignation).shown);

  // The marker on the map cannot start the war again, and the window has nothing left to do.
  const std::string after = everything(game);
  EXPECT_FALSE(openBattle(game, Front::Estonia));
  EXPECT_FALSE(battleStep(game, Front::Estonia));
  EXPECT_EQ(everything(game), after);
}

// The tie leaves 1:2 and 2 under 5 leaves 0:2: the game ends, while points, troops, conquests and
// the news stay as they were and the war button stays on.
TEST_F(BattleTest, EstoniaLostEndsTheGame) {
  ASSERT_TRUE(openBattle(game, Front::Estonia));
  ASSERT_TRUE(press(Front::Estonia, 1, 1));
  ASSERT_TRUE(press(Front::Estonia, 2, 5));
  EXPECT_EQ(armies(game.battle(Front::Estonia)), (Armies{0, 2, 2, 5}));
  EXPECT_FALSE(game.window(Window::BattleEstonia).shown);
  EXPECT_TRUE(game.window(Window::Resignation).shown);
  EXPECT_FALSE(game.window(Window::Main).enabled);
  EXPECT_EQ(game.state.points, 200);
  EXPECT_EQ(game.state.conquests, 0);
  EXPECT_EQ(game.state.troops, 2);
  EXPECT_EQ(game.state.newsLine, kStartNews);
  EXPECT_TRUE(game.state.warButtonEnabled[index(Front::Estonia)]);

  // Nothing on the map or in the hidden battle window answers any more.
  const std::string after = everything(game);
  EXPECT_FALSE(openBattle(game, Front::Lithuania));
  EXPECT_FALSE(battleStep(game, Front::Estonia));
  EXPECT_EQ(everything(game), after);
}

// Each of the five ties takes one of our 20 armies and none of Belarus's 5, and the battle goes
// on.
TEST_F(BattleTest, EveryDrawCostsOurArmy) {
  game.state.troops = 20;
  ASSERT_TRUE(openBattle(game, Front::Belarus));
  long long ours = 20;
  for (int face = 1; face <= 5; ++face) {
    ASSERT_TRUE(press(Front::Belarus, face, face));
    ours -= 1;
    EXPECT_EQ(armies(game.battle(Front::Belarus)), (Armies{ours, 5, face, face}));
  }
  EXPECT_TRUE(game.window(Window::BattleBelarus).shown);
  EXPECT_FALSE(game.window(Window::Resignation).shown);
}

// 950 + 100 = 1050 is past the 1000 that wins on a turn, yet the battle shows no victory window.
TEST_F(BattleTest, ConquestPastAThousandPointsWaitsForTheTurn) {
  game.state.points = 950;
  ASSERT_TRUE(openBattle(game, Front::Estonia));
  ASSERT_TRUE(press(Front::Estonia, 2, 1));
  ASSERT_TRUE(press(Front::Estonia, 2, 1));
  EXPECT_EQ(game.state.points, 1050);
  EXPECT_FALSE(game.window(Window::Victory).shown);
  EXPECT_TRUE(game.window(Window::Main).enabled);
}

// With no troops the first press is lost whatever the dice say: a won exchange still leaves
// the enemy at least one army, and then the defeat test finds ours at nothing.
class BattleWithoutTroopsTest : public BattleTest,
                                public ::testing::WithParamInterface<long long> {};

// With troops 0 or -1, 5 over 1 cuts Estonia's 2 to 1 but our side never drops, and the battle is
// lost at once.
TEST_P(BattleWithoutTroopsTest, FirstPressIsLostEvenWithTheHigherDie) {
  const long long troops = GetParam();
  game.state.troops = troops;
  ASSERT_TRUE(openBattle(game, Front::Estonia));
  ASSERT_TRUE(press(Front::Estonia, 5, 1));
  EXPECT_EQ(armies(game.battle(Front::Estonia)), (Armies{troops, 1, 5, 1}));
  EXPECT_TRUE(game.window(Window::Resignation).shown);
  EXPECT_FALSE(game.window(Window::BattleEstonia).shown);
  EXPECT_FALSE(game.window(Window::Main).enabled);
  EXPECT_EQ(game.state.conquests, 0);
  EXPECT_TRUE(game.state.warButtonEnabled[index(Front::Estonia)]);
}

INSTANTIATE_TEST_SUITE_P(BattleTroops, BattleWithoutTroopsTest, ::testing::Values(0, -1));

// Per front: the enemy army, the points and opposition after the win from 200 and -2, the news
// message, and the income of each kind of turn.
struct Conquest {
  Front front;
  long long enemyArmies;
  long long points;
  long long opposition;
  std::string message;
  long long buttonTurnIncome;
  long long menuTurnIncome;
  std::string incomeMessage;
};

void PrintTo(const Conquest& c, std::ostream* out) { *out << c.message; }

class BattleConquestTest : public BattleTest, public ::testing::WithParamInterface<Conquest> {};

// With 3 troops the opening tie drops us to 2, then each 2 over 1 removes one enemy army, so every
// front ends with 2 troops whatever its size. Income is then checked by calling territoryIncome
// directly for each kind, each call adding the front's line after a "*".
TEST_P(BattleConquestTest, ConquestPaysItsPrizeAndTheLandPaysItsIncome) {
  const Conquest& c = GetParam();
  // Before opening, the battle holds 0 of ours against the front's own enemy count.
  EXPECT_EQ(armies(game.battle(c.front)), (Armies{0, c.enemyArmies, 0, 0}));
  game.state.troops = 3;
  ASSERT_TRUE(openBattle(game, c.front));
  ASSERT_TRUE(press(c.front, 3, 3));
  for (long long i = 0; i < c.enemyArmies; ++i) ASSERT_TRUE(press(c.front, 2, 1));

  EXPECT_EQ(game.state.points, c.points);
  EXPECT_EQ(game.state.opposition, c.opposition);
  EXPECT_EQ(game.state.conquests, 1);
  EXPECT_EQ(game.state.troops, 2);
  EXPECT_EQ(game.state.newsLine, kStartNews + "*" + c.message);
  for (Front f : kFronts) EXPECT_EQ(game.state.warButtonEnabled[index(f)], f != c.front);
  EXPECT_FALSE(game.window(battleWindow(c.front)).shown);
  EXPECT_TRUE(game.window(Window::Main).enabled);

  game.state.newsLine.clear();
  territoryIncome(game, TurnKind::Button);
  territoryIncome(game, TurnKind::Menu);
  EXPECT_EQ(game.state.points, c.points + c.buttonTurnIncome + c.menuTurnIncome);
  EXPECT_EQ(game.state.newsLine, "*" + c.incomeMessage + "*" + c.incomeMessage);
}

// From 200 points and -2 opposition, Estonia gives +100 and +2, Lithuania +125 and +3, Belarus
// +150 and +4; on every front the menu turn pays more than the button turn.
INSTANTIATE_TEST_SUITE_P(
    BattleFronts, BattleConquestTest,
    ::testing::Values(
        Conquest{Front::Estonia, 2, 300, 0,
                 "Dievs Sveti Latviju... Войска Латвийской Республики захватили Эстонию.", 5, 7,
                 "Эстонские территории приносят нам небольшой доход!"},
        Conquest{Front::Lithuania, 3, 325, 1,
                 "Dievs Sveti Latviju... Войска Латвийской Республики захватили Литву.", 7, 10,
                 "Литовсие территории приносят нам небольшой доход!"},
        Conquest{Front::Belarus, 5, 350, 2,
                 "Dievs Sveti Latviju... Войска Латвийской Республики захватили Беларусь.", 10,
                 15, "Беларусские территории приносят нам небольшую прибыль!"}));

// The year of the loss and the whole years written for it, counted from 2001.
struct LostBattleYear {
  long long year;
  long long yearsHeld;
};

void PrintTo(const LostBattleYear& y, std::ostream* out) { *out << y.year; }

class BattleResignationTest : public BattleTest,
                              public ::testing::WithParamInterface<LostBattleYear> {};

// A lost battle writes the number alone: no "полгода" in the first year, no "лет" later.
TEST_P(BattleResignationTest, LostBattleWritesNameAndYearsOnly) {
  // From 2 troops against Lithuania's 3, 1 under 2 leaves 1:3 and the 4:4 tie leaves 0:3; the
  // years held are year - 2001, with no half year, the Design word and yearsWordOpaque set.
  game.state.year = GetParam().year;
  game.playerName = "Янис";
  ASSERT_TRUE(openBattle(game, Front::Lithuania));
  ASSERT_TRUE(press(Front::Lithuania, 1, 2));
  ASSERT_TRUE(press(Front::Lithuania, 4, 4));
  EXPECT_TRUE(game.window(Window::Resignation).shown);
  EXPECT_FALSE(game.window(Window::Main).enabled);
  EXPECT_EQ(game.resignation.playerName, "Янис");
  EXPECT_EQ(game.resignation.yearsHeld, GetParam().yearsHeld);
  EXPECT_FALSE(game.resignation.halfYear);
  EXPECT_EQ(game.resignation.yearsWord, YearsWord::Design);
  EXPECT_TRUE(game.resignation.yearsWordOpaque);
}

INSTANTIATE_TEST_SUITE_P(BattleYears, BattleResignationTest,
                         ::testing::Values(LostBattleYear{2001, 0}, LostBattleYear{2004, 3},
                                           LostBattleYear{2008, 7}));

// The real dice: two independent dice of five tie one time in five. Dice re-seeded from the
// clock before each throw would tie nearly always, and every battle would be lost.
TEST(WarDiceTest, RealBattleDiceTieAboutOneTimeInFive) {
  RandomDice dice;
  Session game{dice};
  ASSERT_TRUE(startGame(game));
  // Both sides get one army more than the presses, so neither reaches zero; since each press takes
  // exactly one army, the total falls from 2·(kPresses+1) to kPresses+2.
  constexpr long long kPresses = 20000;
  game.state.troops = kPresses + 1;
  ASSERT_TRUE(openBattle(game, Front::Belarus));
  // Set after opening, since openBattle gives Belarus its own count.
  game.battle(Front::Belarus).enemyArmies = kPresses + 1;
  long long ties = 0;
  for (long long i = 0; i < kPresses; ++i) {
    ASSERT_TRUE(battleStep(game, Front::Belarus));
    const BattleState& b = game.battle(Front::Belarus);
    ASSERT_TRUE(b.ourRoll >= 1 && b.ourRoll <= 5) << b.ourRoll;
    ASSERT_TRUE(b.enemyRoll >= 1 && b.enemyRoll <= 5) << b.enemyRoll;
    if (b.ourRoll == b.enemyRoll) ++ties;
  }
  const BattleState& b = game.battle(Front::Belarus);
  EXPECT_EQ(b.ourArmies + b.enemyArmies, kPresses + 2);
  const double share = static_cast<double>(ties) / kPresses;
  // A tie share of 1/5 = 0.2; with 20000 presses its standard deviation is about 0.003, so the
  // bounds allow about ten of them each way.
  EXPECT_GT(share, 0.17);
  EXPECT_LT(share, 0.23);
}

// The third conquest has been made and a button turn has called us before the UN.
class SummonsTest : public GameTest {
 protected:
  // The base SetUp runs first so the game is started before conquests go to 3 and summonToUn
  // brings up the UN window.
  void SetUp() override {
    GameTest::SetUp();
    game.state.conquests = 3;
    summonToUn(game);
  }
};

TEST_F(SummonsTest, UnWindowComesUpOverTheMainWindow) {
  EXPECT_TRUE(game.window(Window::Un).shown);
  EXPECT_FALSE(game.window(Window::Main).enabled);
}

// After the verdict, points and opposition stay, the news gets the USA friendship's message twice
// and then the summons message, both attitudes go to 70 from 40 and 72, and the six other
// countries and every flag are as before.
TEST_F(SummonsTest, UsualVerdictCostsOnlyTheAttitudes) {
  game.box(Country::Russia, Rung::Friendship) = {BoxValue::Ticked, false};
  // Only five boxes of Russia and the USA are the UN's business.
  constexpr Country kOthers[] = {Country::Estonia, Country::Lithuania, Country::Belarus,
                                 Country::GreatBritain, Country::Ukraine, Country::Poland};
  std::string others;
  for (Country c : kOthers) others += describe(game, c) + '\n';

  ASSERT_TRUE(acceptSummons(game));
  EXPECT_TRUE(game.window(Window::Main).enabled);
  EXPECT_FALSE(game.window(Window::Un).shown);
  EXPECT_EQ(game.state.conquests, 3);
  EXPECT_TRUE(game.state.summonsAnswered);
  EXPECT_EQ(game.state.points, 200);
  EXPECT_EQ(game.state.opposition, -2);
  EXPECT_EQ(game.state.newsLine, kStartNews + kRepublic + kRepublic + kSummonsNews);
  EXPECT_EQ(describe(game, Country::Usa),
            "70 0 \"Да! Давайте жить дружно!\" [ticked, disabled] [ticked, disabled] "
            "[ticked, disabled] [unticked, disabled] [unticked, disabled]");
  EXPECT_EQ(describe(game, Country::Russia),
            "70 0 \"Предложений пока не поступало.\" [ticked, disabled] [ticked, disabled] "
            "[ticked, disabled] [unticked, disabled] [unticked, disabled]");
  EXPECT_EQ(game.flagEnabled, (std::array<bool, kCountryCount>{true, true, true, true, true,
                                                               true, true, true}));
  std::string othersAfter;
  for (Country c : kOthers) othersAfter += describe(game, c) + '\n';
  EXPECT_EQ(othersAfter, others);

  // The summons comes once: the window is gone, and so is its button.
  const std::string settled = everything(game);
  // A second OK is refused: the summons is answered and its window hidden.
  EXPECT_FALSE(acceptSummons(game));
  EXPECT_EQ(everything(game), settled);
}

// At a USA attitude of 57 the friendship is refused and 20 points go, 10 becoming -10, yet the
// summons brings up no resignation window.
TEST_F(SummonsTest, TwentyPointsAreTakenEvenBelowZero) {
  game.state.points = 10;
  game.country(Country::Usa).attitude = 57;
  ASSERT_TRUE(acceptSummons(game));
  EXPECT_EQ(game.state.points, -10);
  EXPECT_FALSE(game.window(Window::Resignation).shown);
  EXPECT_TRUE(game.window(Window::Main).enabled);
}

// Without summonToUn the OK changes nothing.
TEST(SummonsNotCalledTest, OkDoesNothingWithoutTheSummons) {
  ScriptedDice dice;
  Session game{dice};
  ASSERT_TRUE(startGame(game));
  const std::string before = everything(game);
  EXPECT_FALSE(acceptSummons(game));
  EXPECT_EQ(everything(game), before);
}

// The same button turn may have shown the victory or the resignation window before the UN one.
class SummonsBehindEndingTest : public SummonsTest, public ::testing::WithParamInterface<Window> {};

// An ending window already up keeps the main window disabled, while the verdict itself still runs
// in full.
TEST_P(SummonsBehindEndingTest, MainWindowStaysDisabledOnceTheGameIsOver) {
  game.window(GetParam()).shown = true;
  ASSERT_TRUE(acceptSummons(game));
  EXPECT_FALSE(game.window(Window::Main).enabled);
  EXPECT_FALSE(game.window(Window::Un).shown);
  EXPECT_TRUE(game.window(GetParam()).shown);
  EXPECT_EQ(game.state.conquests, 3);
  EXPECT_TRUE(game.state.summonsAnswered);
  EXPECT_EQ(game.state.newsLine, kStartNews + kRepublic + kRepublic + kSummonsNews);
}

INSTANTIATE_TEST_SUITE_P(SummonsEndings, SummonsBehindEndingTest,
                         ::testing::Values(Window::Victory, Window::Resignation));

// What Russia and the USA stood at when the UN called us, and what the verdict left of it.
// The boxes that the verdict clears run their treaty rules with the attitudes of that moment.
struct Verdict {
  const char* name;
  long long russiaAttitude;
  long long russiaMood;
  TreatyBox cis;
  TreatyBox russiaUnification;
  long long usaAttitude;
  long long usaMood;
  TreatyBox usaFriendship;
  TreatyBox nato;
  TreatyBox joinUsa;

  // Points and opposition after the verdict, starting from 200 and -2.
  long long points;
  long long opposition;
  std::string news;  // what the treaty rules add before the summons' own message
  std::array<const char*, 5> boxesAfter;  // CIS, Russia's unification, friendship, NATO, USA
  const char* russiaReply;
  const char* usaReply;
  // Whether each country's flag on the map stays enabled after the verdict.
  bool russiaFlag;
  bool usaFlag;
};

void PrintTo(const Verdict& v, std::ostream* out) { *out << v.name; }

// Box states as value, then enabled.
constexpr TreatyBox kClosed{BoxValue::Unticked, false};
constexpr TreatyBox kOpen{BoxValue::Unticked, true};
constexpr TreatyBox kGranted{BoxValue::Ticked, false};
constexpr TreatyBox kTickedOpen{BoxValue::Ticked, true};
constexpr TreatyBox kGreyClosed{BoxValue::Grey, false};
constexpr TreatyBox kGreyOpen{BoxValue::Grey, true};

const std::string kCis = " Латвия вступила в СНГ!";
const std::string kNato = " Латвия вступила в НАТО!";
const std::string kRussiaUnited = " Невероятное событие! Россия объединилась с Латвией!";
const std::string kInUsa = " Невероятное событие! Латвия вошла в состав США!";
const char* const kFriends = "Да! Давайте жить дружно!";
const char* const kCisRefused = "Извините, но пока мы не можем заключить с вами этого сообщения";
const char* const kNatoRefused = "Извините, но такие вы нам не нужны";

// The start of a game: Russia at 40 with its unification grey, the USA at 72 and our friends.
Verdict usual(const char* name) {
  // The friendship rule passes at 72 and writes its message twice, and all five boxes come out
  // disabled.
  return {name, 40, 0, kClosed, kGreyClosed, 72, 0, kGranted, kClosed, kClosed,
          200, -2, kRepublic + kRepublic,
          {"unticked, disabled", "unticked, disabled", "ticked, disabled", "unticked, disabled",
           "unticked, disabled"},
          kNoOffers, kFriends, true, true};
}

// Copies the usual case and lets the lambda change only what a case is about.
template <typename Change>
Verdict usualWith(const char* name, Change change) {
  Verdict v = usual(name);
  change(v);
  return v;
}

// From the cases: the CIS needs attitude 100 and mood 1, Russia's unification 200 and mood 2, NATO
// 80 and mood 1, joining the USA 180 and mood 2. At the threshold the other moods shown refuse and
// cost one of opposition, and each grant writes its message twice. The news comes from Russia's
// boxes, then the USA's friendship, then NATO or joining.
const Verdict kVerdicts[] = {
    usual("Usual"),
    usualWith("UsaFriendshipRefused",
              [](Verdict& v) {
                // At 57 the friendship is refused: 20 points go, no message is written and the box
                // reopens unticked.
                v.usaAttitude = 57;
                v.points = 180;
                v.news = "";
                v.boxesAfter[2] = "unticked, enabled";
                v.usaReply = "Мы вас не любим!";
              }),
    usualWith("ClearCisIsLeftAlone",
              [](Verdict& v) {
                // An unticked CIS box runs no rule: mood 3 would refuse, yet opposition stays at
                // -2 and the box comes out open.
                v.russiaAttitude = 100;
                v.russiaMood = 3;
                v.cis = kOpen;
                v.boxesAfter[0] = "unticked, enabled";
              }),
    usualWith("CisBelowItsThreshold",
              [](Verdict& v) {
                // 99 is one under the CIS threshold: nothing changes and the box comes out
                // unticked and disabled.
                v.russiaAttitude = 99;
                v.russiaMood = 1;
                v.cis = kGranted;
              }),
    usualWith("CisRefused",
              [](Verdict& v) {
                // Mood 3 at 100 refuses: opposition -2 to -3 and Russia's CIS refusal reply.
                v.russiaAttitude = 100;
                v.russiaMood = 3;
                v.cis = kGranted;
                v.opposition = -3;
                v.russiaReply = kCisRefused;
              }),
    usualWith("CisGrantedTwice",
              [](Verdict& v) {
                // 200 to 278 and -2 to 2, with the two CIS messages ahead of the USA friendship's
                // two.
                v.russiaAttitude = 100;
                v.russiaMood = 1;
                v.cis = kGranted;
                v.usaAttitude = 100;
                v.nato = kOpen;  // the CIS closes NATO's door again
                v.points = 278;
                v.opposition = 2;
                v.news = kCis + kCis + kRepublic + kRepublic;
                v.boxesAfter[0] = "ticked, disabled";
                v.russiaReply = "Очень хорошо! Мы вас берём!";
              }),
    usualWith("RussiaUnificationBelowItsThreshold",
              [](Verdict& v) {
                // One under 200 at mood 2: nothing but the box reopening unticked.
                v.russiaAttitude = 199;
                v.russiaMood = 2;
                v.russiaUnification = kGreyOpen;
                v.boxesAfter[1] = "unticked, enabled";
              }),
    usualWith("RussiaUnificationRefused",
              [](Verdict& v) {
                // Mood 1 at 200 refuses unification and costs one of opposition.
                v.russiaAttitude = 200;
                v.russiaMood = 1;
                v.russiaUnification = kGreyOpen;
                v.opposition = -3;
                v.boxesAfter[1] = "unticked, enabled";
                v.russiaReply = "Мы пока ещё не готовы к этому.";
              }),
    usualWith("RussiaUnitedTwice",
              [](Verdict& v) {
                // Points 200 to 280 with the union message twice; the open CIS box ends closed,
                // the unification stays ticked and open, Russia's flag goes off and its reply
                // becomes the CIS refusal text.
                v.russiaAttitude = 200;
                v.russiaMood = 2;
                v.cis = kOpen;
                v.russiaUnification = kGreyOpen;
                v.points = 280;
                v.news = kRussiaUnited + kRussiaUnited + kRepublic + kRepublic;
                v.boxesAfter[0] = "unticked, disabled";
                v.boxesAfter[1] = "ticked, enabled";
                v.russiaReply = kCisRefused;
                v.russiaFlag = false;
              }),
    usualWith("NatoBelowItsThresholdEvenAfterFriendship",
              [](Verdict& v) {
                // The friendship still passes at 79 and writes its two messages, but NATO needs
                // 80, so its box reopens unticked.
                v.usaAttitude = 79;
                v.usaMood = 1;
                v.nato = kTickedOpen;
                v.boxesAfter[3] = "unticked, enabled";
              }),
    usualWith("NatoGrantedTwiceOnTheFriendshipsAttitude",
              [](Verdict& v) {
                // NATO is judged on the attitude of 80 given to the friendship rule: 200 to 260
                // and -2 to 2, the friendship messages first and then NATO's twice; the open CIS
                // box ends closed.
                v.usaAttitude = 80;
                v.usaMood = 1;
                v.nato = kGranted;
                v.cis = kOpen;  // NATO closes the CIS's door again
                v.points = 260;
                v.opposition = 2;
                v.news = kRepublic + kRepublic + kNato + kNato;
                v.boxesAfter[3] = "ticked, disabled";
                v.usaReply = "Очень хорошо! Мы вас берём!";
              }),
    usualWith("NatoRefused",
              [](Verdict& v) {
                // Mood 3 at 100 refuses NATO and costs one of opposition.
                v.usaAttitude = 100;
                v.usaMood = 3;
                v.nato = kGranted;
                v.opposition = -3;
                v.usaReply = kNatoRefused;
              }),
    usualWith("JoiningTheUsaBelowItsThreshold",
              [](Verdict& v) {
                // One under 180 at mood 2: the box reopens unticked.
                v.usaAttitude = 179;
                v.usaMood = 2;
                v.joinUsa = kTickedOpen;
                v.boxesAfter[4] = "unticked, enabled";
              }),
    usualWith("JoiningTheUsaRefused",
              [](Verdict& v) {
                // Mood 3 at 180 refuses joining: one of opposition, and the box reopens unticked.
                v.usaAttitude = 180;
                v.usaMood = 3;
                v.joinUsa = kTickedOpen;
                v.opposition = -3;
                v.boxesAfter[4] = "unticked, enabled";
                v.usaReply = "Вы что, с ума сошли?";
              }),
    usualWith("JoinedTheUsaTwice",
              [](Verdict& v) {
                // Granted at 180 and mood 2: 200 to 264, the box stays ticked and open, the USA
                // flag goes off and its reply becomes the NATO refusal text.
                v.usaAttitude = 180;
                v.usaMood = 2;
                v.nato = kOpen;
                v.joinUsa = kTickedOpen;
                v.points = 264;
                v.news = kRepublic + kRepublic + kInUsa + kInUsa;
                v.boxesAfter[4] = "ticked, enabled";
                v.usaReply = kNatoRefused;
                v.usaFlag = false;
              }),
};

class SummonsVerdictTest : public SummonsTest, public ::testing::WithParamInterface<Verdict> {};

// The case's attitudes, moods and five UN boxes go in before accepting; points, opposition and
// news show what the rules did at those attitudes, while both attitudes end at 70 in every case.
TEST_P(SummonsVerdictTest, ClearedBoxesRunTheirRulesBeforeTheAttitudesAreReset) {
  const Verdict& v = GetParam();
  CountryState& russia = game.country(Country::Russia);
  CountryState& usa = game.country(Country::Usa);
  russia.attitude = v.russiaAttitude;
  russia.mood = v.russiaMood;
  game.box(Country::Russia, Rung::Union) = v.cis;
  game.box(Country::Russia, Rung::Unification) = v.russiaUnification;
  usa.attitude = v.usaAttitude;
  usa.mood = v.usaMood;
  game.box(Country::Usa, Rung::Friendship) = v.usaFriendship;
  game.box(Country::Usa, Rung::Union) = v.nato;
  game.box(Country::Usa, Rung::Unification) = v.joinUsa;

  ASSERT_TRUE(acceptSummons(game));
  EXPECT_EQ(game.state.points, v.points);
  EXPECT_EQ(game.state.opposition, v.opposition);
  EXPECT_EQ(game.state.newsLine, kStartNews + v.news + kSummonsNews);
  EXPECT_EQ(game.state.conquests, 3);
  EXPECT_TRUE(game.state.summonsAnswered);
  EXPECT_EQ(russia.attitude, 70);
  EXPECT_EQ(usa.attitude, 70);
  // In the order of boxesAfter: Russia's union and unification, then the USA's friendship, union
  // and unification.
  const std::array<std::string, 5> boxesAfter = {
      describe(game.box(Country::Russia, Rung::Union)),
      describe(game.box(Country::Russia, Rung::Unification)),
      describe(game.box(Country::Usa, Rung::Friendship)),
      describe(game.box(Country::Usa, Rung::Union)),
      describe(game.box(Country::Usa, Rung::Unification))};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(boxesAfter[i], v.boxesAfter[i]) << "box " << i;
  EXPECT_EQ(replyText(Country::Russia, russia.reply), std::string(v.russiaReply));
  EXPECT_EQ(replyText(Country::Usa, usa.reply), std::string(v.usaReply));
  EXPECT_EQ(game.flagEnabled[index(Country::Russia)], v.russiaFlag);
  EXPECT_EQ(game.flagEnabled[index(Country::Usa)], v.usaFlag);
  EXPECT_TRUE(game.window(Window::Main).enabled);
  EXPECT_FALSE(game.window(Window::Un).shown);
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(SummonsVerdicts, SummonsVerdictTest, ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace valdara::test
