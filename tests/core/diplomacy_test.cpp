// The diplomacy chooser and the treaty rules of the eight country windows. The outcomes of
// every box are checked case by case: each expected state is written from the game's rules
// table, never read off the code, and the whole game is compared afterwards so
// that nothing else may change.

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/windows.h"
#include "diplomacy/countries.h"
#include "core/ids.h"
#include "diplomacy/diplomacy.h"
#include "war/war.h"
#include "test_support.h"

namespace valdara {

// Readable failures for boxes. Static, so that another test file may print them its own way.
static void PrintTo(BoxValue value, std::ostream* os) {
  // The array is indexed by the enum's integer value, so its entries must follow BoxValue's
  // enumerator order, Unticked, Ticked, Grey, starting at zero.
  static constexpr const char* kNames[] = {"Unticked", "Ticked", "Grey"};
  *os << kNames[static_cast<int>(value)];
}
// Lets gtest print a failed box comparison as, for example, "Ticked, disabled" rather than as raw
// bytes.
static void PrintTo(const TreatyBox& box, std::ostream* os) {
  PrintTo(box.value, os);
  *os << (box.enabled ? ", enabled" : ", disabled");
}

namespace test {
namespace {

// Used for SCOPED_TRACE texts and for the generated parameter names below, where gtest accepts
// only letters, digits and underscores.
std::string latinName(Country country) { return std::string(idOf(country)); }

// Predicts the news line when a rule runs several times: repeated(m, 2) is m followed by m, and a
// count of zero or less gives an empty string.
std::string repeated(const char* message, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += message;
  return text;
}

// What the game's rules say of each country, written out here rather than read from the table
// under test, so that a wrong number or text in that table shows.
struct FriendshipRule {
  // The lowest attitude at which the friendship is granted; one below it is refused.
  long long threshold;
  // Added to the score on each run of the rule. For Poland, 15 points take a new game's 200 to
  // 215.
  long long points;
  // Added to the country's attitude on each run of the rule. Poland's 71 becomes 86.
  long long gain;
  const char* reply;
};
struct UnionRule {
  // Attitude from which a visit enables the union box. The rule's own threshold may be lower:
  // Lithuania's box opens at 80, but a change of the box grants from 74.
  long long enabledFrom;  // the chooser's threshold
  long long threshold;    // the rule's own
  long long points;
  const char* message;
  const char* reply;
  const char* refusal;
};
struct UnificationRule {
  // Unlike the union level, one number both enables the box on a visit and decides the rule.
  long long threshold;  // the chooser's and the rule's
  long long points;
  const char* message;
  const char* reply;
  const char* refusal;
};
// One row for each country, holding everything the tests expect of it at the start of a game and
// under each treaty rule.
struct CountryRules {
  Country country;
  const char* name;
  const char* government;
  const char* replyHeading;
  const char* flag;
  const char* flagToolTip;
  const char* unionCaption;
  const char* unificationCaption;
  long long attitude;       // at the start
  bool friendsAtStart;      // friendship ticked and disabled from the start
  // Britain and Russia start grey. Clicking a grey box turns it ticked, as
  // AGreyBoxClickedTurnsTickedAndAsksForUnification shows.
  BoxValue unificationBox;  // at the start
  // Empty for Estonia and Lithuania, whose friendship box has no rule and only stores its value.
  std::optional<FriendshipRule> friendship;
  UnionRule unionLevel;
  UnificationRule unification;
  // The country whose union box a union grant here locks; only the USA and Russia name each other.
  std::optional<Country> otherBloc;
};

// Union refusal shared by the countries that offer a plain union.
constexpr const char* kU =
    "Извините, но сейчас мы не можем заключить союз с вами. Постарайтесь улучшить отношение к "
    "вам нашего народа.";
// Unification refusal shared by the countries that offer plain unification.
constexpr const char* kV = "Извините, но народ не хочет присоединяться к Латвии сейчас.";
constexpr const char* kAllied = "Очень хорошо! Заключаем союз немедленно!";
constexpr const char* kTaken = "Очень хорошо! Мы вас берём!";
constexpr const char* kLiveTogether = "Да! Давайте жить дружно!";

// Rows are found by country through rulesOf, so their order only decides the order in which the
// case generators list their cases.
const CountryRules kRules[] = {
    {Country::Estonia, "Эстония", "Республика", "Статус этонцев:", "Picture1",
     "Нажмите сюда, чтобы установить дипломатию с Эстонией", "Союз", "Объединить гос-тва", 70,
     true, BoxValue::Unticked, std::nullopt,
     {80, 80, 25, " Латвия заключила союз с Эстонией!", kAllied, kU},
     {100, 30, " Эстония присоединилась к Латвии!",
      "Эстония присоединилась к Латвии из-за результатов народного референдума!", kV},
     std::nullopt},
    {Country::Lithuania, "Литва", "Демократия", "Статус литовцев:", "Picture2",
     "Нажмите сюда, чтобы установить дипломатию с Литвой", "Союз", "Объединить гос-тва", 69, true,
     BoxValue::Unticked, std::nullopt,
     {80, 74, 28, " Латвия заключила союз с Литвой!", kAllied, kU},
     {100, 34, " Литва присоединилась к Латвии!",
      "Литва присоединилась к Латвии из-за результатов народного референдума!", kV},
     std::nullopt},
    {Country::Belarus, "Беларусь", "Коммунизм", "Статус Беларусии:", "Picture9",
     "Нажмите сюда, чтобы установить дипломатию с Беларусью", "Союз", "Объединить гос-тва", 50,
     false, BoxValue::Unticked, FriendshipRule{55, 10, 10, kLiveTogether},
     {89, 89, 20, " Латвия заключила союз с Беларуссией!", kAllied, kU},
     {100, 25, " Беларусь присоединилась к Латвии!",
      "Беларусь присоединилась к Латвии из-за результатов народного референдума!", kV},
     std::nullopt},
    {Country::Usa, "США", "Демократия", "Статус американцев:", "Picture7",
     "Нажмите сюда, чтобы установить дипломатию с США", "Вступить в НАТО", "Войти в США", 72, true,
     BoxValue::Unticked, FriendshipRule{58, 10, 10, kLiveTogether},
     {100, 100, 30, " Латвия вступила в НАТО!", kTaken, "Извините, но такие вы нам не нужны"},
     {200, 32, " Невероятное событие! Латвия вошла в состав США!",
      "Латвия вошла в США из-за результатов народного референдума!", "Вы что, с ума сошли?"},
     Country::Russia},
    {Country::GreatBritain, "Великобритания", "Монархия", "Статус британцев:", "Picture8",
     "Нажмите сюда, чтобы установить дипломатию с Великобританией", "Вступить в ЕС",
     "Войти в Великобританию", 59, false, BoxValue::Grey,
     FriendshipRule{60, 10, 10, kLiveTogether},
     {90, 90, 28, " Латвия вошла в ЕС!", "Мы вам очень рады!",
      "Извините, но сейчас мы не можем взять вас в ЕС сейчас!"},
     {100, 30, " Великобритания присоединилась к Латвии!",
      "Латвия присоединилась к Великобритании в результате народного референдума!",
      "Нет, мы вас пока не берём"},
     std::nullopt},
    {Country::Russia, "Россия", "Демократия", "Статус русских:", "Picture3",
     "Нажмите сюда, чтобы установить дипломатию с Россией", "Войти в СНГ", "Объединить гос-тва",
     40, false, BoxValue::Grey, FriendshipRule{60, 10, 10, kLiveTogether},
     {100, 100, 39, " Латвия вступила в СНГ!", kTaken,
      "Извините, но пока мы не можем заключить с вами этого сообщения"},
     {200, 40, " Невероятное событие! Россия объединилась с Латвией!",
      "Россия объединилась с Латвией.", "Мы пока ещё не готовы к этому."},
     Country::Usa},
    {Country::Ukraine, "Украина", "Социализм", "Статус Украины", "Picture4",
     "Нажмите сюда, чтобы установить дипломатию с Украиной", "Союз", "Объединить гос-тва", 47,
     false, BoxValue::Unticked, FriendshipRule{57, 15, 15, "Договорились!"},
     {89, 89, 27, " Латвия заключила союз с Украиной!", kAllied, kU},
     {100, 37, " Украина присоединилась к Латвии!", "Украина объединилась с Латвией!", kV},
     std::nullopt},
    {Country::Poland, "Польша", "Республика", "Статус Польши:", "Picture5",
     "Нажмите сюда, чтобы установить дипломатию с Польшей", "Союз", "Объединить гос-тва", 71,
     false, BoxValue::Unticked,
     FriendshipRule{57, 15, 15, "Ладно, давайте улучшим отношения между нашими гос-ми."},
     {92, 92, 25, " Латвия заключила союз с Польшей!", kAllied, kU},
     {107, 40, " Польша присоединилась к Латвии!", "Польша объединилась с Латвией!", kV},
     std::nullopt},
};

// A linear search through the eight rows. A missing country records a non-fatal failure and falls
// back to the first row, so the test goes on without reading past the array.
const CountryRules& rulesOf(Country country) {
  for (const CountryRules& r : kRules)
    if (r.country == country) return r;
  ADD_FAILURE() << "no rules written for " << latinName(country);
  return kRules[0];
}

// A treaty in force: ticked and disabled, so the player cannot click it.
constexpr TreatyBox kInForce{BoxValue::Ticked, false};
// Unticked and enabled, ready for a request.
constexpr TreatyBox kOpenBox{BoxValue::Unticked, true};
// Unticked and disabled, as a new game's union box is until a visit meets its threshold.
constexpr TreatyBox kLocked{BoxValue::Unticked, false};

// A country window as a new game shows it.
CountryState startOf(Country country) {
  const CountryRules& r = rulesOf(country);
  // Mood stays 0 and the reply NoneYet until the first visit draws a mood and a rule answers.
  CountryState s;
  s.attitude = r.attitude;
  s.mood = 0;
  s.reply = Reply::NoneYet;
  // In rung order Ceasefire, Peace, Friendship, Union, Unification. The two lowest treaties are
  // always in force, and unification is disabled whatever its starting value.
  s.boxes = {kInForce, kInForce, r.friendsAtStart ? kInForce : kOpenBox, kLocked,
             TreatyBox{r.unificationBox, false}};
  return s;
}

// Uses the game and the scripted dice from GameTest, and adds the player's steps and a whole-game
// comparison.
class DiplomacyTest : public GameTest {
 protected:
  // The player's way into a country: the diplomacy button, then the flag with a mood die.
  void visit(Country country, int mood) {
    ASSERT_TRUE(openDiplomacy(game));
    // Queues the one roll that visitCountry makes, so that the country's mood is the given value
    // and not chance.
    dice.push(3, mood);
    ASSERT_TRUE(visitCountry(game, country));
  }
  void leave(Country country) { ASSERT_TRUE(leaveCountry(game, country)); }
  // Returns false, and must change nothing, when the box is not usable or has no rule.
  bool click(Country country, Rung rung) { return clickTreatyBox(game, country, rung); }

