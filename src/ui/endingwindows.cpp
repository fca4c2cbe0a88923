#include "ui/endingwindows.h"

#include <QLabel>
#include <QPushButton>

#include "core/endings.h"
#include "core/values.h"
#include "ui/accessibility.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/historywindow.h"
#include "ui/language.h"

namespace valdara::ui {

namespace {
const LabelStyle kOnBlack{.foreground = kYellow, .background = kBlack, .font = kSans975};
}  // namespace

VictoryWindow::VictoryWindow(Controller& c)
    : GameWindow(Window::Victory, c, Kind::Child, {4590, 4575}, kCrimson, "Поздравляем!!!") {
  QWidget* w = client();
  makePicture(w, "Picture1", "emblem_un", twips(1200, 120, 1815, 1575))
      ->setAccessibleName(translated("ООН"));
  greeting_ = makeLabel(w, "Label1", "Примите поздравления от ООН!", twips(720, 1800, 3375, 735),
                        {.foreground = kYellow, .font = {13.5}, .wrap = true});
  name_ = makeLabel(w, "Label2", {}, twips(720, 2520, 3375, 615),
                    {.foreground = kYellow, .font = {24, false, true}, .breakWords = true});
  won_ = makeLabel(w, "Label3", "выиграл!!!", twips(720, 3120, 3375, 615),
                   {.foreground = kYellow, .font = {24}});
  // A screen reader reads the words as one piece, not a lone name: a screen reader reading the
  // window as it opens leaves out a piece of fewer than three words.
  readOnlyWithItsValues(name_);
  readOnlyWithItsValues(won_);
  auto* ok = makeButton(w, "Command1", "ОК", twips(1320, 3840, 1815, 495));
  connect(ok, &QPushButton::clicked, this,
          [&c] { c.play({Command::QuitFromEnding, index(Window::Victory)}); });
  openHistoryOnF8(this, c);
  // The keyboard waits on the window, not on the button that ends the game: a Space meant for
  // the window before must not end it unread. Tab reaches the button.
  harmlessFocus()->setFocus();
}

void VictoryWindow::sync(const Game& game) {
  setText(name_, QString::fromStdString(game.victory.playerName));
  greeting_->setAccessibleName(greeting_->text() + ' ' + name_->text() + ' ' + won_->text());
}

ResignationWindow::ResignationWindow(Controller& c)
    : GameWindow(Window::Resignation, c, Kind::Child, {5115, 1725}, kBlack) {
  setAccessibleName(translated("Отставка"));
  QWidget* w = client();
  makeLabel(w, "Label1", "Вы вынуждены были уйти в отставку...", twips(600, 120, 3855, 255),
            kOnBlack);
  makeLine(w, "Line1", {120, 480}, {5040, 480}, kYellow);
  LabelStyle wrapping = kOnBlack;
  wrapping.breakWords = true;
  name_ = makeLabel(w, "Label2", "Киллер", twips(240, 600, 975, 855), wrapping);
  held_ = makeLabel(w, "Label3", "продержался у власти", twips(1320, 600, 2415, 375), kOnBlack);
  years_ = makeLabel(w, "Label4", "0", twips(3840, 600, 855, 255), kOnBlack);
  // The word lies over the right part of the number's label, as it was designed.
  word_ = makeLabel(w, "Label5", "год(а)", twips(4080, 600, 615, 255), kOnBlack);
  // A screen reader reads the words a sentence at a time, not a lone name or number.
  for (QLabel* part : {name_, years_, word_}) readOnlyWithItsValues(part);
  auto* quit = makeButton(w, "Command1", "Покинуть игру...", twips(1320, 1080, 1935, 375));
  connect(quit, &QPushButton::clicked, this,
          [&c] { c.play({Command::QuitFromEnding, index(Window::Resignation)}); });
  openHistoryOnF8(this, c);
  harmlessFocus()->setFocus();
}

void ResignationWindow::sync(const Game& game) {
  const ResignationState& r = game.resignation;
  setText(name_, QString::fromStdString(r.playerName));
  // The years are a number or, in the first year, a word of the game's own. The word after the
  // number is the design's in Russian; a translation gives the form the number asks for.
  setText(years_, r.halfYear ? translated(kHalfYear) : numberText(r.yearsHeld));
  setText(word_, translated(textOf(r.yearsWord), static_cast<int>(r.yearsHeld)));
  word_->setAutoFillBackground(r.yearsWordOpaque);
  word_->setVisible(r.yearsWordOpaque || r.yearsWord != YearsWord::None);
  QStringList sentence = {name_->text(), held_->text(), years_->text()};
  if (word_->isVisibleTo(this) && !word_->text().isEmpty()) sentence << word_->text();
  held_->setAccessibleName(sentence.join(' '));
}

}  // namespace valdara::ui
