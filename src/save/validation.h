#pragma once

#include <optional>
#include <string>

#include "core/game.h"

namespace valdara {

// What every game must hold, whatever was clicked before: which windows are up and which
// respond, the war's counts, the values that take only a few forms, values sane enough for the
// rules to compute with, and a way forward for the player. Loading holds a file to it, and the
// soak holds every state of its random games to it.
//
// The first rule the game breaks, as a clause a player can read in the wording's language;
// nothing when it is sound.
std::optional<std::string> validateGame(const Game& game,
                                        const Translator& wording = sourceTexts());

// What a file must hold besides: numbers so far inside validateGame's bounds that no game played
// on from it reaches them. The first number past it, as a clause; nothing when there is room.
std::optional<std::string> roomToPlay(const Game& game, const Translator& wording = sourceTexts());

// Whether some window that is up has a control that works and does not end the program, or
// the button of an ending window that is up: the player is never stuck.
bool hasWayForward(const Game& game);

}  // namespace valdara
