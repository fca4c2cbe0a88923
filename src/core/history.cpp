/*
 * Keeps the score's history as one flat list of entries, cut into turns by each TurnRecord's
 * entriesEnd. Rules write entries through addPoints or recordHappening as they act, and foldDeed
 * may then merge what one deed wrote. recordTurn closes a turn at the current entry count.
 * recordAnswerToTheTurn later moves that end and refreshes the last turn's figures once the player
 * answers a window the turn brought up. entriesOf, pendingEntries and deedsOf read slices back
 * out.
 */
#include "core/history.h"

#include <algorithm>

#include "core/game.h"

namespace valdara {

namespace {

// A turn's entries start where the turn before ended; turn 0 starts at entry 0, and turn ==
// turns.size() gives the start of the pending entries.
std::size_t firstEntryOf(const History& history, std::size_t turn) {
  return turn == 0 ? 0 : history.turns[turn - 1].entriesEnd;
}

}  // namespace

Subject subjectOf(Cause cause) {
  switch (cause) {
    case Cause::Income:
    case Cause::Conquest:
    case Cause::BattleLost: return Subject::Front;
    case Cause::TreatyGranted:
    case Cause::TreatyRefused: return Subject::Country;
    case Cause::GovernmentAccepted: return Subject::Government;
    case Cause::Improvement: return Subject::Rating;
    default: return Subject::None;
  }
}

// turn must be below turns.size(), since turns[turn] is read.
std::span<const HistoryEntry> entriesOf(const History& history, std::size_t turn) {
  const std::size_t first = firstEntryOf(history, turn);
  return {history.entries.data() + first, history.turns[turn].entriesEnd - first};
}

std::span<const HistoryEntry> pendingEntries(const History& history) {
  const std::size_t first = firstEntryOf(history, history.turns.size());
  return {history.entries.data() + first, history.entries.size() - first};
}

// Turn 0 measures from startPoints, each later turn from the turn before's points.
long long pointsChange(const History& history, std::size_t turn) {
  const long long before = turn == 0 ? history.startPoints : history.turns[turn - 1].points;
  return history.turns[turn].points - before;
}

long long sumOfPoints(std::span<const HistoryEntry> entries) {
  long long sum = 0;
  for (const HistoryEntry& e : entries) sum += e.points;
  return sum;
}

// The entry's points always equal the score's change, so a turn's entries add up to its
// pointsChange.
void addPoints(Game& game, Cause cause, long long points, int subject, int rung) {
  game.state.points += points;
  game.history.entries.push_back(
      {points, cause, static_cast<std::uint8_t>(subject), static_cast<std::uint8_t>(rung)});
}

void recordHappening(Game& game, Cause cause, int subject, int rung) {
  addPoints(game, cause, 0, subject, rung);
}

void foldDeed(Game& game, std::size_t first, std::optional<Cause> headline) {
  std::vector<HistoryEntry>& entries = game.history.entries;
  if (entries.size() <= first) return;
  const auto begin = entries.begin() + static_cast<std::ptrdiff_t>(first);
  auto head = begin;
  if (headline)
    head = std::find_if(begin, entries.end(),
                        [&](const HistoryEntry& e) { return e.cause == *headline; });
  // With headline B over [A+5, B, A+3], B is rotated to the front, giving [B, A+5, A+3]. If no
  // entry has the cause, head is end and nothing moves; with no headline, begin stays in place.
  if (head != entries.end()) std::rotate(begin, head, head + 1);
  // In place: a turn's entries never wait for memory.
  std::size_t kept = first;
  for (std::size_t i = first; i < entries.size(); ++i) {
    HistoryEntry e = entries[i];
    // Only the entries kept so far since first are searched, so entries before first are never
    // merged into.
    const auto same = std::find_if(begin, entries.begin() + static_cast<std::ptrdiff_t>(kept),
                                   [&](const HistoryEntry& k) {
                                     return k.cause == e.cause && k.subject == e.subject &&
                                            k.rung == e.rung;
                                   });
    if (same != entries.begin() + static_cast<std::ptrdiff_t>(kept)) {
      // In the example, A+3 joins A+5 to make A+8, giving [B, A+8 as a part].
      same->points += e.points;
      continue;
    }
    e.part = kept != first;
    entries[kept++] = e;
  }
  // kept never passes i, so entries[kept] is written only after entries[i] has been copied out.
  entries.resize(kept);
}

long long Deed::points() const { return sumOfPoints(entries); }

std::vector<Deed> deedsOf(std::span<const HistoryEntry> entries) {
  std::vector<Deed> deeds;
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t end = i + 1;
    while (end < entries.size() && entries[end].part) ++end;
    deeds.push_back({entries.subspan(i, end - i)});
    i = end;
  }
  return deeds;
}

void recordAnswerToTheTurn(Game& game) {
  History& h = game.history;
  if (h.turns.empty()) return;
  TurnRecord& turn = h.turns.back();
  const GameState& s = game.state;
  // The entries written since the turn closed, such as the answer's, now belong to the last turn.
  turn.entriesEnd = static_cast<std::uint32_t>(h.entries.size());
  turn.points = s.points;
  turn.opposition = s.opposition;
  turn.approval = s.approval;
  turn.troops = s.troops;
  turn.stability = s.stability;
}

void recordTurn(Game& game, TurnKind kind, Government government, std::uint8_t warnings,
                std::uint8_t endings) {
  const GameState& s = game.state;
  // Every pending entry becomes this turn's.
  const auto entriesEnd = static_cast<std::uint32_t>(game.history.entries.size());
  game.history.turns.push_back({.month = s.month,
                                .year = s.year,
                                .points = s.points,
                                .opposition = s.opposition,
                                .approval = s.approval,
                                .troops = s.troops,
                                .stability = s.stability,
                                .entriesEnd = entriesEnd,
                                .menuTurn = kind == TurnKind::Menu,
                                .government = government,
                                .warnings = warnings,
                                .endings = endings});
}

}  // namespace valdara
