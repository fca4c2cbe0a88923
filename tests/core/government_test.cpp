/*
 * Checks the government window and the improvement window opened from it. Picking a form applies
 * its ratings and logo at once, but the government, points and troops change only on accept.
 * Accepting costs 10 points, announces the change, sets troops from the military rating and fixes
 * the choice. Approval above 150 unlocks one improvement, which raises a single rating by one and
 * sets approval to 50. The GovernmentTest helpers walk the windows into a given state. The
 * refused-click table compares a snapshot of everything(...) before and after each refused click.
 */
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "core/game.h"
#include "government/government.h"
#include "turn/turn.h"
#include "test_support.h"

namespace valdara {
namespace {

using Numbers = std::array<long long, 6>;

// pointsPerTurn and the five ratings, in the order the window lists them.
Numbers numbers(const GovernmentProfile& g) {
  return {g.pointsPerTurn,   g.diplomacyRating, g.militaryRating,
          g.happinessRating, g.educationRating, g.wealthRating};
}

// Everything a government or improvement rule could touch, to show that a refused click
// touched none of it.
auto everything(const Game& game) {
  // The values go into a tuple so that one EXPECT_EQ can compare the before and after snapshots
  // through tuple equality. Every element must therefore be equality comparable.
  const GameState& s = game.state;
  const GovernmentProfile& g = game.government;
  const ImprovementState& i = game.improvement;
  return std::make_tuple(
      s.points, s.approval, s.troops, s.government, s.newsLine, s.logo, g.selectedGovernment,
      numbers(g), g.formButtonsEnabled, g.acceptButton, g.improveEnabled, i.improvementChoice,
      i.markedOption, i.optionsEnabled, i.okEnabled, game.window(Window::Main).shown,
      game.window(Window::Main).enabled, game.window(Window::Government).shown,
      game.window(Window::Government).enabled, game.window(Window::Improvement).shown,
      game.window(Window::Improvement).enabled);
}

// The new game's row, which accepting without a pick also keeps. It brings no points per turn.
const Numbers kRepublic = {0, 2, 2, 3, 2, 3};
// The same row as the Communism case in GovernmentPickTest. The accept tests reuse it.
const Numbers kCommunism = {4, 3, 5, 2, 3, 2};

class GovernmentTest : public test::GameTest {
 protected:
  // The approval test reads approval at the moment the window opens.
  void openWithApproval(long long approval) {
    // Approval is set before the window opens, because the unlock test reads it only at that
    // moment.
    game.state.approval = approval;
    // A failed ASSERT here returns only from this helper. The calling test goes on and reports its
    // own failures too.
    ASSERT_TRUE(openGovernment(game));
  }

  // Up to the improvement window, with nothing chosen in it yet.
  void openImprovementWindow(long long approval = 151) {
    openWithApproval(approval);
    ASSERT_TRUE(openImprovement(game));
  }

  // A turn with no event whose anarchy die shows 1.
  void anarchyStrikes() {
    // Face 5 is one of the event die's quiet faces, so only the anarchy die matters in this turn.
    dice.push(10, 5);
    dice.push(20, 1);
    ASSERT_TRUE(endTurn(game, TurnKind::Button));
  }

