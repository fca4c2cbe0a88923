/*
 * Holds the one table of what differs between the three wars, one FrontInfo record per front, and
 * hands out its entries by front. frontInfo turns a Front into an array position through index(),
 * so the rows must stay in the Front enum's order; a swapped row would give a front another
 * front's button, window layout and prize without any error. Callers such as conquer() in war.cpp
 * read the conquest message, points and opposition from the record they get back. Prizes grow
 * along the table: 100, 125 and 150 points, and 2, 3 and 4 opposition. Estonia and Lithuania share
 * the flag name "Picture2" and are told apart by their control-array index; Belarus's flag has no
 * index.
 */
#include "war/fronts.h"

#include <array>

namespace valdara {

namespace {

// Estonia, Lithuania, Belarus: the order of the Front enum and of the battle windows.
constexpr std::array<FrontInfo, kFrontCount> kFrontTable = {{
    {
        .country = Country::Estonia,
        .warButton = "Command6",
        .warToolTip = "Вторжение ваших войск на территорию Эстонии.",
        .windowSize = {2415, 3285},
        .enemyName = "Эстония",
        .enemyFlag = "Picture2",
        .enemyFlagIndex = 1,
        .latviaLabel = {240, 600},
        .enemyLabel = {1200, 600},
        .enemyRollLabel = {1920, 2640},
        .conquestMessage =
            "Dievs Sveti Latviju... Войска Латвийской Республики захватили Эстонию.",
        .conquestPoints = 100,
        .conquestOpposition = 2,
        .incomeMessage = "Эстонские территории приносят нам небольшой доход!",
        .buttonTurnIncome = 5,
        .menuTurnIncome = 7,
    },
    {
        .country = Country::Lithuania,
        .warButton = "Command4",
        .warToolTip = "Вторжение ваших войск на территорию Литвы",
        .windowSize = {2430, 3210},
        .enemyName = "Литва",
        .enemyFlag = "Picture2",
        .enemyFlagIndex = 0,
        .latviaLabel = {240, 720},
        .enemyLabel = {1320, 720},
        .enemyRollLabel = {1920, 2880},
        .conquestMessage =
            "Dievs Sveti Latviju... Войска Латвийской Республики захватили Литву.",
        .conquestPoints = 125,
        .conquestOpposition = 3,
        .incomeMessage = "Литовсие территории приносят нам небольшой доход!",
        .buttonTurnIncome = 7,
        .menuTurnIncome = 10,
    },
    {
        .country = Country::Belarus,
        .warButton = "Command5",
        .warToolTip = "Вторжение ваших войск на территорию Беларуси",
        .windowSize = {2415, 3195},
        .enemyName = "Беларусь",
        .enemyFlag = "Picture9",
        .enemyFlagIndex = std::nullopt,
        .latviaLabel = {240, 720},
        .enemyLabel = {1320, 720},
        .enemyRollLabel = {1920, 2880},
        .conquestMessage =
            "Dievs Sveti Latviju... Войска Латвийской Республики захватили Беларусь.",
        .conquestPoints = 150,
        .conquestOpposition = 4,
        .incomeMessage = "Беларусские территории приносят нам небольшую прибыль!",
        .buttonTurnIncome = 10,
        .menuTurnIncome = 15,
    },
}};

}  // namespace

// The reference points into a constexpr array with static storage, so callers may keep it for the
// whole run of the program.
const FrontInfo& frontInfo(Front front) { return kFrontTable[index(front)]; }

}  // namespace valdara
