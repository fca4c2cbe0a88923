#include "ui/launch.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "core/dice.h"
#include "save/autosave.h"
#include "ui/commandline.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/savedgames.h"
#include "ui/language.h"

namespace valdara::ui {

namespace {

// The icon's sizes are decoded and handed to the X server once the first window has been
// painted: done before, they held the start dialog back by a tenth.
class IconAfterFirstPaint final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, qApp, [] { installWindowIcon(); });
      deleteLater();
    }
    return false;
  }
};

// Heard on the autosave's thread; said on the windows' thread. The player hears of it once a
// run, with what to do; later failures only go to standard error.
void reportAutosaveFailure(const std::optional<std::string>& failure) {
  if (!failure) return;
  const QString text = QString::fromStdString(*failure);
  QMetaObject::invokeMethod(qApp, [text] {
    const QString line = translated("valdara: автосохранение не удалось: %1").arg(text);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    static bool told = false;
    if (told) return;
    told = true;
    warnPlayer(QApplication::activeWindow(),
               translated("Игра не сохранилась автоматически: %1. Сохраните её через "
                          "«Файл» → «Сохранить игру...».")
                   .arg(text));
  }, Qt::QueuedConnection);
}

}  // namespace

int runGame(int& argc, char* argv[], const std::function<void(Controller&)>& started) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Valdara v2.0");
  QApplication::setApplicationVersion(QStringLiteral("2.0"));
  // Ties our windows to the installed menu entry, so docks and task bars show its icon.
  QGuiApplication::setDesktopFileName(VALDARA_APP_ID);
  QApplication::setQuitOnLastWindowClosed(false);
  installDesignFonts();
  // Owned by the application, so a run that ends before any paint leaves nothing behind.
  qApp->installEventFilter(new IconAfterFirstPaint(qApp));
  // The language comes before the game: the game proposes the player's name in it.
  if (std::optional<int> exitCode = chooseLanguage(QApplication::arguments())) return *exitCode;
  RandomDice dice;
  // Made before the controller and so gone after it: the last game is on disk before we end.
  Autosaver autosaver(autosavePath(), reportAutosaveFailure);
  Controller controller(dice);
  controller.whenChanged([&autosaver](const Game& game) {
    if (isWorthKeeping(game)) autosaver.keep(game);
  });
  if (std::optional<int> exitCode = openFromCommandLine(controller, QApplication::arguments()))
    return *exitCode;
  if (started) started(controller);
  return QApplication::exec();
}

}  // namespace valdara::ui
