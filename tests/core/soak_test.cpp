// Many seeded games of random clicks on every control of every window, shown or hidden, enabled
// or not, with the rules' invariants checked after each click, and every hundredth state saved
// and loaded back. A failure names its seed and the
// clicks that led to it; VALDARA_SOAK_SEED=n plays that one seed again. VALDARA_SOAK_GAMES and
// VALDARA_SOAK_ACTIONS make the run longer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../boosted_start.h"
#include "government/government.h"
#include "play/replay.h"
#include "save/format.h"
#include "save/validation.h"
#include "soak_play.h"

namespace valdara::test {
namespace {

constexpr int kDefaultGames = 1000;
constexpr int kDefaultActions = 1000;
// Clicks tried on a game after it ended, to see that nothing moves any more.
constexpr int kClicksAfterTheEnd = 3;
// How often a game goes through a saved file and back. The sanitized run looks for memory
// faults, which the loader's fuzz test drives harder; there a tenth of the trips is enough.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRoundTripEvery = 1000;
#else
constexpr int kRoundTripEvery = 100;
#endif

// The game's dice, which also note every die thrown, so that a click can be held to its own.
struct WatchedDice final : Dice {
  explicit WatchedDice(std::uint64_t seed) : dice(seed) {}
  int roll(int faces) override {
    thrown.push_back(faces);
    return dice.roll(faces);
  }
  SeededDice dice;
  std::vector<int> thrown;
};

std::optional<long long> fromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  return std::atoll(text);
}

// The first of the rules a check found broken, or nothing.
class Verdict {
 public:
  void need(bool holds, const char* rule) {
    if (!holds && broken_.empty()) broken_ = rule;
  }
  const std::string& broken() const { return broken_; }

 private:
  std::string broken_;
};

bool isEndingWindow(int window) {
  return window == index(Window::Victory) || window == index(Window::Resignation);
}

// JSON is UTF-8, so bytes of a text that are not come back from a saved game as U+FFFD. The
// name box never gives such bytes; the player here does, to try the rules with anything.
std::string asUtf8(const std::string& text) {
  using Json = nlohmann::json;
  return Json::parse(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace))
      .get<std::string>();
}

// What the history must say after every click: what was written stays written, a turn adds
// one row that shows the game as it stands (and takes the answer to the UN's summons it brought),
// and the score is always the last row's points plus what happened since, so every turn's
// entries add up exactly to its change in points.
std::string brokenHistory(const Game& before, const Move& a, bool done, const Game& after) {
  const History& was = before.history;
  const History& is = after.history;
  const bool answered = done && a.command == Command::AcceptSummons && !was.turns.empty();
  const std::size_t kept = was.turns.size() - (answered ? 1 : 0);
  Verdict v;
  v.need(is.entries.size() >= was.entries.size() &&
             std::equal(was.entries.begin(), was.entries.end(), is.entries.begin()) &&
             is.turns.size() >= was.turns.size() &&
             std::equal(was.turns.begin(), was.turns.begin() + kept, is.turns.begin()),
         "the history never forgets or rewrites what it wrote");
  if (answered) {
    const TurnRecord& t = is.turns.back();
    v.need(t.points == after.state.points && pendingEntries(is).empty(),
           "the answer to the summons belongs to the turn that brought it");
  }
  const bool turned = done && a.command == Command::EndTurn;
  v.need(is.turns.size() == was.turns.size() + (turned ? 1 : 0),
         "the history gains a row exactly with each end of turn");
  if (turned && !is.turns.empty()) {
    const TurnRecord& t = is.turns.back();
    const GameState& s = after.state;
    v.need(t.month == s.month && t.year == s.year && t.points == s.points &&
               t.opposition == s.opposition && t.approval == s.approval &&
               t.troops == s.troops && t.stability == s.stability &&
               t.government == s.government &&
               t.menuTurn == (a.arg == static_cast<int>(TurnKind::Menu)),
           "the turn's row shows the figures of the game");
    const std::size_t last = is.turns.size() - 1;
    v.need(sumOfPoints(entriesOf(is, last)) == pointsChange(is, last),
           "the turn's breakdown adds up to its change in points");
  }
  const long long lastPoints = is.turns.empty() ? is.startPoints : is.turns.back().points;
  v.need(lastPoints + sumOfPoints(pendingEntries(is)) == after.state.points,
         "every change in points since the last turn is written down");
  return v.broken();
}

