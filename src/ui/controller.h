#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "core/session.h"
#include "ui/language.h"

namespace valdara::ui {

class GameWindow;
class FocusRing;
class InputGuard;

// Passes each click to one rule of the game, then makes every window show what the game holds:
// windows come into being on first use (the main window while the start dialog waits for the
// player), are shown, hidden, enabled and synced from the game, and the program ends when the
// game says so.
class Controller {
 public:
  explicit Controller(Dice& dice, std::function<void()> quit = {});
  ~Controller();

  const Session& game() const { return game_; }
  // The game itself, for the tools and tests that set a game up by hand: what is changed here
  // goes round the rules and their journal, so a game so changed may not replay.
  Session& gameToSetUp() { return game_; }

  // Plays the player's move on the game, then makes every window show it.
  void play(const Move& move);

  // From now on the windows show a game played back: the player's moves change nothing, but
  // leaving ends the program as always. `status` is told in the main window's title.
  void watch();
  bool watching() const { return watching_; }
  // Shows the game, as played back so far.
  void show(const Game& game, const QString& status);

  // Hears the game after every rule that changed it and after every game loaded.
  void whenChanged(std::function<void(const Game&)> changed) { changed_ = std::move(changed); }
  // Puts a loaded game in place of this one, on this game's dice, and shows it.
  void replaceGame(const Game& loaded);

  // Shows every window in the language from now on and keeps the choice for the next start.
  // Like every control of the main window it works only while that window can be used.
  void changeLanguage(Language language);

  void refresh();
  // Brings the window the player would be using to the front, from the task bar if need be.
  void bringForward();
  // The main window was moved by the player or the window manager.
  void mainMoved(QPoint by);
  // The window manager has put a window on the screen, framed and placed.
  void onScreen(GameWindow* window);
  // Builds a window ahead of its first showing, synced from the game but not shown.
  void prepare(Window id);
  // The window if it was ever built; nullptr otherwise.
  GameWindow* existing(Window id) const { return windows_[index(id)].get(); }

 private:
  GameWindow* create(Window id);
  // Keeps a child window over the window it belongs to, whatever the window manager is asked.
  void keepOverOwner(GameWindow* window);
  void open(GameWindow* window, QWidget* opener);
  void close(GameWindow* window);
  // Builds the window on first use and copies the game into it.
  GameWindow* synced(Window id);
  void place(GameWindow* window);
  void keepMainInside(bool placing);
  void minimiseTogether(GameWindow* window);
  // To the window given, or to any window that can be used.
  void handOverKeyboard(GameWindow* to = nullptr);
  bool keyboardIsHandedOver() const;
  // Asks again for a while, until the keyboard is handed over.
  void keepHandingOver();
  GameWindow* topWindow(bool usable) const;
  // Gives the keyboard back to the control that opened a closed window, if it can still be used.
  void returnFocus(Window closed);
  // Tells a screen reader's listener what the action changed.
  void announceAction();
  bool followLanguage();

  Session game_;
  std::function<void()> quit_;
  std::function<void(const Game&)> changed_;
  std::array<std::unique_ptr<GameWindow>, kWindowCount> windows_;
  // The control that had the keyboard when each window opened.
  std::array<QPointer<QWidget>, kWindowCount> openers_;
  // Whether each window's minimising is followed by the windows that go with it.
  std::array<bool, kWindowCount> minimisingFollowed_{};
  InputGuard* inputGuard_;
  QTimer* handOverAgain_;
  QPointer<GameWindow> handOverTo_;  // the window the keyboard goes to; any usable one if none
  int handOverTries_ = 0;
  FocusRing* focusRing_;
  bool busy_ = false;
  bool opened_ = false;  // whether the last refresh showed a window
  bool quitting_ = false;
  bool watching_ = false;
  QString status_;  // what a game played back tells in the title
};

}  // namespace valdara::ui
