/*
 * Maps each window id to its window class and builds it, passing the controller, and for the
 * country and battle windows also which country or front the shared class shows. Each call builds
 * a new window that the caller owns.
 */
#include "ui/windows.h"

#include "ui/aboutwindow.h"
#include "ui/diplomacywindows.h"
#include "ui/endingwindows.h"
#include "ui/governmentwindow.h"
#include "ui/helpwindow.h"
#include "ui/historywindow.h"
#include "ui/mainwindow.h"
#include "ui/startdialog.h"
#include "ui/warwindows.h"

namespace valdara::ui {

std::unique_ptr<GameWindow> createWindow(Window id, Controller& c) {
  switch (id) {
    case Window::Start: return std::make_unique<StartDialog>(c);
    case Window::Main: return std::make_unique<MainWindow>(c);
    case Window::Victory: return std::make_unique<VictoryWindow>(c);
    case Window::Resignation: return std::make_unique<ResignationWindow>(c);
    case Window::Help: return std::make_unique<HelpWindow>(c);
    case Window::About: return std::make_unique<AboutWindow>(c);
    case Window::Government: return std::make_unique<GovernmentWindow>(c);
    case Window::Improvement: return std::make_unique<ImprovementWindow>(c);
    case Window::Chooser: return std::make_unique<ChooserWindow>(c);
    // The eight country windows share one class, and the three battle windows another; only the
    // argument differs.
    case Window::Estonia: return std::make_unique<CountryWindow>(c, Country::Estonia);
    case Window::Lithuania: return std::make_unique<CountryWindow>(c, Country::Lithuania);
    case Window::Belarus: return std::make_unique<CountryWindow>(c, Country::Belarus);
    case Window::Usa: return std::make_unique<CountryWindow>(c, Country::Usa);
    case Window::GreatBritain: return std::make_unique<CountryWindow>(c, Country::GreatBritain);
    case Window::Russia: return std::make_unique<CountryWindow>(c, Country::Russia);
    case Window::Ukraine: return std::make_unique<CountryWindow>(c, Country::Ukraine);
    case Window::Poland: return std::make_unique<CountryWindow>(c, Country::Poland);
    case Window::BattleEstonia: return std::make_unique<BattleWindow>(c, Front::Estonia);
    case Window::BattleLithuania: return std::make_unique<BattleWindow>(c, Front::Lithuania);
    case Window::BattleBelarus: return std::make_unique<BattleWindow>(c, Front::Belarus);
    case Window::Un: return std::make_unique<UnWindow>(c);
    case Window::History: return std::make_unique<HistoryWindow>(c);
  }
  // An id that matches no case gives null.
  return nullptr;
}

}  // namespace valdara::ui