  CountryState& country(Country c) { return game.country(c); }
  TreatyBox& box(Country c, Rung r) { return game.box(c, r); }

  // Field by field for readable messages, then the whole game for anything else.
  void expectGame(const Game& expected) {
    // Checks field by field first, so a failure names the value that went wrong and the country it
    // belongs to.
    EXPECT_EQ(game.state.points, expected.state.points);
    EXPECT_EQ(game.state.opposition, expected.state.opposition);
    EXPECT_EQ(game.state.newsLine, expected.state.newsLine);
    for (Country c : kCountries) {
      SCOPED_TRACE(latinName(c));
      EXPECT_EQ(game.country(c).attitude, expected.country(c).attitude);
      EXPECT_EQ(game.country(c).mood, expected.country(c).mood);
      EXPECT_EQ(game.country(c).reply, expected.country(c).reply);
      for (int r = 0; r < kRungCount; ++r)
        EXPECT_EQ(game.country(c).boxes[r], expected.country(c).boxes[r]) << "rung " << r;
      EXPECT_EQ(game.flagEnabled[index(c)], expected.flagEnabled[index(c)]);
    }
    // Catches a change to any field that the checks above do not name.
    EXPECT_TRUE(sameValues(game, expected)) << "something else changed";
  }
};

// ---------------------------------------------------------------------------------------------
// The table of the eight countries and the state that a new game gives them.

TEST(CountryTable, ANewGameStartsEveryCountryAsTheRulesSay) {
  ScriptedDice dice;
  // Built without the fixture, the session shows exactly the state a new game starts with.
  const Session game{dice};
  for (const CountryRules& r : kRules) {
    SCOPED_TRACE(latinName(r.country));
    const CountryState& state = game.country(r.country);
    const CountryState expected = startOf(r.country);
    EXPECT_EQ(state.attitude, r.attitude);
    EXPECT_EQ(state.mood, 0);
    EXPECT_EQ(state.reply, expected.reply);
    for (int rung = 0; rung < kRungCount; ++rung)
      EXPECT_EQ(state.boxes[rung], expected.boxes[rung]) << "rung " << rung;
    // Every country can be visited at the start; only a granted unification disables a flag.
    EXPECT_TRUE(game.flagEnabled[index(r.country)]);
    // Estonia and Lithuania have no friendship rule; no country has a rule on its lowest rungs.
    EXPECT_EQ(hasRule(r.country, Rung::Friendship), r.friendship.has_value());
    EXPECT_FALSE(hasRule(r.country, Rung::Ceasefire));
    EXPECT_FALSE(hasRule(r.country, Rung::Peace));
    EXPECT_TRUE(hasRule(r.country, Rung::Union));
    EXPECT_TRUE(hasRule(r.country, Rung::Unification));
  }
}

// Needs no game, because countryInfo and boxCaption read fixed tables. The three lowest captions
// are the same for every country; only the union and unification captions differ.
TEST(CountryTable, TextsForTheWindows) {
  for (const CountryRules& r : kRules) {
    SCOPED_TRACE(latinName(r.country));
    const CountryInfo& info = countryInfo(r.country);
    EXPECT_STREQ(info.name, r.name);
    EXPECT_STREQ(info.government, r.government);
    EXPECT_STREQ(info.replyHeading, r.replyHeading);
    EXPECT_STREQ(info.flagName, r.flag);
    EXPECT_STREQ(info.flagToolTip, r.flagToolTip);
    EXPECT_STREQ(boxCaption(r.country, Rung::Ceasefire), "Прекращение огня");
    EXPECT_STREQ(boxCaption(r.country, Rung::Peace), "Мирный договор");
    EXPECT_STREQ(boxCaption(r.country, Rung::Friendship), "Дружба");
    EXPECT_STREQ(boxCaption(r.country, Rung::Union), r.unionCaption);
    EXPECT_STREQ(boxCaption(r.country, Rung::Unification), r.unificationCaption);
    EXPECT_EQ(info.otherBloc, r.otherBloc);
  }
}

// What each reply reads in each country's window; a friendship reply only where there is a rule.
TEST(CountryTable, RepliesForTheWindows) {
  for (const CountryRules& r : kRules) {
    SCOPED_TRACE(latinName(r.country));
    const Country c = r.country;
    // The same placeholder for every country, before any rule has answered.
    EXPECT_STREQ(replyText(c, Reply::NoneYet), "Предложений пока не поступало.");
    EXPECT_EQ(canReply(c, Reply::FriendshipGranted), r.friendship.has_value());
    EXPECT_EQ(canReply(c, Reply::FriendshipRefused), r.friendship.has_value());
    if (r.friendship) {
      EXPECT_STREQ(replyText(c, Reply::FriendshipGranted), r.friendship->reply);
      EXPECT_STREQ(replyText(c, Reply::FriendshipRefused), "Мы вас не любим!");
    }
    EXPECT_STREQ(replyText(c, Reply::UnionGranted), r.unionLevel.reply);
    EXPECT_STREQ(replyText(c, Reply::UnionRefused), r.unionLevel.refusal);
    EXPECT_STREQ(replyText(c, Reply::UnificationGranted), r.unification.reply);
    EXPECT_STREQ(replyText(c, Reply::UnificationRefused), r.unification.refusal);
  }
}

// ---------------------------------------------------------------------------------------------
// The chooser and the window flow.

TEST_F(DiplomacyTest, OpeningAndClosingTheChooserOnlyMovesWindows) {
  // A copy taken before the action, edited by hand into what the action must produce, then
  // compared whole.
  Game expected = game;
  ASSERT_TRUE(openDiplomacy(game));
  expected.window(Window::Chooser).shown = true;
  // A window shown later gets the next stacking order, so the chooser lies above the main window.
  expected.window(Window::Chooser).order = game.window(Window::Main).order + 1;  // on top
  // The main window stays disabled while a child window is open, so nothing on it responds.
  expected.window(Window::Main).enabled = false;
  expectGame(expected);

  ASSERT_TRUE(closeChooser(game));
  expected.window(Window::Chooser).shown = false;
  // Closing restores the main window but leaves the chooser's stacking order as it was.
  expected.window(Window::Main).enabled = true;
  expectGame(expected);
}

TEST_F(DiplomacyTest, AVisitShowsTheCountryAndDrawsOnlyTheMood) {
  ASSERT_TRUE(openDiplomacy(game));
  Game expected = game;
  // Queues mood 2 for Ukraine. The visit then opens the country's window above the chooser and
  // hides the chooser.
  dice.push(3, 2);
  ASSERT_TRUE(visitCountry(game, Country::Ukraine));
  expected.window(Window::Ukraine).shown = true;
  expected.window(Window::Ukraine).order = game.window(Window::Chooser).order + 1;  // on top
  expected.window(Window::Chooser).shown = false;
  expected.country(Country::Ukraine).mood = 2;
  expectGame(expected);
  // The main window stays disabled while the country window is up.
  EXPECT_FALSE(game.window(Window::Main).enabled);

  // Leaving goes back to the main window, not to the chooser, and keeps every value.
  leave(Country::Ukraine);
  expected.window(Window::Ukraine).shown = false;
  expected.window(Window::Main).enabled = true;
  expectGame(expected);
}

// The mood is drawn again on every visit: 3 on the first, then 1.
TEST_F(DiplomacyTest, EveryVisitDrawsANewMood) {
  visit(Country::Belarus, 3);
  leave(Country::Belarus);
  visit(Country::Belarus, 1);
  EXPECT_EQ(country(Country::Belarus).mood, 1);
}

// No country starts high enough to unlock its upper boxes. The highest start is the USA's 72, and
// the lowest union threshold is 80.
TEST_F(DiplomacyTest, InANewGameAVisitEnablesNoUpperBox) {
  for (Country c : kCountries) {
    SCOPED_TRACE(latinName(c));
    visit(c, 1);
    EXPECT_FALSE(box(c, Rung::Union).enabled);
    EXPECT_FALSE(box(c, Rung::Unification).enabled);
    leave(c);
    CountryState expected = startOf(c);
    expected.mood = 1;
    // The whole CountryState must equal the start apart from the mood, so neither a visit nor a
    // leave touched anything else.
    EXPECT_TRUE(game.country(c) == expected);
  }
}

struct ThresholdCase {
  Country country;
  long long attitude;
  bool unionEnabled;
  bool unificationEnabled;
};

class VisitThresholds : public DiplomacyTest,
                        public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(VisitThresholds, EnableTheBoxesFromTheirThresholdsOn) {
  const ThresholdCase& p = GetParam();
  // The attitude must be set before the visit, since the visit is when the thresholds are checked.
  country(p.country).attitude = p.attitude;
  visit(p.country, 3);
  // A visit never ticks, unticks or runs anything: it only unlocks.
  CountryState expected = startOf(p.country);
  expected.attitude = p.attitude;
  expected.mood = 3;
  expected.boxes[index(Rung::Union)].enabled = p.unionEnabled;
  expected.boxes[index(Rung::Unification)].enabled = p.unificationEnabled;
  EXPECT_EQ(box(p.country, Rung::Union).enabled, p.unionEnabled);
  EXPECT_EQ(box(p.country, Rung::Unification).enabled, p.unificationEnabled);
  EXPECT_TRUE(country(p.country) == expected);
}

// Each country one below and at each of its two thresholds.
std::vector<ThresholdCase> thresholdCases() {
  std::vector<ThresholdCase> cases;
  for (const CountryRules& r : kRules) {
    const long long unionFrom = r.unionLevel.enabledFrom;
    const long long unificationFrom = r.unification.threshold;
    cases.push_back({r.country, unionFrom - 1, false, false});
    cases.push_back({r.country, unionFrom, true, false});
    cases.push_back({r.country, unificationFrom - 1, true, false});
    cases.push_back({r.country, unificationFrom, true, true});
  }
  return cases;
}

// Country and attitude keep the names unique, because no country's unification threshold is one
// above its union threshold.
INSTANTIATE_TEST_SUITE_P(Visit, VisitThresholds, ::testing::ValuesIn(thresholdCases()),
                         [](const auto& info) {
                           return std::string(latinName(info.param.country)) + "_" +
                                  std::to_string(info.param.attitude);
                         });

TEST_F(DiplomacyTest, ABoxEnabledEarlierStaysEnabledWhenAttitudeFalls) {
  // At 107, Poland's union (92) and unification (107) boxes both open on this visit.
  country(Country::Poland).attitude = 107;
  visit(Country::Poland, 3);
  leave(Country::Poland);
  // 70 is below both thresholds, yet the second visit leaves the boxes enabled: a visit only
  // unlocks, never locks.
  country(Country::Poland).attitude = 70;  // as the spy event would
  visit(Country::Poland, 3);
  EXPECT_TRUE(box(Country::Poland, Rung::Union).enabled);
  EXPECT_TRUE(box(Country::Poland, Rung::Unification).enabled);
}

TEST_F(DiplomacyTest, AVisitLeavesFriendshipAndTheLowerRungsAlone) {
  // At 150, Estonia is above every threshold, so any effect of the visit on the lower rungs would
  // show.
  country(Country::Estonia).attitude = 150;
  visit(Country::Estonia, 1);
  EXPECT_EQ(box(Country::Estonia, Rung::Ceasefire), (TreatyBox{BoxValue::Ticked, false}));
  EXPECT_EQ(box(Country::Estonia, Rung::Peace), (TreatyBox{BoxValue::Ticked, false}));
  EXPECT_EQ(box(Country::Estonia, Rung::Friendship), (TreatyBox{BoxValue::Ticked, false}));
}

TEST_F(DiplomacyTest, ADisabledFlagDoesNotOpenItsCountry) {
  // No roll is queued before the refused visit, so it must not draw one. The one roll queued next
  // serves Lithuania.
  game.flagEnabled[index(Country::Estonia)] = false;
  ASSERT_TRUE(openDiplomacy(game));
  const Game before = game;
  EXPECT_FALSE(visitCountry(game, Country::Estonia));
  expectGame(before);
  // The other flags still respond.
  dice.push(3, 1);
  EXPECT_TRUE(visitCountry(game, Country::Lithuania));
}

TEST_F(DiplomacyTest, UnusableControlsChangeNothing) {
  // Each action must report failure and leave the whole game equal to the copy taken just before
  // it.
  const auto expectNoChange = [&](const char* what, auto action) {
    SCOPED_TRACE(what);
    const Game before = game;
    EXPECT_FALSE(action());
    expectGame(before);
  };
  // Main window up: nothing of the chooser or of a country window responds.
  expectNoChange("chooser hidden: close", [&] { return closeChooser(game); });
  expectNoChange("chooser hidden: flag", [&] { return visitCountry(game, Country::Poland); });
  expectNoChange("country hidden: box",
                 [&] { return click(Country::Poland, Rung::Friendship); });
  expectNoChange("country hidden: leave", [&] { return leaveCountry(game, Country::Poland); });

  // Chooser up: the main window is disabled.
  ASSERT_TRUE(openDiplomacy(game));
  expectNoChange("main disabled: open", [&] { return openDiplomacy(game); });

  // A country window up: the chooser is hidden, the other windows are hidden.
  dice.push(3, 1);
  ASSERT_TRUE(visitCountry(game, Country::Estonia));
  expectNoChange("chooser hidden again: flag",
                 [&] { return visitCountry(game, Country::Lithuania); });
  expectNoChange("chooser hidden again: close", [&] { return closeChooser(game); });
  expectNoChange("another country's box",
                 [&] { return click(Country::Poland, Rung::Friendship); });
  expectNoChange("another country's close", [&] { return leaveCountry(game, Country::Poland); });
  expectNoChange("main disabled: open again", [&] { return openDiplomacy(game); });
  expectNoChange("ceasefire", [&] { return click(Country::Estonia, Rung::Ceasefire); });
  expectNoChange("peace", [&] { return click(Country::Estonia, Rung::Peace); });
  expectNoChange("friendship without rule",
                 [&] { return click(Country::Estonia, Rung::Friendship); });
  expectNoChange("locked union box", [&] { return click(Country::Estonia, Rung::Union); });
  expectNoChange("locked unification box",
                 [&] { return click(Country::Estonia, Rung::Unification); });

  // A box without a rule does nothing even if it were enabled.
  box(Country::Estonia, Rung::Friendship).enabled = true;
  expectNoChange("enabled box without rule",
                 [&] { return click(Country::Estonia, Rung::Friendship); });
  box(Country::Estonia, Rung::Friendship).enabled = false;

  // A country window that is shown but disabled, and a game that has ended.
  game.window(Window::Estonia).enabled = false;
  box(Country::Estonia, Rung::Union).enabled = true;
  expectNoChange("disabled window: box", [&] { return click(Country::Estonia, Rung::Union); });
  expectNoChange("disabled window: leave", [&] { return leaveCountry(game, Country::Estonia); });
  game.window(Window::Estonia).enabled = true;
  // With the window enabled again, quit alone must block the box and the leave button.
  game.quit = true;
  expectNoChange("after quit: box", [&] { return click(Country::Estonia, Rung::Union); });
  expectNoChange("after quit: leave", [&] { return leaveCountry(game, Country::Estonia); });
}

// ---------------------------------------------------------------------------------------------
// Setting a box.

TEST_F(DiplomacyTest, SettingABoxToItsOwnValueRunsNothing) {
  // Attitude 200 with mood 1 would grant these rules if they ran, so any run would show up in the
  // comparison.
  country(Country::Poland).attitude = 200;
  country(Country::Poland).mood = 1;
  const Game before = game;
  // Each value given here is the one the box already holds: Poland's friendship and upper boxes
  // start unticked and its ceasefire starts ticked.
  setTreatyBox(game, Country::Poland, Rung::Friendship, BoxValue::Unticked);
  setTreatyBox(game, Country::Poland, Rung::Union, BoxValue::Unticked);
  setTreatyBox(game, Country::Poland, Rung::Unification, BoxValue::Unticked);
  setTreatyBox(game, Country::Poland, Rung::Ceasefire, BoxValue::Ticked);
  expectGame(before);
}

TEST_F(DiplomacyTest, BoxesWithoutARuleOnlyStoreTheValue) {
  Game expected = game;
  // Lithuania's friendship has no rule, and no country has a peace rule. Only the stored value
  // changes; the box's enabled flag stays as it was.
  setTreatyBox(game, Country::Lithuania, Rung::Friendship, BoxValue::Unticked);
  setTreatyBox(game, Country::Russia, Rung::Peace, BoxValue::Unticked);
  expected.box(Country::Lithuania, Rung::Friendship).value = BoxValue::Unticked;
  expected.box(Country::Russia, Rung::Peace).value = BoxValue::Unticked;
  expectGame(expected);
}

// ---------------------------------------------------------------------------------------------
// What a change of each box finally does.

enum class Change {
  ToTicked,              // the player clicks an unticked box (or a grey one, which turns ticked)
  ToUntickedByClick,     // the player clicks a ticked box that a visit enabled again
  ToUntickedFromOutside  // the spy or the UN clears the box while the window is hidden
};
// BelowThreshold means the rule ran but the attitude was one short, so only the box's value moves.
enum class Result { BelowThreshold, Granted, Refused };

// Index lookup: the names must follow the enumerator order of Change, as those of resultName
// follow Result.
const char* changeName(Change c) {
  static constexpr const char* kNames[] = {"ToTicked", "ToUntickedByClick",
                                           "ToUntickedFromOutside"};
  return kNames[static_cast<int>(c)];
}
const char* resultName(Result r) {
  static constexpr const char* kNames[] = {"BelowThreshold", "Granted", "Refused"};
  return kNames[static_cast<int>(r)];
}

// How often the rule's work is done: a grant that re-ticks a cleared box, or a refusal that
// clears a ticked one, changes the box once more and so runs the rule again, nested.
int grantRuns(Change c) { return c == Change::ToTicked ? 1 : 2; }
// Example: a click that ticks a box which is then refused clears it, and the clear runs the rule
// again. Each run costs 1 opposition, so a click costs 2.
int refusalRuns(Change c) { return c == Change::ToTicked ? 2 : 1; }
// The value a box is left with when the rule runs but grants and refuses nothing.
BoxValue changedTo(Change c) {
  return c == Change::ToTicked ? BoxValue::Ticked : BoxValue::Unticked;
}

// --- Union-level box ---

struct UnionCase {
  Country country;
  Change change;
  Result result;
};

class UnionOutcome : public DiplomacyTest, public ::testing::WithParamInterface<UnionCase> {};

TEST_P(UnionOutcome, FollowsTheTable) {
  const UnionCase& p = GetParam();
  const Country c = p.country;
  const CountryRules& info = rulesOf(c);
  const UnionRule& terms = info.unionLevel;
  // In the union rule, at or above the threshold, mood 1 grants and mood 3 refuses, as the
  // expectations below encode.
  const int mood = p.result == Result::Refused ? 3 : 1;
  // One below the rule's own threshold, or exactly at it. For Estonia this is 79 or 80.
  const long long attitude =
      p.result == Result::BelowThreshold ? terms.threshold - 1 : terms.threshold;

  // The other bloc's box is open, to see whether a grant locks it.
  if (info.otherBloc) box(*info.otherBloc, Rung::Union).enabled = true;
  // A box to be unticked starts as a granted treaty. The visit below enables it again because the
  // attitude then meets enabledFrom.
  if (p.change != Change::ToTicked) box(c, Rung::Union) = {BoxValue::Ticked, false};
  if (p.change == Change::ToUntickedFromOutside) {
    country(c).attitude = attitude;
    country(c).mood = mood;  // drawn at an earlier visit
  } else {
    // The box is enabled at enabledFrom, and the attitude is lowered afterwards. For Lithuania
    // this goes from 80 to 74 or 73, so the rule is seen to use its own threshold.
    country(c).attitude = terms.enabledFrom;
    visit(c, mood);
    ASSERT_TRUE(box(c, Rung::Union).enabled);
    country(c).attitude = attitude;  // below the rule: as a spy event or the UN would leave it
  }

  Game expected = game;
  TreatyBox& b = expected.box(c, Rung::Union);
  CountryState& s = expected.country(c);
  switch (p.result) {
    case Result::BelowThreshold:
      b.value = changedTo(p.change);
      break;
    case Result::Granted:
      b = {BoxValue::Ticked, false};
      // Each run adds the points once. An Estonian grant by unticking runs twice: 2 × 25 = 50.
      expected.state.points += grantRuns(p.change) * terms.points;
      expected.state.newsLine += repeated(terms.message, grantRuns(p.change));
      s.reply = Reply::UnionGranted;
      // Each granting run adds 2 opposition.
      expected.state.opposition += 2 * grantRuns(p.change);
      // A grant on one bloc locks the other bloc's union box, which is why the fixture opened it
      // first.
      if (info.otherBloc) expected.box(*info.otherBloc, Rung::Union).enabled = false;
      break;
    case Result::Refused:
      b.value = BoxValue::Unticked;
      s.reply = Reply::UnionRefused;
      // Each refusing run takes 1 opposition; the score is untouched.
      expected.state.opposition -= refusalRuns(p.change);
      break;
  }

  // A hidden window cannot be clicked, so a change from outside goes straight to setTreatyBox.
  if (p.change == Change::ToUntickedFromOutside)
    setTreatyBox(game, c, Rung::Union, BoxValue::Unticked);
  else
    ASSERT_TRUE(click(c, Rung::Union));
  expectGame(expected);
}

// Every change for the countries that show the mechanism; the player's click alone for the
// others, which pins their numbers and texts.
std::vector<Change> changesOf(Country c, std::initializer_list<Country> everyChange) {
  for (Country each : everyChange)
    if (each == c)
      return {Change::ToTicked, Change::ToUntickedByClick, Change::ToUntickedFromOutside};
  return {Change::ToTicked};
}

// 5 countries × 3 changes × 3 results plus 3 × 1 × 3 gives 54 cases.
std::vector<UnionCase> unionCases() {
  std::vector<UnionCase> cases;
  // Estonia plain; Lithuania's rule grants below its enabling threshold; the two blocs; the EU.
  for (Country c : kCountries)
    for (Change change : changesOf(c, {Country::Estonia, Country::Lithuania, Country::Usa,
                                       Country::Russia, Country::GreatBritain}))
      for (Result result : {Result::BelowThreshold, Result::Granted, Result::Refused})
        cases.push_back({c, change, result});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Treaty, UnionOutcome, ::testing::ValuesIn(unionCases()),
                         [](const auto& info) {
                           return std::string(latinName(info.param.country)) + "_" +
                                  changeName(info.param.change) + "_" +
                                  resultName(info.param.result);
                         });

// --- Unification box ---

struct UnificationCase {
  Country country;
  Change change;
  Result result;
  bool unionTicked;  // the union-level treaty was granted before
};

class UnificationOutcome : public DiplomacyTest,
                           public ::testing::WithParamInterface<UnificationCase> {};

TEST_P(UnificationOutcome, FollowsTheTable) {
  const UnificationCase& p = GetParam();
  const Country c = p.country;
  const CountryRules& info = rulesOf(c);
  const UnificationRule& terms = info.unification;
  // Refused with mood 1 (the union's own mood) or 3, by country, so that both are seen.
  const int refusedMood = index(c) % 2 == 0 ? 3 : 1;
  // Mood 2 is the one that grants unification in these expectations.
  const int mood = p.result == Result::Refused ? refusedMood : 2;
  const long long attitude =
      p.result == Result::BelowThreshold ? terms.threshold - 1 : terms.threshold;

  if (info.otherBloc) box(*info.otherBloc, Rung::Union).enabled = true;
  // Preset as a granted union, for the cases in which unification follows an alliance.
  if (p.unionTicked) box(c, Rung::Union) = {BoxValue::Ticked, false};
  if (p.change != Change::ToTicked) box(c, Rung::Unification) = {BoxValue::Ticked, false};
  if (p.change == Change::ToUntickedFromOutside) {
    country(c).attitude = attitude;
    country(c).mood = mood;
  } else {
    // The box unlocks at the unification threshold itself; the attitude is then moved to the
    // case's value.
    country(c).attitude = terms.threshold;
    visit(c, mood);
    ASSERT_TRUE(box(c, Rung::Unification).enabled);
    country(c).attitude = attitude;
  }

  Game expected = game;
  TreatyBox& b = expected.box(c, Rung::Unification);
  TreatyBox& unionBox = expected.box(c, Rung::Union);
  CountryState& s = expected.country(c);
  switch (p.result) {
    case Result::BelowThreshold:
      b.value = changedTo(p.change);
      break;
    case Result::Granted:
      b.value = BoxValue::Ticked;  // and enabled as it was
      expected.state.points += grantRuns(p.change) * terms.points;
      expected.state.newsLine += repeated(terms.message, grantRuns(p.change));
      // A unified country's flag is disabled, so the chooser cannot open its window again.
      expected.flagEnabled[index(c)] = false;
      // The union box is locked by every unification grant, ticked or not.
      unionBox.enabled = false;
      if (p.unionTicked) {
        s.reply = Reply::UnificationGranted;
        // 2 opposition per granting run, as for the union.
        expected.state.opposition += 2 * grantRuns(p.change);
      } else {
        // Ticking the union box with mood 2 runs the union rule, which refuses twice.
        unionBox.value = BoxValue::Unticked;
        // The union rule's refusal is the last reply written. Opposition comes out unchanged,
        // because the grant's +2 is cancelled by the two refusals at −1 each: Estonia goes from −2
        // back to −2.
        s.reply = Reply::UnionRefused;
      }
      break;
    case Result::Refused:
      b.value = BoxValue::Unticked;
      s.reply = Reply::UnificationRefused;
      // The union box is left as it was: a refusal touches only the unification box.
      expected.state.opposition -= refusalRuns(p.change);
      break;
  }

  if (p.change == Change::ToUntickedFromOutside)
    setTreatyBox(game, c, Rung::Unification, BoxValue::Unticked);
  else
    ASSERT_TRUE(click(c, Rung::Unification));
  expectGame(expected);
}

// 5 × 3 × 3 × 2 plus 3 × 1 × 3 × 2 gives 108 cases.
std::vector<UnificationCase> unificationCases() {
  std::vector<UnificationCase> cases;
  // Great Britain's and Russia's boxes start grey: their "to ticked" case is a click on grey.
  for (Country c : kCountries)
    for (Change change : changesOf(c, {Country::Estonia, Country::Lithuania, Country::Usa,
                                       Country::GreatBritain, Country::Poland}))
      for (Result result : {Result::BelowThreshold, Result::Granted, Result::Refused})
        for (bool unionTicked : {true, false}) cases.push_back({c, change, result, unionTicked});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Treaty, UnificationOutcome, ::testing::ValuesIn(unificationCases()),
                         [](const auto& info) {
                           return std::string(latinName(info.param.country)) + "_" +
                                  changeName(info.param.change) + "_" +
                                  resultName(info.param.result) +
                                  (info.param.unionTicked ? "_WithUnion" : "_WithoutUnion");
                         });

// --- Friendship box ---

struct FriendshipCase {
  Country country;
  Change change;  // ToTicked or ToUntickedFromOutside: a granted friendship box is disabled
  bool granted;
};

class FriendshipOutcome : public DiplomacyTest,
                          public ::testing::WithParamInterface<FriendshipCase> {};

TEST_P(FriendshipOutcome, FollowsTheTable) {
  const FriendshipCase& p = GetParam();
  const Country c = p.country;
  // Dereferenced without a check: friendshipCases lists only the six countries that have a
  // friendship rule.
  const FriendshipRule& terms = *rulesOf(c).friendship;
  // At the threshold the friendship is granted; one below, it is refused. For Belarus this is 55
  // or 54.
  const long long attitude = p.granted ? terms.threshold : terms.threshold - 1;

  if (p.change == Change::ToTicked) {
    box(c, Rung::Friendship) = {BoxValue::Unticked, true};  // the USA's only after the UN
    country(c).attitude = attitude;
    visit(c, 2);
  } else {
    // From outside, the box is cleared from the state of a granted friendship: ticked and
    // disabled.
    box(c, Rung::Friendship) = {BoxValue::Ticked, false};
    country(c).attitude = attitude;
  }

  Game expected = game;
  CountryState& s = expected.country(c);
  if (p.granted) {
    expected.box(c, Rung::Friendship) = {BoxValue::Ticked, false};
    // Example: Poland by a change from outside runs twice, for 30 points and 30 attitude.
    expected.state.points += grantRuns(p.change) * terms.points;
    s.attitude += grantRuns(p.change) * terms.gain;
    expected.state.newsLine += repeated(" Да здравствует республика!", grantRuns(p.change));
    s.reply = Reply::FriendshipGranted;
  } else {
    // A refusal reopens the box and changes neither the score nor the opposition.
    expected.box(c, Rung::Friendship) = {BoxValue::Unticked, true};
    s.reply = Reply::FriendshipRefused;
  }

  if (p.change == Change::ToUntickedFromOutside)
    setTreatyBox(game, c, Rung::Friendship, BoxValue::Unticked);
  else
    ASSERT_TRUE(click(c, Rung::Friendship));
  expectGame(expected);
}

// Six countries × two changes × grant or refusal gives 24 cases.
std::vector<FriendshipCase> friendshipCases() {
  std::vector<FriendshipCase> cases;
  for (Country c : {Country::Belarus, Country::Usa, Country::GreatBritain, Country::Russia,
                    Country::Ukraine, Country::Poland})
    for (Change change : {Change::ToTicked, Change::ToUntickedFromOutside})
      for (bool granted : {true, false}) cases.push_back({c, change, granted});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Treaty, FriendshipOutcome, ::testing::ValuesIn(friendshipCases()),
                         [](const auto& info) {
                           return std::string(latinName(info.param.country)) + "_" +
                                  changeName(info.param.change) +
                                  (info.param.granted ? "_Granted" : "_Refused");
                         });

// ---------------------------------------------------------------------------------------------
// Edge cases, played through the windows.

TEST_F(DiplomacyTest, NewGameFriendships) {
  // All four start below their friendship thresholds: Belarus 50 < 55, Britain 59 < 60, Russia 40
  // < 60, Ukraine 47 < 57. A refusal costs nothing but the reply.
  for (Country c : {Country::Belarus, Country::GreatBritain, Country::Russia, Country::Ukraine}) {
    SCOPED_TRACE(latinName(c));
    visit(c, 1);
    Game expected = game;
    expected.country(c).reply = Reply::FriendshipRefused;
    ASSERT_TRUE(click(c, Rung::Friendship));
    expectGame(expected);
    leave(c);
  }

  // Poland starts at 71, above its 57, so a new game's first request succeeds: 200 + 15 points and
  // 71 + 15 attitude.
  visit(Country::Poland, 1);
  ASSERT_TRUE(click(Country::Poland, Rung::Friendship));
  EXPECT_EQ(game.state.points, 215);
  EXPECT_EQ(country(Country::Poland).attitude, 86);
  EXPECT_EQ(country(Country::Poland).reply, Reply::FriendshipGranted);
  // The news line starts as kOpeningSummary, and each granting run appends its message.
  EXPECT_EQ(game.state.newsLine, std::string(kOpeningSummary) + " Да здравствует республика!");
  EXPECT_EQ(box(Country::Poland, Rung::Friendship), (TreatyBox{BoxValue::Ticked, false}));
  // A new game's opposition is −2, and a friendship grant leaves it there.
  EXPECT_EQ(game.state.opposition, -2);
  // A granted friendship is closed for good.
  EXPECT_FALSE(click(Country::Poland, Rung::Friendship));
}

// Attitude 80 with mood 3: every click ticks the box, the rule refuses and clears it, and the
// clear refuses again. Opposition drops by 2 per click, from −2 to −4, −6 and −8.
TEST_F(DiplomacyTest, EveryRefusedUnionCostsTwoMore) {
  country(Country::Estonia).attitude = 80;
  visit(Country::Estonia, 3);
  for (long long opposition : {-4, -6, -8}) {
    ASSERT_TRUE(click(Country::Estonia, Rung::Union));
    EXPECT_EQ(game.state.opposition, opposition);
    EXPECT_EQ(box(Country::Estonia, Rung::Union), (TreatyBox{BoxValue::Unticked, true}));
  }
  // Refusals never touch the score, which stays at a new game's 200.
  EXPECT_EQ(game.state.points, 200);
}

// Mood 1 grants: 200 + 25 gives 225, and opposition −2 + 2 gives 0.
TEST_F(DiplomacyTest, AUnionGrantedAndClickedAgainAtALaterVisit) {
  country(Country::Estonia).attitude = 80;
  visit(Country::Estonia, 1);
  ASSERT_TRUE(click(Country::Estonia, Rung::Union));
  EXPECT_EQ(game.state.points, 225);
  EXPECT_EQ(game.state.opposition, 0);
  EXPECT_EQ(box(Country::Estonia, Rung::Union), (TreatyBox{BoxValue::Ticked, false}));
  leave(Country::Estonia);

  visit(Country::Estonia, 1);
  // The second visit at 80 enables the granted box again without unticking it.
  EXPECT_EQ(box(Country::Estonia, Rung::Union), (TreatyBox{BoxValue::Ticked, true}));
  // Unticking grants, re-ticks and grants again: +50 points to 275, +4 opposition to 4, and three
  // union messages in all.
  ASSERT_TRUE(click(Country::Estonia, Rung::Union));
  EXPECT_EQ(game.state.points, 275);
  EXPECT_EQ(game.state.opposition, 4);
  EXPECT_EQ(game.state.newsLine, std::string(kOpeningSummary) +
                                     repeated(" Латвия заключила союз с Эстонией!", 3));
  leave(Country::Estonia);

  // With mood 2 the unticked box is refused once and stays clear: opposition goes from 4 to 3.
  visit(Country::Estonia, 2);
  ASSERT_TRUE(click(Country::Estonia, Rung::Union));
  EXPECT_EQ(game.state.opposition, 3);
  EXPECT_EQ(box(Country::Estonia, Rung::Union), (TreatyBox{BoxValue::Unticked, true}));
}

TEST_F(DiplomacyTest, EstoniaUnifiedAfterTheUnion) {
  country(Country::Estonia).attitude = 100;
  // At 100 both boxes open, and mood 1 grants the union: 225 points and 0 opposition.
  visit(Country::Estonia, 1);
  ASSERT_TRUE(click(Country::Estonia, Rung::Union));
  leave(Country::Estonia);
  ASSERT_EQ(game.state.points, 225);
  ASSERT_EQ(game.state.opposition, 0);

  // Mood 2 grants unification: +30 points to 255 and +2 opposition to 2. The union box is locked,
  // while the unification box stays enabled.
  visit(Country::Estonia, 2);
  ASSERT_TRUE(click(Country::Estonia, Rung::Unification));
  EXPECT_EQ(country(Country::Estonia).reply, Reply::UnificationGranted);
  EXPECT_EQ(game.state.points, 255);
  EXPECT_EQ(game.state.opposition, 2);
  EXPECT_EQ(box(Country::Estonia, Rung::Union), (TreatyBox{BoxValue::Ticked, false}));
  EXPECT_EQ(box(Country::Estonia, Rung::Unification), (TreatyBox{BoxValue::Ticked, true}));
  EXPECT_FALSE(game.flagEnabled[index(Country::Estonia)]);
  EXPECT_EQ(game.state.newsLine, std::string(kOpeningSummary) +
                                     " Латвия заключила союз с Эстонией!" +
                                     " Эстония присоединилась к Латвии!");

  // Once the window is left the country can never be visited again; the others can.
  leave(Country::Estonia);
  ASSERT_TRUE(openDiplomacy(game));
  EXPECT_FALSE(visitCountry(game, Country::Estonia));
  for (Country c : kCountries) EXPECT_EQ(game.flagEnabled[index(c)], c != Country::Estonia);
}

TEST_F(DiplomacyTest, EstoniaUnifiedWithoutTheUnion) {
  // Without the union, ticking unification runs the union rule as well. The points gain only the
  // 30 of the unification, to 230.
  country(Country::Estonia).attitude = 100;
  visit(Country::Estonia, 2);
  ASSERT_TRUE(click(Country::Estonia, Rung::Unification));
  EXPECT_EQ(game.state.points, 230);
  EXPECT_EQ(game.state.newsLine,
            std::string(kOpeningSummary) + " Эстония присоединилась к Латвии!");
  EXPECT_EQ(country(Country::Estonia).reply, Reply::UnionRefused);
  EXPECT_EQ(box(Country::Estonia, Rung::Union), (TreatyBox{BoxValue::Unticked, false}));
  EXPECT_EQ(box(Country::Estonia, Rung::Unification), (TreatyBox{BoxValue::Ticked, true}));
  // Back at the start's −2: the grant's +2 is cancelled by the two union refusals.
  EXPECT_EQ(game.state.opposition, -2);
  EXPECT_FALSE(game.flagEnabled[index(Country::Estonia)]);
}

class RepeatedUnification : public DiplomacyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RepeatedUnification, AClickAfterTheGrantInTheSameVisitGrantsTwiceMore) {
  const bool withUnion = GetParam();
  if (withUnion) box(Country::Estonia, Rung::Union) = {BoxValue::Ticked, false};
  country(Country::Estonia).attitude = 100;
  visit(Country::Estonia, 2);
  ASSERT_TRUE(click(Country::Estonia, Rung::Unification));
  const long long points = game.state.points;
  const long long opposition = game.state.opposition;
  const std::string news = game.state.newsLine;

