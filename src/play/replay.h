#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "core/session.h"

namespace valdara {

// A game's journal played again from its start, move by move, each with the dice it threw then.
// The session it plays is a game like any other: shown in the windows, it is the game
// happening again.
class Replay {
 public:
  // The journal of the record, from its start; nothing to play if it has no start.
  Replay(const Game& record, const Languages& languages);
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  // Whether every move has been played, or one failed.
  bool done() const { return failed_ || next_ >= record_.journal.entries.size(); }
  // The number of the next move, from 0.
  std::size_t next() const { return next_; }
  std::size_t moves() const { return record_.journal.entries.size(); }
  const Move& nextMove() const { return record_.journal.entries[next_].move; }
  // Plays the next move. False when it does not take, or throws other dice than it threw: the
  // journal is not this game's.
  bool step();
  bool failed() const { return failed_; }
  // Whether the game played back so far is the game the journal was written with.
  bool cameToTheRecord() const { return static_cast<const Game&>(*session_) == record_; }

  const Session& game() const { return *session_; }
  Session& game() { return *session_; }

 private:
  class JournalDice;

  Game record_;
  std::unique_ptr<JournalDice> dice_;
  std::unique_ptr<Session> session_;
  std::size_t next_ = 0;
  bool failed_ = false;
};

}  // namespace valdara