// The game saved and loaded back must be the same game, record by record.
std::string brokenRoundTrip(const Game& game) {
  Game expected = game;
  for (std::string* t : {&expected.playerName, &expected.state.caption, &expected.state.newsLine,
                         &expected.victory.playerName, &expected.resignation.playerName})
    *t = asUtf8(*t);
  for (JournalEntry& e : expected.journal.entries) e.move.text = asUtf8(e.move.text);
  const std::string written = writeGame(game);
  const Loaded loaded = readGame(written);
  if (!loaded.game) return "the saved game is refused: " + loaded.refusal;
  const Game& g = *loaded.game;
  Verdict v;
  v.need(written.size() <= kLargestSaveFile, "the saved game is larger than a file may be");
  v.need(writeGame(g) == written, "the saved game, read back, is written differently");
  v.need(g.playerName == expected.playerName, "the saved game comes back with another name");
  v.need(g.state == expected.state, "the saved game comes back with another main window");
  v.need(g.government == expected.government && g.improvement == expected.improvement,
         "the saved game comes back with another government");
  v.need(g.countries == expected.countries && g.flagEnabled == expected.flagEnabled,
         "the saved game comes back with other countries");
  v.need(g.battles == expected.battles, "the saved game comes back with other battles");
  v.need(g.victory == expected.victory && g.resignation == expected.resignation,
         "the saved game comes back with other endings");
  v.need(g.windows == expected.windows, "the saved game comes back with other windows");
  v.need(g.history == expected.history, "the saved game comes back with another history");
  v.need(g == expected, "the saved game comes back different");
  return v.broken();
}

std::vector<int> diceOf(const Move& a) {
  switch (a.command) {
    case Command::EndTurn: return {10, 20};
    case Command::VisitCountry: return {3};
    case Command::BattleStep: return {5, 5};
    default: return {};
  }
}

// Clicks that only move between windows: everything but the windows stays as it was.
bool onlyMovesWindows(Command command) {
  switch (command) {
    case Command::OpenHelp: case Command::CloseHelp: case Command::OpenAbout: case Command::CloseAbout:
    case Command::OpenHistory: case Command::CloseHistory:
    case Command::OpenDiplomacy: case Command::CloseChooser: case Command::LeaveCountry:
    case Command::CloseGovernment: case Command::OpenImprovement:
      return true;
    default:
      return false;
  }
}

// The journal after a move that took: the one before and the move, with the dice it threw. A name
// typed after a name takes the place of the one before: only the last counts.
bool journalsTheMove(const Journal& before, const Move& move, const Journal& after) {
  if (after.start != before.start || after.rolls.size() < before.rolls.size() ||
      !std::equal(before.rolls.begin(), before.rolls.end(), after.rolls.begin()))
    return false;
  const bool retyped = move.command == Command::SetName && !before.entries.empty() &&
                       before.entries.back().move.command == Command::SetName;
  const std::size_t kept = before.entries.size() - (retyped ? 1 : 0);
  return after.entries.size() == kept + 1 &&
         std::equal(before.entries.begin(), before.entries.begin() + static_cast<long>(kept),
                    after.entries.begin()) &&
         after.entries.back().move == trimmed(move) &&
         after.entries.back().rollsEnd == after.rolls.size();
}

