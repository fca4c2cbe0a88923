"""Writes a saved game one turn away from an ending, from a game the game itself saved.

    derive_game.py SOURCE victory OUT      the next turn wins
    derive_game.py SOURCE un-then-end OUT  the next turn summons to the UN, the one after resigns

The rules of a turn's points are the game's: the points move first by -20, the five ratings and
the opposition's work, and the endings are checked right then, before any random event. Both
games are set up so that no roll of the dice changes their ending.
"""

import json
import sys

TURN_BASE = -20
VICTORY = 1000


def rating_sum(game):
    g = game["government"]
    return sum(g[k] for k in ("diplomacyRating", "militaryRating", "happinessRating",
                              "educationRating", "wealthRating"))


def points_step(game):
    return TURN_BASE + rating_sum(game) + game["state"]["opposition"]


def victory(game):
    state = game["state"]
    # A strong turn: ten points up, from five short of victory. Approval above 150 opens the
    # improvement on the way.
    state["opposition"] = 10 - TURN_BASE - rating_sum(game)
    state["points"] = VICTORY - 5
    state["approval"] = 200


def un_then_end(game):
    state = game["state"]
    # Every neighbour conquered: the next button turn summons to the UN. The opposition is
    # strong enough that the turn after ends below zero whatever the dice do between (they move
    # the points by -40 to +10 and the opposition's work by -1 to +5; the territories bring 22,
    # the UN takes 20).
    for front in state["warButtonEnabled"]:
        state["warButtonEnabled"][front] = False
    state["conquests"] = 3
    state["opposition"] = -40
    # The first turn ends at exactly zero points, which is not yet a loss.
    state["points"] = -points_step(game)


def main():
    source, kind, out = sys.argv[1:4]
    with open(source, encoding="utf-8") as f:
        game = json.load(f)
    {"victory": victory, "un-then-end": un_then_end}[kind](game)
    history = game.get("history")
    if history is not None:
        # The history of the points adds up turn by turn; the derived game starts its own, from
        # its own points, with no turns or entries yet.
        for key, value in history.items():
            if isinstance(value, list):
                history[key] = []
        history["startPoints"] = game["state"]["points"]
    with open(out, "w", encoding="utf-8") as f:
        json.dump(game, f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
