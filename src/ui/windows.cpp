#include "ui/windows.h"

#include "ui/aboutwindow.h"
#include "ui/endingwindows.h"
#include "ui/helpwindow.h"
#include "ui/mainwindow.h"
#include "ui/startdialog.h"
#if __has_include("ui/governmentwindow.h")
#include "ui/governmentwindow.h"
#define HAS_GOVERNMENT_WINDOWS 1
#endif
#if __has_include("ui/diplomacywindows.h")
#include "ui/diplomacywindows.h"
#define HAS_DIPLOMACY_WINDOWS 1
#endif
#if __has_include("ui/warwindows.h")
#include "ui/warwindows.h"
#define HAS_WAR_WINDOWS 1
#endif

namespace valdara::ui {

std::unique_ptr<GameWindow> createWindow(Window id, Controller& c) {
  switch (id) {
    case Window::Start: return std::make_unique<StartDialog>(c);
    case Window::Main: return std::make_unique<MainWindow>(c);
    case Window::Victory: return std::make_unique<VictoryWindow>(c);
    case Window::Resignation: return std::make_unique<ResignationWindow>(c);
    case Window::Help: return std::make_unique<HelpWindow>(c);
    case Window::About: return std::make_unique<AboutWindow>(c);
#ifdef HAS_GOVERNMENT_WINDOWS
    case Window::Government: return std::make_unique<GovernmentWindow>(c);
    case Window::Improvement: return std::make_unique<ImprovementWindow>(c);
#endif
#ifdef HAS_DIPLOMACY_WINDOWS
    case Window::Chooser: return std::make_unique<ChooserWindow>(c);
    case Window::Estonia: return std::make_unique<CountryWindow>(c, Country::Estonia);
    case Window::Lithuania: return std::make_unique<CountryWindow>(c, Country::Lithuania);
    case Window::Belarus: return std::make_unique<CountryWindow>(c, Country::Belarus);
    case Window::Usa: return std::make_unique<CountryWindow>(c, Country::Usa);
    case Window::GreatBritain: return std::make_unique<CountryWindow>(c, Country::GreatBritain);
    case Window::Russia: return std::make_unique<CountryWindow>(c, Country::Russia);
    case Window::Ukraine: return std::make_unique<CountryWindow>(c, Country::Ukraine);
    case Window::Poland: return std::make_unique<CountryWindow>(c, Country::Poland);
#endif
#ifdef HAS_WAR_WINDOWS
    case Window::BattleEstonia: return std::make_unique<BattleWindow>(c, Front::Estonia);
    case Window::BattleLithuania: return std::make_unique<BattleWindow>(c, Front::Lithuania);
    case Window::BattleBelarus: return std::make_unique<BattleWindow>(c, Front::Belarus);
    case Window::Un: return std::make_unique<UnWindow>(c);
#endif
    default: break;
  }
  return nullptr;
}

}  // namespace valdara::ui
