#pragma once

#include <cstdint>
#include <string>

namespace valdara {

// Everything a player can do to the game, one id a control (several controls may share one: a
// button, its menu item and its key). What each does, where it sits and what it takes is the
// command table's (play/commands.h). Saved games name commands, not numbers, so the order here
// may change; a command that is taken out must still be read from old journals.
enum class Command : std::uint8_t {
  SetName, StartGame, CancelStart,
  EndTurn, OpenGovernment, OpenDiplomacy, OpenHelp, OpenAbout, OpenBattle, ExitGame,
  CloseMainWindow, ChangeLanguage,
  CloseHelp, CloseAbout,
  OpenHistory, CloseHistory,
  PickGovernment, AcceptGovernment, CloseGovernment, OpenImprovement,
  ChooseImprovement, ConfirmImprovement,
  CloseChooser, VisitCountry,
  ClickTreatyBox, LeaveCountry,
  BattleStep, AcceptSummons,
  QuitFromEnding,
};
inline constexpr int kCommandCount = 29;

// One thing a player did, as a value: the command and what it was done to.
struct Move {
  Command command = Command::StartGame;
  // The kind of turn, form, improvement option, country, front or ending window, as the
  // command takes; as a plain number, since a player's click may name one that is not there.
  int arg = 0;
  int rung = 0;      // the box of a treaty click
  std::string text;  // the name typed, or a language's code

  bool operator==(const Move&) const = default;
};

// A die a move threw, and what it showed.
struct Roll {
  std::uint8_t faces = 0;
  std::uint8_t face = 0;

  bool operator==(const Roll&) const = default;
};

// A move the game took, and the end of its dice among the journal's rolls.
struct JournalEntry {
  Move move;
  std::uint32_t rollsEnd = 0;

  bool operator==(const JournalEntry&) const = default;
};

}  // namespace valdara