  void expectBackOnMain() {
    EXPECT_FALSE(game.window(Window::Government).shown);
    EXPECT_TRUE(game.window(Window::Main).enabled);
  }
};

using ImprovementTest = GovernmentTest;

// --- Picking a form -------------------------------------------------------------------------

struct PickCase {
  Form form;
  Government government;
  Numbers numbers;
};

class GovernmentPickTest : public GovernmentTest, public ::testing::WithParamInterface<PickCase> {};

// A pick changes the selected government, the ratings and the logo. The running government stays
// Republic, points stay 200 and troops stay 2 until accept.
TEST_P(GovernmentPickTest, PutsTheRowIntoForceAndNothingOnTheMainWindowButTheLogo) {
  const PickCase& c = GetParam();
  openWithApproval(100);
  ASSERT_TRUE(pickGovernment(game, c.form));
  EXPECT_EQ(game.government.selectedGovernment, c.government);
  EXPECT_EQ(numbers(game.government), c.numbers);
  EXPECT_EQ(game.state.logo, c.form);
  EXPECT_EQ(game.state.government, Government::Republic);
  EXPECT_EQ(game.state.points, 200);
  EXPECT_EQ(game.state.troops, 2);
  EXPECT_TRUE(game.government.formButtonsEnabled);
  EXPECT_TRUE(game.window(Window::Government).shown);
}

// Republic is not listed because it is what the window starts with.
INSTANTIATE_TEST_SUITE_P(
    GovernmentAllForms, GovernmentPickTest,
    ::testing::Values(PickCase{Form::Communism, Government::Communism, {4, 3, 5, 2, 3, 2}},
                      PickCase{Form::NeoNazism, Government::NeoNazism, {4, 4, 4, 2, 1, 4}},
                      PickCase{Form::Monarchy, Government::Monarchy, {3, 1, 3, 5, 2, 4}},
                      PickCase{Form::Democracy, Government::Democracy, {0, 5, 1, 2, 5, 5}}));

// --- Accepting ------------------------------------------------------------------------------

TEST_F(GovernmentTest, LastPickWinsAndAcceptFixesItForTenPoints) {
  // Only the second pick counts. Points go 200 - 10 = 190, troops become Communism's military
  // rating 5, and improve is locked even though approval 200 had unlocked it.
  openWithApproval(200);
  ASSERT_TRUE(pickGovernment(game, Form::Democracy));
  ASSERT_TRUE(pickGovernment(game, Form::Communism));
  ASSERT_TRUE(acceptGovernment(game));
  expectBackOnMain();
  EXPECT_EQ(numbers(game.government), kCommunism);
  EXPECT_EQ(game.state.logo, Form::Communism);
  EXPECT_EQ(game.state.government, Government::Communism);
  EXPECT_EQ(game.state.points, 190);
  EXPECT_EQ(game.state.newsLine, "Смена правительства на:Коммунизм.");
  EXPECT_EQ(game.state.troops, 5);
  EXPECT_FALSE(game.government.formButtonsEnabled);
  EXPECT_FALSE(game.government.improveEnabled);
  EXPECT_EQ(game.government.acceptButton, AcceptButton::ChoiceFixed);
}

// The second accept finds the choice already fixed. It charges nothing (points stay 190), but it
// rewrites the news and puts troops back from 1 to the military rating 5.
TEST_F(GovernmentTest, CloseButtonRepeatsTheAnnouncementAndTroopsButCostsNothing) {
  openWithApproval(100);
  ASSERT_TRUE(pickGovernment(game, Form::Communism));
  ASSERT_TRUE(acceptGovernment(game));
  game.state.newsLine = "*Наша дипломатия оставляет желать лучшего";
  game.state.troops = 1;  // what a conquest leaves behind
  openWithApproval(100);
  ASSERT_TRUE(acceptGovernment(game));
  expectBackOnMain();
  EXPECT_EQ(game.state.points, 190);
  EXPECT_EQ(game.state.newsLine, "Смена правительства на:Коммунизм.");
  EXPECT_EQ(game.state.troops, 5);
  EXPECT_EQ(game.government.acceptButton, AcceptButton::ChoiceFixed);
}

// Accepting with no pick still charges 10 and announces Republic. Troops follow its military
// rating 2, and the logo stays empty.
TEST_F(GovernmentTest, AcceptWithoutPickingFixesTheRepublic) {
  openWithApproval(100);
  ASSERT_TRUE(acceptGovernment(game));
  EXPECT_EQ(game.state.government, Government::Republic);
  EXPECT_EQ(numbers(game.government), kRepublic);
  EXPECT_EQ(game.state.points, 190);
  EXPECT_EQ(game.state.newsLine, "Смена правительства на:Республика.");
  EXPECT_EQ(game.state.troops, 2);
  EXPECT_EQ(game.state.logo, std::nullopt);
  EXPECT_FALSE(game.government.formButtonsEnabled);
  EXPECT_EQ(game.government.acceptButton, AcceptButton::ChoiceFixed);
}

// Points go 190, then -7 for the Communist turn and -5 for anarchy to 178, then -10 for accepting
// anarchy to 168. The logo keeps the last picked form.
TEST_F(GovernmentTest, AnarchyReopensTheChoiceAndAcceptingItCostsTenAgain) {
  openWithApproval(100);
  ASSERT_TRUE(pickGovernment(game, Form::Communism));
  ASSERT_TRUE(acceptGovernment(game));
  ASSERT_EQ(game.state.points, 190);
  anarchyStrikes();  // Communism's turn takes 7, anarchy 5
  ASSERT_EQ(game.state.points, 178);
  openWithApproval(100);
  ASSERT_TRUE(acceptGovernment(game));
  EXPECT_EQ(game.state.government, Government::Anarchy);
  EXPECT_EQ(numbers(game.government), (Numbers{1, 0, 0, 5, 1, 1}));
  EXPECT_EQ(game.state.points, 168);
  EXPECT_EQ(game.state.newsLine, "Смена правительства на:Анархия.");
  EXPECT_EQ(game.state.troops, 0);
  EXPECT_EQ(game.state.logo, Form::Communism);
  EXPECT_FALSE(game.government.formButtonsEnabled);
  EXPECT_EQ(game.government.acceptButton, AcceptButton::ChoiceFixed);
}

// The anarchy row comes from the turn, so the window opens reopened: form buttons are on and
// accept shows ChoiceReopened.
TEST_F(GovernmentTest, AfterAnarchyAPickReplacesTheAnarchyRow) {
  anarchyStrikes();
  openWithApproval(100);
  EXPECT_TRUE(game.government.formButtonsEnabled);
  EXPECT_EQ(game.government.acceptButton, AcceptButton::ChoiceReopened);
  ASSERT_TRUE(pickGovernment(game, Form::Monarchy));
  ASSERT_TRUE(acceptGovernment(game));
  EXPECT_EQ(game.state.government, Government::Monarchy);
  EXPECT_EQ(game.state.points, 175);  // 200, the turn 10, anarchy 5, the change 10
  EXPECT_EQ(numbers(game.government), (Numbers{3, 1, 3, 5, 2, 4}));
  // Troops become Monarchy's military rating 3.
  EXPECT_EQ(game.state.troops, 3);
}

// --- Closing through the menu (F3) ----------------------------------------------------------

TEST_F(GovernmentTest, CloseLeavesThePickInForceButUnannouncedAndOpen) {
  // Closing keeps the picked ratings and logo in force. It leaves the government, points, troops
  // and news as they were, and the next opening still offers the first choice.
  openWithApproval(100);
  ASSERT_TRUE(pickGovernment(game, Form::Monarchy));
  ASSERT_TRUE(closeGovernment(game));
  expectBackOnMain();
  EXPECT_EQ(numbers(game.government), (Numbers{3, 1, 3, 5, 2, 4}));
  EXPECT_EQ(game.state.logo, Form::Monarchy);
  EXPECT_EQ(game.state.government, Government::Republic);
  EXPECT_EQ(game.state.points, 200);
  EXPECT_EQ(game.state.troops, 2);
  EXPECT_EQ(game.state.newsLine, kOpeningSummary);
  openWithApproval(100);
  EXPECT_TRUE(game.government.formButtonsEnabled);
  EXPECT_EQ(game.government.acceptButton, AcceptButton::FirstChoice);
}

// --- The approval test ----------------------------------------------------------------------

struct ApprovalCase {
  long long approval;
  bool unlocks;
};

class GovernmentApprovalTest : public GovernmentTest,
                               public ::testing::WithParamInterface<ApprovalCase> {};

// 150 must stay locked and 151 must unlock, so the test is strictly above 150. The options are
// disabled first so that the opening has to enable them itself.
TEST_P(GovernmentApprovalTest, OnlyAbove150UnlocksTheImprovement) {
  game.improvement.optionsEnabled = false;  // as a confirm leaves them
  openWithApproval(GetParam().approval);
  EXPECT_EQ(game.government.improveEnabled, GetParam().unlocks);
  EXPECT_EQ(game.improvement.optionsEnabled, GetParam().unlocks);
  EXPECT_TRUE(game.window(Window::Government).shown);
  EXPECT_FALSE(game.window(Window::Main).enabled);
}

INSTANTIATE_TEST_SUITE_P(GovernmentAtTheEdge, GovernmentApprovalTest,
                         ::testing::Values(ApprovalCase{150, false}, ApprovalCase{151, true}));

// Once unlocked, improve stays unlocked through a close. Opening again at approval 100 does not
// lock it.
TEST_F(GovernmentTest, UnlockSurvivesACloseEvenWhenApprovalFalls) {
  openWithApproval(151);
  ASSERT_TRUE(closeGovernment(game));
  openWithApproval(100);
  EXPECT_TRUE(game.government.improveEnabled);
  EXPECT_TRUE(openImprovement(game));
}

// Accepting locks improve again. Opening again at 100 keeps it locked, and openImprovement then
// refuses.
TEST_F(GovernmentTest, AcceptLocksTheImprovementAgain) {
  openWithApproval(151);
  ASSERT_TRUE(acceptGovernment(game));
  openWithApproval(100);
  EXPECT_FALSE(game.government.improveEnabled);
  EXPECT_FALSE(openImprovement(game));
}

// --- Improvement ----------------------------------------------------------------------------

struct OptionCase {
  // Codes 1 to 5 raise diplomacy, military, happiness, education and wealth, in that order. The
  // rows show that points per turn is never raised.
  int code;
  Numbers numbers;  // the Republic's, with one rating raised
};

class ImprovementOptionTest : public ImprovementTest,
                              public ::testing::WithParamInterface<OptionCase> {};

TEST_P(ImprovementOptionTest, RaisesItsOwnRatingByOne) {
  // The default approval 151 is the lowest that unlocks the window.
  openImprovementWindow();
  ASSERT_TRUE(chooseImprovement(game, GetParam().code));
  ASSERT_TRUE(confirmImprovement(game));
  EXPECT_EQ(numbers(game.government), GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(ImprovementEachOption, ImprovementOptionTest,
                         ::testing::Values(OptionCase{1, {0, 3, 2, 3, 2, 3}},
                                           OptionCase{2, {0, 2, 3, 3, 2, 3}},
                                           OptionCase{3, {0, 2, 2, 4, 2, 3}},
                                           OptionCase{4, {0, 2, 2, 3, 3, 3}},
                                           OptionCase{5, {0, 2, 2, 3, 2, 4}}));

// Option 1 is marked from the start, but OK stays disabled until a click. Confirming then raises
// diplomacy from 2 to 3.
TEST_F(ImprovementTest, FirstUseNeedsAClickEvenOnTheMarkedOption) {
  openImprovementWindow();
  EXPECT_EQ(game.improvement.markedOption, 1);
  EXPECT_FALSE(game.improvement.okEnabled);
  ASSERT_TRUE(chooseImprovement(game, 1));
  EXPECT_EQ(game.improvement.improvementChoice, 1);
  EXPECT_TRUE(game.improvement.okEnabled);
  ASSERT_TRUE(confirmImprovement(game));
  EXPECT_EQ(game.government.diplomacyRating, 3);
}

// Communism's military rating of 5 goes to 6, so ratings are not capped at 5. Confirming returns
// to an enabled government window over a still disabled main window. Troops stay 2 until the next
// accept makes them 6.
TEST_F(ImprovementTest, RaisesPastFiveAndReachesTroopsOnlyAtTheNextAccept) {
  openWithApproval(200);
  ASSERT_TRUE(pickGovernment(game, Form::Communism));
  ASSERT_TRUE(openImprovement(game));
  EXPECT_FALSE(game.window(Window::Government).enabled);
  EXPECT_FALSE(game.window(Window::Main).enabled);
  ASSERT_TRUE(chooseImprovement(game, 2));
  ASSERT_TRUE(confirmImprovement(game));
  EXPECT_EQ(numbers(game.government), (Numbers{4, 3, 6, 2, 3, 2}));
  EXPECT_EQ(game.state.approval, 50);
  EXPECT_EQ(game.state.troops, 2);
  EXPECT_FALSE(game.window(Window::Improvement).shown);
  EXPECT_TRUE(game.window(Window::Government).shown);
  EXPECT_TRUE(game.window(Window::Government).enabled);
  EXPECT_FALSE(game.window(Window::Main).enabled);
  EXPECT_FALSE(game.government.improveEnabled);
  EXPECT_FALSE(game.improvement.optionsEnabled);
  EXPECT_EQ(game.improvement.improvementChoice, 0);
  ASSERT_TRUE(acceptGovernment(game));
  EXPECT_EQ(game.state.troops, 6);
}

// Approval 400 becomes exactly 50, not 350.
TEST_F(ImprovementTest, ApprovalIsSetTo50NotLoweredBy50) {
  openImprovementWindow(400);
  ASSERT_TRUE(chooseImprovement(game, 3));
  ASSERT_TRUE(confirmImprovement(game));
  EXPECT_EQ(game.state.approval, 50);
}

// The mark follows the last click, and only that option (5, wealth 3 to 4) is raised.
TEST_F(ImprovementTest, OnlyTheLastOptionChosenCounts) {
  openImprovementWindow();
  ASSERT_TRUE(chooseImprovement(game, 1));
  ASSERT_TRUE(chooseImprovement(game, 3));
  ASSERT_TRUE(chooseImprovement(game, 5));
  EXPECT_EQ(game.improvement.markedOption, 5);
  ASSERT_TRUE(confirmImprovement(game));
  EXPECT_EQ(numbers(game.government), (Numbers{0, 2, 2, 3, 2, 4}));
}

// After a first improvement of the troops, the mark stays on option 2 with OK enabled, while the
// choice is 0. The second visit opens at approval 300.
class ImprovementSecondUseTest : public ImprovementTest {
 protected:
  // One improvement of the troops, then approval climbs again and the player comes back.
  void SetUp() override {
    ImprovementTest::SetUp();
    openImprovementWindow();
    ASSERT_TRUE(chooseImprovement(game, 2));
    ASSERT_TRUE(confirmImprovement(game));
    ASSERT_TRUE(closeGovernment(game));
    openImprovementWindow(300);
  }
};

// Military stays at the 3 from the first use. Confirming with no fresh choice raises nothing, yet
// approval is still set to 50 and improve is locked again.
TEST_F(ImprovementSecondUseTest, OkAtOnceRaisesNothingButStillCostsTheApproval) {
  EXPECT_EQ(game.improvement.markedOption, 2);
  EXPECT_EQ(game.improvement.improvementChoice, 0);
  EXPECT_TRUE(game.improvement.okEnabled);
  ASSERT_TRUE(confirmImprovement(game));
  EXPECT_EQ(numbers(game.government), (Numbers{0, 2, 3, 3, 2, 3}));
  EXPECT_EQ(game.state.approval, 50);
  EXPECT_FALSE(game.government.improveEnabled);
  EXPECT_FALSE(game.improvement.optionsEnabled);
}

// Clicking option 2 again sets the choice, so military goes from 3 to 4.
TEST_F(ImprovementSecondUseTest, AnOptionClickedFirstIsRaised) {
  ASSERT_TRUE(chooseImprovement(game, 2));
  ASSERT_TRUE(confirmImprovement(game));
  EXPECT_EQ(numbers(game.government), (Numbers{0, 2, 4, 3, 2, 3}));
}

// --- Controls that cannot be used -----------------------------------------------------------

// Where the player stands when the refused click comes.
enum class Place { Main, Government, GovernmentFixed, Improvement, ImprovementChosen };

struct RefusedCase {
  const char* what;
  Place place;
  // Each click must return false when it is refused. ChangesNothing checks that return value.
  std::function<bool(Session&)> click;
};

// Lets gtest print a row by its name. A std::function has no printer of its own.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class GovernmentRefusedTest : public GovernmentTest,
                              public ::testing::WithParamInterface<RefusedCase> {
 protected:
  // Each case returns at once. An ASSERT that fails here leaves only goTo, and the test then runs
  // from wherever the walk stopped.
  void goTo(Place place) {
    switch (place) {
      case Place::Main:
        return;
      case Place::Government:
        return openWithApproval(200);
      // The choice is accepted and the window reopened at 100. Improve is then locked and the form
      // buttons are off.
      case Place::GovernmentFixed:
        openWithApproval(100);
        ASSERT_TRUE(acceptGovernment(game));
        return openWithApproval(100);
      case Place::Improvement:
        return openImprovementWindow(200);
      // Option 4 is chosen, so OK is live. The refused clicks are the ones on the government
      // window underneath.
      case Place::ImprovementChosen:
        openImprovementWindow(200);
        ASSERT_TRUE(chooseImprovement(game, 4));
        return;
    }
  }
};

// A refused click must return false and leave every field in the everything(...) snapshot
// unchanged.
TEST_P(GovernmentRefusedTest, ChangesNothing) {
  goTo(GetParam().place);
  const auto before = everything(game);
  EXPECT_FALSE(GetParam().click(game));
  EXPECT_EQ(everything(game), before);
}

// These wrappers fit the table's bool(Session&) signature, because pickGovernment and
// chooseImprovement take one more argument.
bool pickMonarchy(Session& game) { return pickGovernment(game, Form::Monarchy); }
bool chooseTroops(Session& game) { return chooseImprovement(game, 2); }
// Codes 0 and 6 lie just outside the range 1 to 5 that chooseImprovement accepts.
bool chooseCodeZero(Session& game) { return chooseImprovement(game, 0); }
bool chooseCodeSix(Session& game) { return chooseImprovement(game, 6); }

// Each row's `what` becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    GovernmentEverywhere, GovernmentRefusedTest,
    ::testing::Values(
        RefusedCase{"PickWhileHidden", Place::Main, pickMonarchy},
        RefusedCase{"AcceptWhileHidden", Place::Main, acceptGovernment},
        RefusedCase{"CloseWhileHidden", Place::Main, closeGovernment},
        RefusedCase{"ImproveWhileHidden", Place::Main, openImprovement},
        RefusedCase{"ChooseWhileHidden", Place::Government, chooseTroops},
        RefusedCase{"ConfirmWhileHidden", Place::Government, confirmImprovement},
        RefusedCase{"OpenWhileOpen", Place::Government, openGovernment},
        RefusedCase{"PickAfterAccept", Place::GovernmentFixed, pickMonarchy},
        RefusedCase{"ImproveAfterAccept", Place::GovernmentFixed, openImprovement},
        RefusedCase{"ConfirmBeforeChoosing", Place::Improvement, confirmImprovement},
        RefusedCase{"ChooseCodeZero", Place::Improvement, chooseCodeZero},
        RefusedCase{"ChooseCodeSix", Place::Improvement, chooseCodeSix},
        RefusedCase{"PickUnderImprovement", Place::ImprovementChosen, pickMonarchy},
        RefusedCase{"AcceptUnderImprovement", Place::ImprovementChosen, acceptGovernment},
        RefusedCase{"CloseUnderImprovement", Place::ImprovementChosen, closeGovernment},
        RefusedCase{"ImproveUnderImprovement", Place::ImprovementChosen, openImprovement},
        RefusedCase{"OpenUnderImprovement", Place::ImprovementChosen, openGovernment}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace valdara
