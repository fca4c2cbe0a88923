#pragma once

#include <optional>

#include "core/game.h"

namespace valdara {

// A war button reads "Война" until its neighbour falls; then it is a greyed marker of our land.
inline constexpr const char* kWarCaption = "Война";
inline constexpr const char* kConqueredCaption = "Владения ЛР";

// Everything in which the three wars differ: the war button on the map, the battle window,
// the prize of a conquest and the income of the conquered land. Places and sizes in twips.
struct FrontInfo {
  struct Place {
    int left;
    int top;
  };
  struct Size {
    int width;
    int height;
  };

  Country country;  // whose flag the battle window shows

  // The war button on the main window's map.
  const char* warButton;  // object name
  const char* warToolTip;

  // The battle window.
  Size windowSize;
  const char* enemyName;  // Label3
  const char* enemyFlag;  // object name of the enemy's flag picture
  std::optional<int> enemyFlagIndex;  // its index where the designs made it a control array
  Place latviaLabel;  // Label2, "Латвия"
  Place enemyLabel;  // Label3, the enemy's name
  Place enemyRollLabel;  // Label8, hidden

  // The prize of a conquest.
  const char* conquestMessage;
  long long conquestPoints;
  long long conquestOpposition;

  // What the conquered land pays at every end of turn.
  const char* incomeMessage;
  long long buttonTurnIncome;
  long long menuTurnIncome;
};

const FrontInfo& frontInfo(Front front);

}  // namespace valdara
