#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace valdara {

struct Game;
enum class TurnKind;

// The governments a turn can be played under: the Republic of the start, the four forms the
// player can choose and anarchy.
enum class Government : std::uint8_t {
  Republic, Communism, NeoNazism, Monarchy, Democracy, Anarchy
};
inline constexpr int kGovernmentCount = 6;

// Button turns from January 2001 to the first month of 2010, when the date ends the game.
inline constexpr std::size_t kTurnsOfAGame = 99;

// Why something happened to the score, as the rules did it. Every change in points is one
// entry, so the entries of a turn add up exactly to the turn's change in points; a few
// happenings that move no points (a refusal, an improvement, a lost battle) are entries too.
enum class Cause : std::uint8_t {
  // The sum every turn adds: -20, the five ratings, the opposition.
  Base, Ratings, Opposition,
  // The event die and the anarchy die.
  SpyCaught, Riots, UnPraise, Purge, VisitToBelarus, Anarchy,
  Income,              // subject: the front whose conquered land paid
  // What the player did since the last turn (and what it set off).
  GovernmentAccepted,  // subject: the Government accepted
  Improvement,         // subject: the rating raised, 0 (diplomacy) to 4 (wealth)
  TreatyGranted,       // subject: the country; rung: the treaty's rung
  TreatyRefused,       // likewise
  Conquest,            // subject: the front
  BattleLost,          // subject: the front
  UnSummons,
};
inline constexpr int kCauseCount = 17;

// What an entry's subject names, by its cause.
enum class Subject { None, Front, Country, Government, Rating };
Subject subjectOf(Cause cause);

struct HistoryEntry {
  long long points = 0;
  Cause cause = Cause::Base;
  std::uint8_t subject = 0;
  std::uint8_t rung = 0;
  // Set off by the deed of the nearest entry before it that is not a part (see foldDeed).
  bool part = false;

  bool operator==(const HistoryEntry&) const = default;
};

// The warnings of a turn, one bit a rating in the order the turn checks them.
enum WarningBit : std::uint8_t {
  kDiplomacyWarning = 1, kMilitaryWarning = 2, kHappinessWarning = 4, kEducationWarning = 8,
  kWealthWarning = 16
};
// The windows a turn brought up.
enum EndingBit : std::uint8_t {
  kVictoryShown = 1, kResignationShown = 2, kUnSummonsShown = 4, kLastYearShown = 8
};

// One end of turn: the figures the main window showed after it, and what happened.
struct TurnRecord {
  long long month = 0;
  long long year = 0;
  long long points = 0;
  long long opposition = 0;
  long long approval = 0;
  long long troops = 0;
  long long stability = 0;
  // One past this turn's last entry in History::entries; its first is the turn before's end.
  std::uint32_t entriesEnd = 0;
  bool menuTurn = false;
  Government government = Government::Republic;
  std::uint8_t warnings = 0;  // WarningBit
  std::uint8_t endings = 0;   // EndingBit

  bool operator==(const TurnRecord&) const = default;
};

// The game so far, turn by turn. Entries live in one flat list so that a turn costs no
// allocation of its own; those after the last turn's end wait for the next turn.
struct History {
  long long startPoints = 0;  // the score before the first recorded turn; the game sets it
  std::vector<TurnRecord> turns;
  std::vector<HistoryEntry> entries;

  bool operator==(const History&) const = default;
};

// The entries of turn i (those the player's actions and the turn itself added since the turn
// before), and the entries that wait for the next turn.
std::span<const HistoryEntry> entriesOf(const History& history, std::size_t turn);
std::span<const HistoryEntry> pendingEntries(const History& history);

// The change in points of turn i: from the turn before (or the start) to this one.
long long pointsChange(const History& history, std::size_t turn);
long long sumOfPoints(std::span<const HistoryEntry> entries);

// Adds to the score and writes down why; every rule that moves the score goes through here.
void addPoints(Game& game, Cause cause, long long points, int subject = 0, int rung = 0);
// Writes down a happening that moves no points.
void recordHappening(Game& game, Cause cause, int subject = 0, int rung = 0);
// A rule may run inside another, even inside itself, so one deed of the player (or one event)
// can write the same happening twice. The history keeps what the player experienced: the
// entries written since `first` become one deed, its headline (the first entry of cause
// `headline`, or the first entry) and then each other happening once, with the points of all
// its runs, marked as parts.
void foldDeed(Game& game, std::size_t first, std::optional<Cause> headline = std::nullopt);
// The deeds of a list of entries: each headline with the parts that follow it.
struct Deed {
  std::span<const HistoryEntry> entries;  // the headline first
  long long points() const;
};
std::vector<Deed> deedsOf(std::span<const HistoryEntry> entries);
// A window the turn brought up is part of that turn: once the player has answered it, the
// turn's record takes the answer's entries and the figures as they now stand.
void recordAnswerToTheTurn(Game& game);
// Closes the turn: its figures as the game now shows them, and what it brought.
void recordTurn(Game& game, TurnKind kind, Government government, std::uint8_t warnings,
                std::uint8_t endings);

}  // namespace valdara
