#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <utility>

#include "core/session.h"
#include "core/shell.h"

namespace valdara::test {

// Dice that give the rolls a test scripted, in order, and fail the test on any roll it did
// not expect (wrong number of faces, or no roll left) and on any roll left unused when they go:
// a rule that throws one die too few is as wrong as one that throws one too many.
class ScriptedDice final : public Dice {
 public:
  ScriptedDice() = default;
  ScriptedDice(const ScriptedDice&) = delete;
  ScriptedDice& operator=(const ScriptedDice&) = delete;
  ~ScriptedDice() override {
    if (!rolls_.empty()) ADD_FAILURE() << rolls_.size() << " scripted rolls were left unused";
  }
  void push(int faces, int face) { rolls_.push_back({faces, face}); }
  bool empty() const { return rolls_.empty(); }
  int roll(int faces) override {
    if (rolls_.empty()) {
      ADD_FAILURE() << "unexpected roll of a die of " << faces;
      return 1;
    }
    auto [expectedFaces, face] = rolls_.front();
    rolls_.pop_front();
    EXPECT_EQ(faces, expectedFaces) << "a die of the wrong size was rolled";
    return face;
  }

 private:
  std::deque<std::pair<int, int>> rolls_;
};

// Whole games compared apart from their history, for the tests of a rule's values; what the
// history records has tests of its own (history_test.cpp).
inline bool sameValues(const Game& actual, Game expected) {
  expected.history = actual.history;
  return actual == expected;
}

// A new game whose start dialog has been answered: the main window is up and enabled.
class GameTest : public ::testing::Test {
 protected:
  ScriptedDice dice;
  Session game{dice};

  void SetUp() override { ASSERT_TRUE(startGame(game)); }

  // The dice of one turn with no event and no anarchy.
  void quietTurnDice() {
    dice.push(10, 5);
    dice.push(20, 2);
  }
};

}  // namespace valdara::test
