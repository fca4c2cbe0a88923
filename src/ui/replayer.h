#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "play/replay.h"

namespace valdara::ui {

class Controller;

// Plays a saved game's journal back in the windows, a move a second, from the game it started
// as. Space pauses and goes on; the right arrow plays the next move at once. The player's clicks
// change nothing; leaving ends the program as always.
class Replayer final : public QObject {
 public:
  // The journal of `record`, shown by the controller, which watches from now on.
  Replayer(Controller& controller, const Game& record);
  ~Replayer() override;

  // Plays the next move and shows it; nothing once the journal is played through.
  void step();
  void setPaused(bool paused);
  bool paused() const { return !timer_.isActive(); }
  bool finished() const { return replay_.done(); }
  // The game as played back so far, the program's end included.
  const Game& game() const { return replay_.game(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show();

  Controller& controller_;
  Replay replay_;
  QTimer timer_;
  // The game on screen: a move that ends the program is played, but the windows stay.
  Game shown_;
};

// Watches the saved game in FILE played back: the program's whole run. The exit code.
int watchReplay(const QString& file, Controller& controller);

}  // namespace valdara::ui
