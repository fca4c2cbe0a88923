#include "ui/launch.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

#include "core/dice.h"
#include "save/autosave.h"
#include "core/windows.h"
#include "ui/commandline.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/gamewindow.h"
#include "ui/onecopy.h"
#include "ui/replayer.h"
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

// Heard on the autosave's thread; shown on the windows' thread. The main window marks a game
// the disk does not hold, with the reason as its tool tip, for as long as that lasts; the player
// is told once a run in a message box, with what to do, and every failure goes to standard error.
void reportAutosave(Controller& c, const std::optional<std::string>& failure) {
  const bool failed = failure.has_value();
  const QString text = failed ? QString::fromStdString(*failure) : QString();
  QMetaObject::invokeMethod(qApp, [&c, failed, text] {
    setAutosaveTrouble(failed ? std::make_optional(text) : std::nullopt);
    if (GameWindow* main = c.existing(Window::Main)) main->sync(c.game());
    if (!failed) return;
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

int runGame(int& argc, char* argv[], const std::function<void(Controller&)>& started,
            Dice* scripted) {
  if (std::optional<int> exitCode = answerWithoutTheGame(argc, argv)) return *exitCode;
  QApplication app(argc, argv);
  QApplication::setApplicationName("Valdara v2.0");
  QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  // Ties our windows to the installed menu entry, so docks and task bars show its icon.
  QGuiApplication::setDesktopFileName(VALDARA_APP_ID);
  QApplication::setQuitOnLastWindowClosed(false);
  installDesignFonts();
  // Owned by the application, so a run that ends before any paint leaves nothing behind.
  qApp->installEventFilter(new IconAfterFirstPaint(qApp));
  // The language comes before the game: the game proposes the player's name in it.
  if (std::optional<int> exitCode = chooseLanguage(QApplication::arguments())) return *exitCode;
  RandomDice random;
  Dice& dice = scripted ? *scripted : random;
  // A game played back writes nothing: it needs no autosave, and it may run beside the game.
  if (const std::optional<ReplayAsked> replay = replayAsked(QApplication::arguments())) {
    if (replay->exitCode) return *replay->exitCode;
    Controller controller(dice);
    return watchReplay(replay->file, controller);
  }
  // Held until the very end, after the last write of the autosave.
  OneCopy copy(QFileInfo(QString::fromStdString(autosavePath())).path());
  // The controller is made first (and so gone last) for the reports the autosave sends it.
  Controller controller(dice);
  Autosaver autosaver(
      autosavePath(),
      [&controller](const std::optional<std::string>& failure) {
        reportAutosave(controller, failure);
      },
      gameTranslator(), gameLanguages());
  controller.whenChanged([&autosaver](const Game& game) {
    if (isWorthKeeping(game)) autosaver.keep(game);
  });
  copy.whenAsked([&controller](const QString& file) {
    controller.bringForward();
    const Game& game = controller.game();
    if (!file.isEmpty() && (isUsable(game, Window::Main) || isUsable(game, Window::Start)))
      openGameFile(controller, file, controller.existing(Window::Main));
  });
  if (std::optional<int> exitCode = openFromCommandLine(
          controller, QApplication::arguments(),
          [&copy](const QString& file) { return copy.claim(file); }))
    return *exitCode;
  if (started) started(controller);
  return QApplication::exec();
}

}  // namespace valdara::ui