  // The box stays enabled after the grant, so the player can untick it.
  ASSERT_TRUE(click(Country::Estonia, Rung::Unification));
  // Unticking is granted and re-ticks, so the rule runs twice: 2 × 30 = 60 points and two
  // messages. Opposition rises by 4 with the union and by 0 without it.
  EXPECT_EQ(game.state.points, points + 60);
  EXPECT_EQ(game.state.newsLine, news + repeated(" Эстония присоединилась к Латвии!", 2));
  EXPECT_EQ(game.state.opposition, opposition + (withUnion ? 4 : 0));
  EXPECT_EQ(box(Country::Estonia, Rung::Unification), (TreatyBox{BoxValue::Ticked, true}));
  EXPECT_EQ(box(Country::Estonia, Rung::Union).value,
            withUnion ? BoxValue::Ticked : BoxValue::Unticked);
}

INSTANTIATE_TEST_SUITE_P(Treaty, RepeatedUnification, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "WithUnion" : "WithoutUnion");
                         });

TEST_F(DiplomacyTest, TheBlocsLockEachOtherOnlyUntilTheNextVisit) {
  country(Country::Usa).attitude = 100;
  country(Country::Russia).attitude = 100;
  // With mood 3 nothing is granted; the visit only opens NATO at 100, so that Russia's grant has
  // an enabled box to lock.
  visit(Country::Usa, 3);
  ASSERT_TRUE(box(Country::Usa, Rung::Union).enabled);
  leave(Country::Usa);

  visit(Country::Russia, 1);
  // Russia's union adds 39 points to a new game's 200.
  ASSERT_TRUE(click(Country::Russia, Rung::Union));
  EXPECT_EQ(country(Country::Russia).reply, Reply::UnionGranted);
  EXPECT_EQ(game.state.points, 239);
  EXPECT_FALSE(box(Country::Usa, Rung::Union).enabled);
  leave(Country::Russia);

  // The next visit to the USA opens NATO again, and NATO then locks the CIS box.
  visit(Country::Usa, 1);
  EXPECT_TRUE(box(Country::Usa, Rung::Union).enabled);
  ASSERT_TRUE(click(Country::Usa, Rung::Union));
  EXPECT_EQ(box(Country::Usa, Rung::Union), (TreatyBox{BoxValue::Ticked, false}));
  EXPECT_EQ(box(Country::Russia, Rung::Union), (TreatyBox{BoxValue::Ticked, false}));
  // 239 + 30 gives 269, and opposition −2 + 2 + 2 gives 2. The CIS treaty stays in force but is
  // now disabled.
  EXPECT_EQ(game.state.points, 269);
  EXPECT_EQ(game.state.opposition, 2);
  EXPECT_EQ(game.state.newsLine,
            std::string(kOpeningSummary) + " Латвия вступила в СНГ!" + " Латвия вступила в НАТО!");
}

