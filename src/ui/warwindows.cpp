#include "ui/warwindows.h"

#include <QByteArray>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <optional>

#include "diplomacy/countries.h"
#include "ui/accessibility.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/language.h"
#include "war/fronts.h"

namespace valdara::ui {

namespace {

constexpr const char* kBattleHeading = "ВОЙНА";
// Whose armies the enemy's counter shows, in the order of Front.
constexpr const char* kEnemyArmies[kFrontCount] = {"Армий Эстонии:", "Армий Литвы:",
                                                   "Армий Беларуси:"};
const LabelStyle kOnCrimson{.foreground = kYellow, .font = kSans975};

// Where a design made pictures into a control array, the index joins the name:
// "Picture2(1)" is the Estonian flag beside our own "Picture2(2)".
QByteArray controlName(const char* id, std::optional<int> arrayIndex) {
  QByteArray name(id);
  if (arrayIndex) name += '(' + QByteArray::number(*arrayIndex) + ')';
  return name;
}

}  // namespace

BattleWindow::BattleWindow(Controller& c, Front front)
    : GameWindow(battleWindow(front), c, Kind::Child,
                 {frontInfo(front).windowSize.width, frontInfo(front).windowSize.height}, kCrimson,
                 kBattleHeading),
      front_(front) {
  const FrontInfo& info = frontInfo(front);
  setAccessibleName(translated("Война: %1").arg(translated(info.enemyName)));
  QWidget* w = client();
  makeLabel(w, "Label1", kBattleHeading, twips(600, 120, 1215, 375),
            {.foreground = 0x400000, .background = kCrimson, .font = {13.5, false, true}});
  makeLabel(w, "Label2", "Латвия", twips(info.latviaLabel.left, info.latviaLabel.top, 975, 375),
            kOnCrimson);
  makeLabel(w, "Label3", info.enemyName,
            twips(info.enemyLabel.left, info.enemyLabel.top, 1095, 375), kOnCrimson);
  QLabel* flags = makePicture(w, "Picture1", {}, twips(120, 1080, 2175, 855), {}, kWhite);
  makePicture(flags, controlName("Picture2", 2), "flag_latvia", twips(0, 0, 1095, 735))
      ->setAccessibleName(translated("Латвия"));
  // The enemy's flag reaches above the frame, which clips it, as it was designed.
  makeFlag(flags, controlName(info.enemyFlag, info.enemyFlagIndex), info.country,
           twips(1080, -120, 975, 975), countryInfo(info.country).flagToolTip)
      ->setAccessibleName(translated(countryInfo(info.country).name));
  readOnlyWithItsValues(
      makeLabel(w, "Label4", "Армий:", twips(840, 2040, 735, 255), {.foreground = kYellow}));
  ourArmies_ = makeLabel(w, "Label5", {}, twips(360, 2280, 375, 375), kOnCrimson);
  enemyArmies_ = makeLabel(w, "Label6", {}, twips(1800, 2280, 375, 375), kOnCrimson);
  readWithHeading(ourArmies_, "Армий Латвии:");
  readWithHeading(enemyArmies_, kEnemyArmies[index(front)]);
  // The dice of the last exchange are kept but never shown.
  ourRoll_ = makeLabel(w, "Label7", {}, twips(240, 2760, 255, 255), kOnCrimson);
  enemyRoll_ =
      makeLabel(w, "Label8", {}, twips(info.enemyRollLabel.left, info.enemyRollLabel.top, 255, 255),
                kOnCrimson);
  ourRoll_->hide();
  enemyRoll_->hide();
  auto* attack = makeButton(w, "Command1", "В бой!", twips(600, 2640, 1095, 375));
  connect(attack, &QPushButton::clicked, this,
          [&c, front] { c.play({Command::BattleStep, index(front)}); });
  // The only way out of a battle is to fight it: the window opens ready for Space.
  attack->setFocus();
}

void BattleWindow::sync(const Game& game) {
  const BattleState& battle = game.battle(front_);
  setText(ourArmies_, numberText(battle.ourArmies));
  setText(enemyArmies_, numberText(battle.enemyArmies));
  setText(ourRoll_, numberText(battle.ourRoll));
  setText(enemyRoll_, numberText(battle.enemyRoll));
}

namespace {

const char* const kRussiaStatement =
    "Россия: Наша страна незнает что и думать! Я думаю вы все хорошо осведомлены о ситуации в "
    "Прибалтике. Литва, Эстония и что нас больше всего удивило - половина Беларуси оказалось "
    "захвачено Латвийской Республикой. Поскольку Беларусь заключила союз с россией(СНГ) => "
    "военные действия(в следующий раз) будут расчитаны, как объявления войны СНГ. Это всё что "
    "мы хотели сказать.";
const char* const kUsaStatement =
    "США: Ваши действия нельзя назвать оправданнами, поэтому, мы хотели сказать, что "
    "недопустим ещё одной мировой войны и вследствие чего НАТО вынуждено будет атаковать обе "
    "воюещие стороны.";

// The statements are long for their boxes: the dialog font is the largest that holds both.
const LabelStyle kStatement{.background = kCrimson, .font = kDialogFont, .wrap = true};

}  // namespace

UnWindow::UnWindow(Controller& c)
    : GameWindow(Window::Un, c, Kind::Child, {5475, 5475}, kCrimson, "Neo") {
  // The caption is never shown: a listener hears what the window is.
  setAccessibleName(translated("ООН"));
  QWidget* w = client();
  makeLabel(w, "Label1", "ООН", twips(600, 240, 1215, 615), {.background = kCrimson, .font = {24}});
  makePicture(w, "Picture1", "emblem_un", twips(240, 960, 1815, 1575))
      ->setAccessibleName(translated("ООН"));
  makeLabel(w, "Label2", "Активные участники форума:", twips(120, 2640, 1935, 615),
            {.font = kSans975, .wrap = true});
  makeFlag(w, "Picture3", Country::Russia, twips(120, 3240, 975, 975),
              countryInfo(Country::Russia).flagToolTip)
      ->setAccessibleName(translated(countryInfo(Country::Russia).name));
  makeFlag(w, "Picture7", Country::Usa, twips(120, 4320, 975, 975),
              countryInfo(Country::Usa).flagToolTip)
      ->setAccessibleName(translated(countryInfo(Country::Usa).name));
  makeLabel(w, "Label3", kRussiaStatement, twips(2520, 240, 2775, 2655), kStatement);
  makeLabel(w, "Label4", kUsaStatement, twips(2520, 3000, 2775, 1455), kStatement);
  auto* ok = makeButton(w, "Command1", "ОК", twips(2640, 4800, 615, 495), kSans975);
  connect(ok, &QPushButton::clicked, this, [&c] { c.play({Command::AcceptSummons}); });
  ok->setFocus();
}

}  // namespace valdara::ui