// What must hold of one click: what it may change, and what it must leave alone.
std::string brokenStep(const Game& before, const Move& a, bool done, const Game& after,
                       const std::vector<int>& thrown) {
  Verdict v;
  if (before.quit) v.need(!done, "nothing works once the program has ended");
  if (!done) {
    v.need(after == before, "a control that cannot be used changes nothing");
    v.need(thrown.empty(), "a control that cannot be used throws no die");
    return v.broken();
  }
  v.need(thrown == diceOf(a), "a click throws exactly the dice of its rule");
  v.need(journalsTheMove(before.journal, a, after.journal),
         "the journal takes the move and the dice it threw, and keeps all it had");
  v.need(after.quit == (before.quit || commandInfo(a.command).leaves),
         "the program ends exactly by leaving it");
  if (a.command == Command::QuitFromEnding)
    v.need(isEndingWindow(a.arg) && before.windows[a.arg].shown,
           "only the button of an ending window that is up leaves from an ending");

  if (onlyMovesWindows(a.command)) {
    Game expected = before;
    expected.windows = after.windows;
    expected.journal = after.journal;
    v.need(after == expected, "moving between windows changes no value");
  }
  if (a.command == Command::VisitCountry) {
    const auto c = static_cast<Country>(a.arg);
    Game expected = before;
    expected.windows = after.windows;
    expected.journal = after.journal;
    expected.country(c).mood = after.country(c).mood;
    for (int r = 0; r < kRungCount; ++r) {
      const bool was = before.country(c).boxes[r].enabled;
      v.need(!was || after.country(c).boxes[r].enabled, "a visit never disables a box");
      expected.country(c).boxes[r].enabled = after.country(c).boxes[r].enabled;
    }
    v.need(after == expected, "a visit changes only the windows, the mood and the boxes' locks");
  }
  for (Country c : kCountries) {
    v.need(before.flagEnabled[index(c)] || !after.flagEnabled[index(c)],
           "a disabled flag stays disabled");
    const Window w = countryWindow(c);
    if (!before.window(w).shown && after.window(w).shown)
      v.need(a.command == Command::VisitCountry && a.arg == index(c) && before.flagEnabled[index(c)],
             "a country window opens only by its own flag, while the flag is enabled");
  }
  for (Front f : kFronts)
    v.need(before.state.warButtonEnabled[index(f)] || !after.state.warButtonEnabled[index(f)],
           "a conquered land stays conquered");
  v.need(after.state.conquests >= before.state.conquests, "conquests never go back");
  if (a.command != Command::EndTurn)
    v.need(after.state.month == before.state.month && after.state.year == before.state.year,
           "only the end of a turn moves the calendar");
  return v.broken();
}

// How far the games went, so that a run that never reaches a rare state is noticed.
struct Tally {
  long long actions = 0, refused = 0, afterTheEnd = 0, runs = 0;
  long long turns = 0, victories = 0, turnResignations = 0, battleResignations = 0;
  long long conquests = 0, summons = 0, summonsBehindEnding = 0, verdicts = 0, unions = 0;
  long long unifications = 0, improvements = 0, anarchies = 0, spies = 0;
  long long leftAtStart = 0, exits = 0, closedMain = 0, endedFromEnding = 0;

  void count(const Game& before, const Move& a, bool done, const Game& after) {
    ++actions;
    if (before.quit) ++afterTheEnd;
    if (!done) {
      ++refused;
      return;
    }
    const auto opened = [&](Window w) { return !before.window(w).shown && after.window(w).shown; };
    if (a.command == Command::EndTurn) {
      ++turns;
      anarchies += after.state.anarchyRoll == 1;
      spies += after.state.eventRoll == 1;
    }
    victories += opened(Window::Victory);
    if (opened(Window::Resignation))
      ++(a.command == Command::BattleStep ? battleResignations : turnResignations);
    conquests += after.state.conquests > before.state.conquests && after.state.conquests <= 3;
    if (opened(Window::Un)) {
      ++summons;
      summonsBehindEnding +=
          after.window(Window::Victory).shown || after.window(Window::Resignation).shown;
    }
    verdicts += a.command == Command::AcceptSummons;
    improvements += a.command == Command::ConfirmImprovement;
    for (Country c : kCountries) {
      unifications += before.flagEnabled[index(c)] && !after.flagEnabled[index(c)];
      unions += a.command == Command::ClickTreatyBox &&
                before.box(c, Rung::Union).value != BoxValue::Ticked &&
                after.box(c, Rung::Union).value == BoxValue::Ticked;
    }
    leftAtStart += a.command == Command::CancelStart;
    exits += a.command == Command::ExitGame;
    closedMain += a.command == Command::CloseMainWindow;
    endedFromEnding += a.command == Command::QuitFromEnding;
  }

  void print(std::ostream& out) const {
    out << actions << " clicks in " << runs << " runs of the program (" << refused
        << " refused, " << afterTheEnd << " after the end); " << turns << " turns, " << victories
        << " victories, " << turnResignations << " resignations by the turn and "
        << battleResignations << " by a battle, " << conquests << " conquests, " << summons
        << " UN summons (" << summonsBehindEnding << " behind an ending) and " << verdicts
        << " verdicts, " << unions << " union-level treaties, " << unifications
        << " unifications, " << improvements << " improvements, " << anarchies << " anarchies, "
        << spies << " spies; left " << leftAtStart << " times at the start, " << exits
        << " by the menu, " << closedMain << " by the close box, " << endedFromEnding
        << " from an ending window\n";
  }
};

