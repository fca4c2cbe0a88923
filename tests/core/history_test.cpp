// The history: one row a turn, what happened in it as data, and the breakdown of the score,
// whose entries add up exactly to the change in points. (The soak checks the sums over every
// turn of its random games.)

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "core/history.h"
#include "diplomacy/diplomacy.h"
#include "government/government.h"
#include "test_support.h"
#include "turn/turn.h"
#include "war/war.h"

namespace valdara {

// This is kept in valdara, beside HistoryEntry, so that gtest finds it by argument-dependent
// lookup. Enums and uint8_t fields are cast to int so they print as numbers rather than as
// characters.
void PrintTo(const HistoryEntry& e, std::ostream* out) {
  *out << "{cause " << static_cast<int>(e.cause) << ", " << e.points << " points, subject "
       << static_cast<int>(e.subject) << ", rung " << static_cast<int>(e.rung) << "}";
}

namespace {

using test::GameTest;
using test::ScriptedDice;

// The braces follow the member order points, cause, subject, rung. Subject and rung are narrowed
// to uint8_t and default to 0 for causes that have none.
HistoryEntry entry(Cause cause, long long points, int subject = 0, int rung = 0) {
  return {points, cause, static_cast<std::uint8_t>(subject), static_cast<std::uint8_t>(rung)};
}
// An entry that the deed before it set off.
HistoryEntry part(HistoryEntry e) {
  // Marks an entry as set off by the deed just before it. deedsOf then folds such an entry into
  // that deed's total.
  e.part = true;
  return e;
}

// The sum every turn of a new game adds: -20, the ratings 2+2+3+2+3, the opposition -2.
const HistoryEntry kBase = entry(Cause::Base, -20);
// -20 + 12 - 2 = -10, the net of a quiet Republic turn, which is why other tests see 190 points
// after one turn.
const HistoryEntry kNewRatings = entry(Cause::Ratings, 12);
const HistoryEntry kNewOpposition = entry(Cause::Opposition, -2);
// A new game warns of diplomacy, the troops and education (ratings of 2).
constexpr std::uint8_t kNewWarnings = kDiplomacyWarning | kMilitaryWarning | kEducationWarning;

struct TurnCase {
  const char* name;
  // What the player did since the last turn, and the dice of the turn (event, then anarchy).
  std::function<void(Session&, ScriptedDice&)> before;
  TurnKind kind;
  // These must appear in this exact order. Deeds done before the turn come first, ahead of kBase.
  std::vector<HistoryEntry> entries;
  Government government;
  // Bit flags, one per rating at 2.
  std::uint8_t warnings;
  // Bit flags for the windows the turn showed (victory, resignation, summons, last year).
  std::uint8_t endings;
};

// Face 5 brings no event and 2 is not the anarchy face 1, so the turn adds only the base entries.
void quiet(ScriptedDice& dice) {
  dice.push(10, 5);
  dice.push(20, 2);
}
void rolls(ScriptedDice& dice, int event, int anarchy) {
  dice.push(10, event);
  dice.push(20, anarchy);
}

class OneTurn : public GameTest, public ::testing::WithParamInterface<TurnCase> {};

// The change is measured from history.startPoints. A case that sets points in `before` must set
// startPoints with them, as Victory does.
TEST_P(OneTurn, RecordsItsFiguresAndEveryCauseInOrder) {
  const TurnCase& c = GetParam();
  c.before(game, dice);
  const long long pointsBefore = game.history.startPoints;
  ASSERT_TRUE(endTurn(game, c.kind));
  ASSERT_EQ(game.history.turns.size(), 1u);
  const TurnRecord& row = game.history.turns[0];
  // entriesOf gives a range, so it is copied into a vector to compare it with EXPECT_EQ and print
  // it.
  EXPECT_EQ(std::vector<HistoryEntry>(entriesOf(game.history, 0).begin(),
                                      entriesOf(game.history, 0).end()),
            c.entries);
  long long expectedChange = 0;
  for (const HistoryEntry& e : c.entries) expectedChange += e.points;
  EXPECT_EQ(game.state.points - pointsBefore, expectedChange) << "the breakdown adds up";
  EXPECT_EQ(pointsChange(game.history, 0), expectedChange);
  // The deeds the player did before the turn must have moved from pending into this row.
  EXPECT_TRUE(pendingEntries(game.history).empty());
  EXPECT_EQ(row.government, c.government);
  EXPECT_EQ(row.warnings, c.warnings);
  EXPECT_EQ(row.endings, c.endings);
  EXPECT_EQ(row.menuTurn, c.kind == TurnKind::Menu);
  const GameState& s = game.state;
  // Every figure in the row must equal the state just after the turn.
  EXPECT_EQ((std::vector<long long>{row.month, row.year, row.points, row.opposition,
                                    row.approval, row.troops, row.stability}),
            (std::vector<long long>{s.month, s.year, s.points, s.opposition, s.approval,
                                    s.troops, s.stability}));
}

// Each row's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    History, OneTurn,
    ::testing::Values(
        TurnCase{"Quiet", [](Game&, ScriptedDice& d) { quiet(d); }, TurnKind::Button,
                 {kBase, kNewRatings, kNewOpposition}, Government::Republic, kNewWarnings, 0},
        TurnCase{"QuietByMenu", [](Game&, ScriptedDice& d) { quiet(d); }, TurnKind::Menu,
                 {kBase, kNewRatings, kNewOpposition}, Government::Republic, kNewWarnings, 0},
        TurnCase{"SpyWithoutTreaties", [](Game&, ScriptedDice& d) { rolls(d, 1, 2); },
                 TurnKind::Button,
                 {kBase, kNewRatings, kNewOpposition, entry(Cause::SpyCaught, -40)},
                 Government::Republic, kNewWarnings, 0},
        TurnCase{"Riots", [](Game&, ScriptedDice& d) { rolls(d, 2, 2); }, TurnKind::Button,
                 {kBase, kNewRatings, kNewOpposition, entry(Cause::Riots, -10)},
                 Government::Republic, kNewWarnings, 0},
        TurnCase{"PraiseFromTheUn", [](Game&, ScriptedDice& d) { rolls(d, 3, 2); },
                 TurnKind::Button,
                 {kBase, kNewRatings, kNewOpposition, entry(Cause::UnPraise, 5)},
                 Government::Republic, kNewWarnings, 0},
        TurnCase{"PurgeAndVisitToBelarus", [](Game&, ScriptedDice& d) { rolls(d, 4, 2); },
                 TurnKind::Button,
                 {kBase, kNewRatings, kNewOpposition, entry(Cause::Purge, 5),
                  entry(Cause::VisitToBelarus, 10)},
                 Government::Republic, kNewWarnings, 0},
        TurnCase{"Anarchy", [](Game&, ScriptedDice& d) { rolls(d, 5, 1); }, TurnKind::Button,
                 {kBase, kNewRatings, kNewOpposition, entry(Cause::Anarchy, -5)},
                 Government::Anarchy, kNewWarnings, 0},
        TurnCase{"IncomesOfTheButtonTurn",
                 [](Session& g, ScriptedDice& d) {
                   // All three fronts count as conquered. A button turn pays Estonia 5, Belarus 10
                   // and Lithuania 7, in that order.
                   g.state.warButtonEnabled = {false, false, false};
                   quiet(d);
                 },
                 TurnKind::Button,
                 {kBase, kNewRatings, kNewOpposition,
                  entry(Cause::Income, 5, index(Front::Estonia)),
                  entry(Cause::Income, 10, index(Front::Belarus)),
                  entry(Cause::Income, 7, index(Front::Lithuania))},
                 Government::Republic, kNewWarnings, 0},
        TurnCase{"IncomesOfTheMenuTurn",
                 [](Session& g, ScriptedDice& d) {
                   // A menu turn pays 7, 15 and 10 for the same lands.
                   g.state.warButtonEnabled = {false, false, false};
                   quiet(d);
                 },
                 TurnKind::Menu,
                 {kBase, kNewRatings, kNewOpposition,
                  entry(Cause::Income, 7, index(Front::Estonia)),
                  entry(Cause::Income, 15, index(Front::Belarus)),
                  entry(Cause::Income, 10, index(Front::Lithuania))},
                 Government::Republic, kNewWarnings, 0},
        // Two won exchanges take Estonia: +100 and +2 opposition, and the land pays at once.
        TurnCase{"ConquestSinceTheLastTurn",
                 [](Session& g, ScriptedDice& d) {
                   // Each battleStep draws two 5-sided rolls. Our 5 against their 1 wins an
                   // exchange. The conquest's +2 opposition meets the turn's -2, which is why the
                   // opposition entry here is 0.
                   openBattle(g, Front::Estonia);
                   for (int i = 0; i < 2; ++i) {
                     d.push(5, 5);
                     d.push(5, 1);
                     battleStep(g, Front::Estonia);
                   }
                   quiet(d);
                 },
                 TurnKind::Button,
                 {entry(Cause::Conquest, 100, index(Front::Estonia)), kBase, kNewRatings,
                  entry(Cause::Opposition, 0), entry(Cause::Income, 5, index(Front::Estonia))},
                 Government::Republic, kNewWarnings, 0},
        // Democracy: ratings 5+1+2+5+5, warnings for the troops and happiness.
        TurnCase{"GovernmentAccepted",
                 [](Session& g, ScriptedDice& d) {
                   // Democracy's ratings sum to 18. The entry's subject is the Government value,
                   // cast to int.
                   openGovernment(g);
                   pickGovernment(g, Form::Democracy);
                   acceptGovernment(g);
                   quiet(d);
                 },
                 TurnKind::Button,
                 {entry(Cause::GovernmentAccepted, -10, static_cast<int>(Government::Democracy)),
                  kBase, entry(Cause::Ratings, 18), kNewOpposition},
                 Government::Democracy, kMilitaryWarning | kHappinessWarning, 0},
        TurnCase{"Improvement",
                 [](Session& g, ScriptedDice& d) {
                   // Approval 151 unlocks the improvement. Option 3 raises happiness from 3 to 4,
                   // so the ratings entry becomes 13.
                   g.state.approval = 151;
                   openGovernment(g);
                   openImprovement(g);
                   chooseImprovement(g, 3);
                   confirmImprovement(g);
                   closeGovernment(g);
                   quiet(d);
                 },
                 TurnKind::Button,
                 {entry(Cause::Improvement, 0, 2), kBase, entry(Cause::Ratings, 13),
                  kNewOpposition},
                 Government::Republic, kNewWarnings, 0},
        // Poland (attitude 71) grants friendship for 15; Belarus (50) refuses.
        TurnCase{"TreatiesGrantedAndRefused",
                 [](Session& g, ScriptedDice& d) {
                   // Both visits use mood 3. The entries follow the visiting order: Poland granted
                   // for 15, then Belarus refused for 0.
                   for (Country c : {Country::Poland, Country::Belarus}) {
                     openDiplomacy(g);
                     d.push(3, 3);
                     visitCountry(g, c);
                     clickTreatyBox(g, c, Rung::Friendship);
                     leaveCountry(g, c);
                   }
                   quiet(d);
                 },
                 TurnKind::Button,
                 {entry(Cause::TreatyGranted, 15, index(Country::Poland), index(Rung::Friendship)),
                  entry(Cause::TreatyRefused, 0, index(Country::Belarus), index(Rung::Friendship)),
                  kBase, kNewRatings, kNewOpposition},
                 Government::Republic, kNewWarnings, 0},
        TurnCase{"Victory",
                 [](Session& g, ScriptedDice& d) {
                   // Setting both values keeps the sum check true. 1010 - 10 = 1000 at the end of
                   // the turn, and this row expects victory to show.
                   g.state.points = g.history.startPoints = 1010;
                   quiet(d);
                 },
                 TurnKind::Button, {kBase, kNewRatings, kNewOpposition}, Government::Republic,
                 kNewWarnings, kVictoryShown},
        TurnCase{"ResignationByTheScore",
                 [](Session& g, ScriptedDice& d) {
                   // 5 - 10 = -5 at the end of the turn, and this row expects resignation.
                   g.state.points = g.history.startPoints = 5;
                   quiet(d);
                 },
                 TurnKind::Button, {kBase, kNewRatings, kNewOpposition}, Government::Republic,
                 kNewWarnings, kResignationShown},
        TurnCase{"UnSummonsAndTheLastYear",
                 [](Session& g, ScriptedDice& d) {
                   // A button turn in November 2009 with three conquests shows both the summons
                   // and the last-year window.
                   g.state.conquests = 3;
                   g.state.year = 2009;
                   g.state.month = 11;
                   quiet(d);
                 },
                 TurnKind::Button, {kBase, kNewRatings, kNewOpposition}, Government::Republic,
                 kNewWarnings, kUnSummonsShown | kLastYearShown},
        TurnCase{"NoSummonsNorLastYearByMenu",
                 [](Session& g, ScriptedDice& d) {
                   // The same state on a menu turn shows neither window.
                   g.state.conquests = 3;
                   g.state.year = 2009;
                   g.state.month = 11;
                   quiet(d);
                 },
                 TurnKind::Menu, {kBase, kNewRatings, kNewOpposition}, Government::Republic,
                 kNewWarnings, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One action of the player, or one event, and every entry the history then holds. A rule may
// run inside another, even inside itself; the history shows each deed once, with its total.
struct DeedCase {
  const char* name;
  std::function<void(Session&, ScriptedDice&)> act;
  std::vector<HistoryEntry> entries;
};

void PrintTo(const DeedCase& c, std::ostream* out) { *out << c.name; }

class OneDeed : public GameTest, public ::testing::WithParamInterface<DeedCase> {};

// Visits a country with the mood the die gives and clicks one of its treaty boxes.
void clickAfterVisit(Session& g, ScriptedDice& d, Country country, int mood, Rung rung) {
  openDiplomacy(g);
  d.push(3, mood);
  visitCountry(g, country);
  clickTreatyBox(g, country, rung);
}

// The whole entries list must match, not only the pending ones. The new game starts at 200, so the
// sum must equal points - 200.
TEST_P(OneDeed, IsWrittenOnceWithItsTotal) {
  GetParam().act(game, dice);
  EXPECT_EQ(game.history.entries, GetParam().entries);
  EXPECT_EQ(sumOfPoints(game.history.entries), game.state.points - 200) << "the entries add up";
}

INSTANTIATE_TEST_SUITE_P(
    History, OneDeed,
    ::testing::Values(
        // Belarus (50) refuses friendship; the refusal clears the box and runs its rule again.
        DeedCase{"RefusedFriendship",
                 [](Session& g, ScriptedDice& d) {
                   // Mood 3 with attitude 50 means a refusal. The second run of the rule after the
                   // box is cleared adds no second entry.
                   clickAfterVisit(g, d, Country::Belarus, 3, Rung::Friendship);
                 },
                 {entry(Cause::TreatyRefused, 0, index(Country::Belarus),
                        index(Rung::Friendship))}},
        DeedCase{"RefusedUnion",
                 [](Session& g, ScriptedDice& d) {
                   // Attitude 85 at mood 2 is refused the union.
                   g.country(Country::Estonia).attitude = 85;
                   clickAfterVisit(g, d, Country::Estonia, 2, Rung::Union);
                 },
                 {entry(Cause::TreatyRefused, 0, index(Country::Estonia), index(Rung::Union))}},
        DeedCase{"RefusedUnification",
                 [](Session& g, ScriptedDice& d) {
                   // Even attitude 100 is refused unification at mood 3.
                   g.country(Country::Estonia).attitude = 100;
                   clickAfterVisit(g, d, Country::Estonia, 3, Rung::Unification);
                 },
                 {entry(Cause::TreatyRefused, 0, index(Country::Estonia),
                        index(Rung::Unification))}},
        // Unticking a granted union on a day of mood 1 grants it again, twice over: 2 × 25.
        DeedCase{"UntickingAGrantedUnion",
                 [](Session& g, ScriptedDice& d) {
                   g.country(Country::Estonia).attitude = 85;
                   g.box(Country::Estonia, Rung::Union) = {BoxValue::Ticked, false};
                   clickAfterVisit(g, d, Country::Estonia, 1, Rung::Union);
                 },
                 {entry(Cause::TreatyGranted, 50, index(Country::Estonia), index(Rung::Union))}},
        // "Закрыть" once the choice is fixed gives the cost back as it takes it: nothing.
        DeedCase{"CloseOnAFixedGovernment",
                 [](Session& g, ScriptedDice&) {
                   // Two accepts, the second on a fixed choice, leave one entry whose total is the
                   // first accept's -10.
                   openGovernment(g);
                   pickGovernment(g, Form::Communism);
                   acceptGovernment(g);
                   openGovernment(g);
                   acceptGovernment(g);
                 },
                 {entry(Cause::GovernmentAccepted, -10, static_cast<int>(Government::Communism))}},
        // Clearing Poland's ticked friendship at attitude 70 grants it again, twice over: the
        // spy costs 40 and the friendship brings 2 × 15.
        DeedCase{"SpyCaught",
                 [](Session& g, ScriptedDice& d) {
                   // -40 for the spy and +30 for friendship: the part entry folds into the spy
                   // deed for a total of -10 beyond the turn.
                   g.box(Country::Poland, Rung::Friendship) = {BoxValue::Ticked, false};
                   rolls(d, 1, 2);
                   endTurn(g, TurnKind::Button);
                 },
                 {kBase, kNewRatings, kNewOpposition, entry(Cause::SpyCaught, -40),
                  part(entry(Cause::TreatyGranted, 30, index(Country::Poland),
                             index(Rung::Friendship)))}},
        // The verdict clears the USA's friendship at attitude 74, which grants it twice: 2 × 10.
        DeedCase{"UnVerdict",
                 [](Session& g, ScriptedDice& d) {
                   // The verdict's -20 and the friendship's +20 cancel, so the summoning turn
                   // keeps its net of -10.
                   g.state.conquests = 3;
                   quiet(d);
                   endTurn(g, TurnKind::Button);
                   acceptSummons(g);
                 },
                 {kBase, kNewRatings, kNewOpposition, entry(Cause::UnSummons, -20),
                  part(entry(Cause::TreatyGranted, 20, index(Country::Usa),
                             index(Rung::Friendship)))}}),
    [](const auto& info) { return std::string(info.param.name); });

// The UN's verdict answers the turn that summoned the player: that turn's row takes it, with
// the figures the main window shows once the window is gone.
TEST_F(GameTest, UnVerdictBelongsToTheTurnThatSummoned) {
  // The row ends at 190: -10 for the turn, then the verdict's net 0. Four deeds remain (Base,
  // Ratings, Opposition, UnSummons), because the friendship grant is folded into the last of them.
  game.state.conquests = 3;
  quietTurnDice();
  endTurn(game, TurnKind::Button);
  ASSERT_TRUE(acceptSummons(game));
  EXPECT_TRUE(pendingEntries(game.history).empty());
  EXPECT_EQ(game.history.turns.back().points, 190);
  EXPECT_EQ(pointsChange(game.history, 0), -10);
  EXPECT_EQ(deedsOf(entriesOf(game.history, 0)).size(), 4u);
  EXPECT_EQ(deedsOf(entriesOf(game.history, 0)).back().points(), 0);
}

// A lost battle is written down; it moves no points.
TEST_F(GameTest, LostBattleIsWrittenDown) {
  // Our 1 against their 5 loses each exchange. No turn has ended, so the single BattleLost entry
  // is still pending.
  openBattle(game, Front::Belarus);
  for (int i = 0; i < 2; ++i) {
    dice.push(5, 1);
    dice.push(5, 5);
    battleStep(game, Front::Belarus);
  }
  const auto pending = pendingEntries(game.history);
  EXPECT_EQ(std::vector<HistoryEntry>(pending.begin(), pending.end()),
            std::vector<HistoryEntry>{entry(Cause::BattleLost, 0, index(Front::Belarus))});
}

}  // namespace
}  // namespace valdara
