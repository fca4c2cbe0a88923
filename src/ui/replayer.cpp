/*
 * Plays a saved game's journal back through the controller's windows. The constructor puts the
 * controller into watching, shows the starting game, then starts a timer that calls step every
 * kMoveEvery ms. An application-wide event filter takes Space and the right arrow before any
 * window sees them. step and setPaused both end in show, which builds the status line from the
 * replay's position and hands the game to the controller. watchReplay loads the file as a journal,
 * keeps a Replayer on its stack and runs the event loop for the program's whole life.
 */
#include "ui/replayer.h"

#include <QApplication>
#include <QKeyEvent>

#include <cstdio>

#include "play/commands.h"
#include "save/files.h"
#include "ui/controller.h"
#include "ui/language.h"

namespace valdara::ui {

namespace {

// One move played per second while the timer runs.
constexpr int kMoveEvery = 1000;  // ms

}  // namespace

Replayer::Replayer(Controller& controller, const Game& record)
    : controller_(controller), replay_(record, gameLanguages()),
      shown_(replay_.game()) {
  // From here on the controller only watches; the first show comes before the timer's first tick,
  // so the starting game is on screen at once.
  controller_.watch();
  timer_.setInterval(kMoveEvery);
  connect(&timer_, &QTimer::timeout, this, [this] { step(); });
  // Before the windows' own keys: a Space meant for the replay must not press a button.
  qApp->installEventFilter(this);
  show();
  timer_.start();
}

Replayer::~Replayer() { qApp->removeEventFilter(this); }

// Stopping the timer once the journal is through makes paused() true, and setPaused will not start
// it again, so a finished replay stays still.
void Replayer::step() {
  if (!replay_.done()) replay_.step();
  if (replay_.done()) timer_.stop();
  show();
}

void Replayer::setPaused(bool paused) {
  // Paused is nothing but the timer's state: it runs only while moves remain and the player has
  // not paused.
  if (paused || replay_.done())
    timer_.stop();
  else
    timer_.start();
  show();
}

// The status takes the first case that holds: failed, done but ending elsewhere than the file,
// done, paused, playing. Example: next() 4 of 10 moves while paused gives "пауза: ход 4 из 10";
// when failed it names next()+1, the move that could not be made.
void Replayer::show() {
  const auto played = static_cast<qlonglong>(replay_.next());
  const auto moves = static_cast<qlonglong>(replay_.moves());
  QString status;
  if (replay_.failed())
    status = translated(" — повтор остановлен: ход %1 журнала в этой игре не сделать")
                 .arg(played + 1);
  else if (replay_.done() && !replay_.cameToTheRecord())
    status = translated(" — повтор окончен (ход %1 из %2), но в файле игра пришла к другому")
                 .arg(played)
                 .arg(moves);
  else if (replay_.done())
    status = translated(" — повтор окончен (ход %1 из %2)").arg(played).arg(moves);
  else if (paused())
    status = translated(" — пауза: ход %1 из %2 (пробел — дальше, → — шаг)")
                 .arg(played)
                 .arg(moves);
  else
    status = translated(" — повтор: ход %1 из %2").arg(played).arg(moves);
  // The game that ended the program stays on screen as it was the moment before.
  if (!replay_.game().quit) shown_ = replay_.game();
  controller_.show(shown_, status);
}

bool Replayer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Keys held with Ctrl, Alt or Shift pass on to the windows; a keypad key counts as unmodified.
  if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
    return false;
  if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Right) return false;
  // The key is the replay's, taken where it first arrives, so no button hears it.
  if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
    if (key->key() == Qt::Key_Space)
      setPaused(!paused());
    else
      step();
  }
  return true;
}

// Exit code 1 after one refusal line on stderr; otherwise the event loop's own code.
int watchReplay(const QString& file, Controller& controller) {
  const Loaded loaded = loadGameFile(file.toStdString(), gameTranslator(), gameLanguages(),
                                     Reading::Journal);
  if (!loaded.game) {
    const QString line = translated("Не удалось открыть «%1»: %2.")
                             .arg(file, QString::fromStdString(loaded.refusal));
    std::fprintf(stderr, "valdara: %s\n", line.toLocal8Bit().constData());
    return 1;
  }
  // The replayer must live until exec returns: its timer and filter drive the whole run.
  Replayer replayer(controller, *loaded.game);
  return QApplication::exec();
}

}  // namespace valdara::ui
