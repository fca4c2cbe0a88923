#include <QApplication>

#include "core/dice.h"
#include "ui/controller.h"
#include "ui/formkit.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Valdara v2.0");
  QApplication::setQuitOnLastWindowClosed(false);
  valdara::ui::installDesignFonts();
  valdara::RandomDice dice;
  valdara::ui::Controller controller(dice);
  controller.refresh();
  return QApplication::exec();
}