// The failing game as a saved game with its journal, to be watched with `valdara --replay`; and
// whether playing its journal back comes to the same fault.
std::string keptForReplay(const Game& game, std::uint64_t seed) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("valdara-soak-seed-" + std::to_string(seed) +
                                                kSaveExtension);
  const std::string text = writeGame(game);
  std::ofstream(file) << text;
  const Loaded journal = readJournalOf(text);
  if (!journal.game) return "the failing game was written to " + file.string() +
                            ", but its journal cannot be played back: " + journal.refusal;
  Replay replay(*journal.game, sourceLanguageOnly());
  while (replay.step()) {
  }
  const bool same = replay.cameToTheRecord();
  return "the failing game is in " + file.string() + "; watch it with: valdara --replay " +
         file.string() + (same ? " (its journal, played back, comes to the very game that failed)"
                               : " (its journal, played back, comes to another game)");
}

// One seed: a thousand clicks; when the program ends, a few more clicks on the ended game, then
// the game is started again, as a player would.
std::string playSeed(std::uint64_t seed, int actions, Tally& tally) {
  WatchedDice dice(seed);
  SeededDice choices(~seed);
  Player player(choices);
  std::optional<Session> game;
  std::vector<Move> clicks;
  int afterTheEnd = 0;
  int run = 0;
  for (int step = 0; step < actions; ++step) {
    if (!game || (game->quit && afterTheEnd == kClicksAfterTheEnd)) {
      game.emplace(dice);
      boostStart(*game, choices);
      clicks.clear();
      afterTheEnd = 0;
      ++run;
      ++tally.runs;
    }
    const Move a = game->quit ? player.anything() : player.next(*game);
    clicks.push_back(a);
    const Game before = *game;
    dice.thrown.clear();
    const bool done = apply(*game, a);
    if (before.quit) ++afterTheEnd;
    std::string broken = brokenStep(before, a, done, *game, dice.thrown);
    // Every invariant of a whole game is checked by the same validation that loading uses.
    if (broken.empty()) broken = brokenHistory(before, a, done, *game);
    if (broken.empty()) broken = validateGame(*game).value_or("");
    if (broken.empty() && (step + 1) % kRoundTripEvery == 0 && !game->quit)
      broken = brokenRoundTrip(*game);
    tally.count(before, a, done, *game);
    if (!broken.empty()) {
      std::ostringstream out;
      out << "seed " << seed << ", run " << run << " of the program, click " << step + 1
          << ": " << broken << "\nclicks of this run:";
      for (const Move& c : clicks) out << "\n  " << describe(c);
      out << "\n" << keptForReplay(*game, seed);
      return out.str();
    }
  }
  return {};
}

TEST(Soak, RandomClicksKeepEveryRule) {
  const long long games = fromEnvironment("VALDARA_SOAK_GAMES").value_or(kDefaultGames);
  const int actions =
      static_cast<int>(fromEnvironment("VALDARA_SOAK_ACTIONS").value_or(kDefaultActions));
  const std::optional<long long> only = fromEnvironment("VALDARA_SOAK_SEED");
  Tally tally;
  bool failed = false;
  for (long long seed = only.value_or(1); seed <= (only ? *only : games); ++seed) {
    const std::string failure = playSeed(static_cast<std::uint64_t>(seed), actions, tally);
    if (!failure.empty()) {
      ADD_FAILURE() << failure << "\nplay it again with VALDARA_SOAK_SEED=" << seed;
      failed = true;
      break;
    }
  }
  tally.print(std::cout);
  if (failed || only || games < kDefaultGames) return;
  // The default run must reach every rare state, or its checks of them prove nothing.
  const std::pair<const char*, long long> rareStates[] = {
      {"a victory", tally.victories},
      {"a resignation by the turn", tally.turnResignations},
      {"a resignation by a battle", tally.battleResignations},
      {"a conquest", tally.conquests},
      {"the UN summons", tally.summons},
      {"the UN summons behind an ending window", tally.summonsBehindEnding},
      {"the UN verdict", tally.verdicts},
      {"a union-level treaty", tally.unions},
      {"a unification", tally.unifications},
      {"an improvement", tally.improvements},
      {"anarchy", tally.anarchies},
      {"the spy in Poland", tally.spies},
      {"leaving at the start", tally.leftAtStart},
      {"leaving by the menu", tally.exits},
      {"leaving by the close box", tally.closedMain},
      {"leaving from an ending window", tally.endedFromEnding},
  };
  for (const auto& [state, reached] : rareStates)
    EXPECT_GT(reached, 0) << "the soak no longer reaches " << state;
}

}  // namespace
}  // namespace valdara::test
