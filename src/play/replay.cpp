/*
 * Replays a record's journal on a fresh session built from its start. JournalDice hands each move
 * exactly the rolls it recorded. startMove must come before each move so the dice know their
 * slice, and step fails when a move does not apply or throws other dice.
 */
#include "play/replay.h"

#include "play/commands.h"

namespace valdara {

// Gives a move's dice as the journal has them, and notes a throw the journal does not have.
class Replay::JournalDice final : public Dice {
 public:
  explicit JournalDice(const Journal& journal) : journal_(journal) {}

  void startMove(std::size_t move) {
    // rollsEnd is a running total, so ends 2 and 5 give move 1 rolls 2 to 4.
    next_ = move == 0 ? 0 : journal_.entries[move - 1].rollsEnd;
    end_ = journal_.entries[move].rollsEnd;
    wrong_ = false;
  }
  // Whether the move threw exactly its dice.
  bool threwItsDice() const { return !wrong_ && next_ == end_; }

  int roll(int faces) override {
    // A throw beyond the slice or with other faces is marked wrong and answered with 1, so step
    // then fails.
    if (next_ >= end_ || next_ >= journal_.rolls.size() || journal_.rolls[next_].faces != faces) {
      wrong_ = true;
      return 1;
    }
    return journal_.rolls[next_++].face;
  }

 private:
  const Journal& journal_;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  bool wrong_ = false;
};

Replay::Replay(const Game& record, const Languages& languages)
    : record_(record), dice_(std::make_unique<JournalDice>(record_.journal)) {
  const Game start = record_.journal.start ? *record_.journal.start : Game();
  // Without a start or a known language, done() is true at once.
  failed_ = !record_.journal.start || !languages.find(start.language);
  session_ = std::make_unique<Session>(start, *dice_, languages);
  // The session journals its own moves afresh from the same start.
  session_->journal = Journal{record_.journal.start, {}, {}};
}

Replay::~Replay() = default;

bool Replay::step() {
  if (done()) return false;
  dice_->startMove(next_);
  const Move& move = record_.journal.entries[next_].move;
  if (!apply(*session_, move) || !dice_->threwItsDice()) {
    failed_ = true;
    return false;
  }
  ++next_;
  return true;
}

}  // namespace valdara
