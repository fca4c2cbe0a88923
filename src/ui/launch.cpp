#include "ui/launch.h"

#include <QApplication>

#include "core/dice.h"
#include "ui/controller.h"
#include "ui/formkit.h"

namespace valdara::ui {

int runGame(int& argc, char* argv[], const std::function<void(Controller&)>& started) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Valdara v2.0");
  // Ties our windows to the installed menu entry, so docks and task bars show its icon.
  QGuiApplication::setDesktopFileName(VALDARA_APP_ID);
  QApplication::setQuitOnLastWindowClosed(false);
  installDesignFonts();
  RandomDice dice;
  Controller controller(dice);
  controller.refresh();
  if (started) started(controller);
  return QApplication::exec();
}

}  // namespace valdara::ui
