// Plays one scripted game offscreen and saves a picture of every window as a player sees it,
// so a change to any window can be looked at without a display.
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

#include "core/endings.h"
#include "play/commands.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/gamewindow.h"
#include "ui/language.h"

namespace {

using namespace valdara;

// Our die always shows its highest face and the enemy's its lowest, so battles are won;
// the mood die asks for 2 and the turn brings no event and no anarchy.
struct ShowcaseDice final : Dice {
  int calls = 0;
  int roll(int faces) override {
    if (faces == 5) return (calls++ % 2 == 0) ? 5 : 1;
    if (faces == 3) return 2;
    return faces;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  ui::installDesignFonts();
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/shots");
  // Pictures in another language than Russian: its code after the folder.
  if (argc > 2) {
    const std::optional<ui::Language> language = ui::languageFromCode(argv[2]);
    if (!language) {
      std::fprintf(stderr, "valdara_screenshots: unknown language %s (ru, en or lv)\n", argv[2]);
      return 1;
    }
    ui::useLanguage(*language);
  }
  QDir().mkpath(folder);
  ShowcaseDice dice;
  ui::Controller c(dice, [] {});
  c.refresh();

  auto shoot = [&](Window id, const QString& name) {
    ui::GameWindow* w = c.existing(id);
    if (!w || !w->isVisible()) {
      std::fprintf(stderr, "window %d is not up for %s\n", formNumber(id), qPrintable(name));
      return;
    }
    QApplication::processEvents();
    w->grab().save(folder + "/" + name + ".png");
  };

  shoot(Window::Start, "Form1-start");
  c.play({Command::StartGame});
  c.play({Command::EndTurn, index(TurnKind::Button)});
  shoot(Window::Main, "Form2-main");
  c.play({Command::OpenHelp});
  shoot(Window::Help, "Form21-help");
  c.play({Command::CloseHelp});
  c.play({Command::OpenAbout});
  shoot(Window::About, "Form13-about");
  c.play({Command::CloseAbout});

  c.gameToSetUp().state.approval = 151;
  c.play({Command::OpenGovernment});
  c.play({Command::PickGovernment, index(Form::Democracy)});
  shoot(Window::Government, "Form3-government");
  c.play({Command::OpenImprovement});
  shoot(Window::Improvement, "Form14-improvement");
  c.play({Command::ChooseImprovement, 2});
  c.play({Command::ConfirmImprovement});
  c.play({Command::AcceptGovernment});
  shoot(Window::Main, "Form2-main-democracy");

  for (Country country : kCountries) {
    c.gameToSetUp().country(country).attitude += 120;  // unlock the upper rungs for the picture
    c.play({Command::OpenDiplomacy});
    if (country == Country::Estonia) shoot(Window::Chooser, "Form4-chooser");
    c.play({Command::VisitCountry, index(country)});
    c.play({Command::ClickTreatyBox, index(country), index(Rung::Union)});
    shoot(countryWindow(country), QStringLiteral("Form%1-country").arg(formNumber(countryWindow(country))));
    c.play({Command::LeaveCountry, index(country)});
  }

  for (Front front : kFronts) {
    c.gameToSetUp().state.troops = 3;
    c.play({Command::OpenBattle, index(front)});
    c.play({Command::BattleStep, index(front)});
    shoot(battleWindow(front), QStringLiteral("Form%1-battle").arg(formNumber(battleWindow(front))));
    for (int press = 0; press < 10 && c.gameToSetUp().window(battleWindow(front)).shown; ++press)
      c.play({Command::BattleStep, index(front)});
    if (front == kFronts[0]) shoot(Window::Main, "Form2-main-conquest-news");
  }
  c.play({Command::EndTurn, index(TurnKind::Button)});
  shoot(Window::Un, "Form20-un");
  shoot(Window::Main, "Form2-main-conquered");
  c.play({Command::AcceptSummons});

  // The history after thirty turns of this game.
  while (c.gameToSetUp().history.turns.size() < 30)
    c.play({Command::EndTurn, index(TurnKind::Button)});
  c.play({Command::OpenHistory});
  shoot(Window::History, "Form22-history");
  c.play({Command::CloseHistory});

  c.gameToSetUp().state.points = 5000;
  c.gameToSetUp().state.month = 11;
  c.gameToSetUp().state.year = 2009;
  c.play({Command::EndTurn, index(TurnKind::Button)});
  shoot(Window::Victory, "Form11-victory");
  shoot(Window::Resignation, "Form12-resignation");
  // The years held as each language counts them.
  for (int years : {1, 3, 7}) {
    c.gameToSetUp().state.year = 2001 + years;
    showResignation(c.gameToSetUp(), ResignationKind::Turn);
    c.refresh();
    shoot(Window::Resignation, QStringLiteral("Form12-resignation-%1-years").arg(years));
  }
  std::printf("screenshots in %s\n", qPrintable(folder));
  return 0;
}