TEST_F(DiplomacyTest, ABlockedBoxWithAttitudeBelowTheThresholdStaysBlocked) {
  country(Country::Usa).attitude = 100;
  visit(Country::Usa, 3);
  leave(Country::Usa);
  country(Country::Russia).attitude = 100;
  visit(Country::Russia, 1);
  ASSERT_TRUE(click(Country::Russia, Rung::Union));
  leave(Country::Russia);
  country(Country::Usa).attitude = 70;  // as the UN summons leaves it
  visit(Country::Usa, 1);
  // At 70 the USA is below its 100, so this visit cannot undo Russia's lock.
  EXPECT_FALSE(box(Country::Usa, Rung::Union).enabled);
}

TEST_F(DiplomacyTest, AGreyBoxClickedTurnsTickedAndAsksForUnification) {
  country(Country::GreatBritain).attitude = 100;
  visit(Country::GreatBritain, 3);
  ASSERT_EQ(box(Country::GreatBritain, Rung::Unification), (TreatyBox{BoxValue::Grey, true}));
  // With mood 3 the request is refused twice, as for an unticked box.
  ASSERT_TRUE(click(Country::GreatBritain, Rung::Unification));
  EXPECT_EQ(box(Country::GreatBritain, Rung::Unification),
            (TreatyBox{BoxValue::Unticked, true}));
  EXPECT_EQ(country(Country::GreatBritain).reply, Reply::UnificationRefused);
  EXPECT_EQ(game.state.opposition, -4);
}

