/*
 * Builds the fixed help window: four sections on choosing a government, troops, diplomacy and
 * points, each a heading over a wrapped yellow text, with black horizontal lines between the
 * sections and an OK button at the foot. All geometry is given in twips through twips(), so each
 * label's box must be tall enough for its wrapped text in the body font. Nothing here reads the
 * game, which is why its sync does nothing. The OK button is the only control, and it hands
 * CloseHelp to the controller rather than hiding the window itself.
 */
#include "ui/helpwindow.h"

#include <QPushButton>

#include "ui/controller.h"
#include "ui/formkit.h"

namespace valdara::ui {

namespace {

// Headings share one centred style at size 13.5; the body style below wraps, so each text is laid
// out within the width of its label box.
const LabelStyle kHeading{.font = {13.5}, .centred = true};
const LabelStyle kText{.foreground = kYellow, .font = kSans975, .wrap = true};

// The four texts are kept apart from the layout so the makeLabel calls stay short; each is one
// paragraph that its label wraps.
const char* const kGovernmentText =
    "Для того, чтобы выбрать правительство, вам следует в меню карты нажать \"Сменить "
    "правительство\". Если вы хотите удерживаться у власти с помощью дипломатии, то вам (лучше "
    "всего) следует выбрать Демократию, а если войной, то Коммунизм или Неонацизм.";
const char* const kTroopsText =
    "Кол-во войск напрямую зависит от военного положения в стране. Так-что, чем оно выше, тем "
    "больше у вас войск! Для того, чтобы направить ваши войска в какуюнибудь страну, вам следует "
    "нажать \"Война\" на карте соответсвующей страны. Помните также, что все бои случайны, т.е. "
    "если у вас больше войск это незначит, что вы выиграете.";
const char* const kDiplomacyText =
    "Для того, чтобы открыть окно Дипломатии необходимо в меню карты найти кнопку "
    "\"Дипломатия\", потом выбрать флаг страны, с которой вы хотите установить переговоры. "
    "Помните, что даже если отношения между гос-ми хватает, чтобы заключить союз, это незначит, "
    "что вы его заключите, поскольку введены случайные события с вероятностью гдето 1 к 2-ум. "
    "Кстати, до тех пор пока отношения будет слишком мало для заключения того или иного вы даже "
    "не сможете предложить стране заключения союза и др.";
const char* const kPointsText =
    "Очки зависят от заключения союзов, случайных событий в игре (так что иногда читайте "
    "сообщения), ваших завоеваний, а также от выбранного вами типа правления(что тоже не мало "
    "важно). Очки одобрения нач. примерно по тому же принципу, и когда их становиться больше "
    "150, можете улучшать правительство. Кстати, если простых очков становиться больше 1000 вы "
    "выигрываете, а если меньше 0, то, соответственно, проигрываете.";

}  // namespace

HelpWindow::HelpWindow(Controller& c)
    : GameWindow(Window::Help, c, Kind::Child, {9015, 8535}, kCrimson, "Помощь") {
  QWidget* w = client();
  makeLabel(w, "Label1", "Помощь(F1)", twips(3480, 240, 1695, 375), kHeading);
  makeLine(w, "Line1", {0, 720}, {9000, 720}, 0x000000);
  makeLabel(w, "Label2", "Выбор правитеьства", twips(2880, 840, 2895, 375), kHeading);
  makeLabel(w, "Label3", kGovernmentText, twips(240, 1320, 8655, 975), kText);
  makeLine(w, "Line2", {120, 2280}, {9120, 2280}, 0x000000);
  makeLabel(w, "Label4", "Войска", twips(3720, 2400, 1095, 495), kHeading);
  makeLabel(w, "Label5", kTroopsText, twips(240, 3000, 8655, 1095), kText);
  makeLine(w, "Line3", {0, 3960}, {9000, 3960}, 0x000000);
  makeLabel(w, "Label6", "Дипломатия", twips(3480, 4080, 1695, 375), kHeading);
  makeLabel(w, "Label7", kDiplomacyText, twips(120, 4560, 8775, 1455), kText);
  makeLine(w, "Line4", {0, 6000}, {9000, 6000}, 0x000000);
  makeLabel(w, "Label8", "Очки", twips(3720, 6120, 855, 375), kHeading);
  makeLabel(w, "Label9", kPointsText, twips(240, 6480, 8415, 1455), kText);
  // The lambda keeps a reference to the controller, so the controller must outlive this window;
  // closing goes through the game's command, not through the window.
  auto* ok = makeButton(w, "Command1", "OK", twips(4200, 7920, 615, 495));
  connect(ok, &QPushButton::clicked, this, [&c] { c.play({Command::CloseHelp}); });
}

}  // namespace valdara::ui