// ---------------------------------------------------------------------------------------------
// Boxes set from outside. What the spy event and the UN verdict do to them is in the events' and
// the war's tables; here, what the player can do afterwards.

TEST_F(DiplomacyTest, AfterTheUnOpensTheUsaFriendshipThePlayerCanAskForItAgain) {
  // 57 is one below the USA's friendship threshold of 58.
  country(Country::Usa).attitude = 57;
  game.state.conquests = 3;
  summonToUn(game);
  // Clearing the USA's ticked friendship box runs its rule at 57, which refuses and reopens the
  // box. Only after that are the attitude set to 70 and 20 points taken, leaving 180.
  ASSERT_TRUE(acceptSummons(game));
  EXPECT_EQ(box(Country::Usa, Rung::Friendship), kOpenBox);
  EXPECT_EQ(country(Country::Usa).reply, Reply::FriendshipRefused);
  EXPECT_EQ(country(Country::Usa).attitude, 70);
  EXPECT_EQ(game.state.points, 180);

  visit(Country::Usa, 1);
  // 70 now meets the threshold of 58, so the request grants +10 points to 190 and +10 attitude to
  // 80.
  ASSERT_TRUE(click(Country::Usa, Rung::Friendship));
  EXPECT_EQ(box(Country::Usa, Rung::Friendship), kInForce);
  EXPECT_EQ(country(Country::Usa).attitude, 80);
  EXPECT_EQ(country(Country::Usa).reply, Reply::FriendshipGranted);
  EXPECT_EQ(game.state.points, 190);
}

}  // namespace
}  // namespace test
}  // namespace valdara
