/*
 * Builds the About window, whose content never changes: an emblem, the product label, credit
 * labels with tooltips, a frame of author labels, contact labels and an OK button. Every place is
 * given in twips and converted by twips(). The window's only action is OK, which plays
 * Command::CloseAbout through the controller.
 */
#include "ui/aboutwindow.h"

#include <QGroupBox>
#include <QPushButton>

#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/language.h"

namespace valdara::ui {

namespace {
const LabelStyle kCredit{.font = kSans975};
const LabelStyle kOnWindowColour{.background = kCrimson};
}  // namespace

AboutWindow::AboutWindow(Controller& c)
    : GameWindow(Window::About, c, Kind::Child, {5745, 2595}, kCrimson, "О программе") {
  QWidget* w = client();
  makePicture(w, "Image1", "emblem_un", twips(120, 120, 1770, 1545), "Лого компании");
  makeLabel(w, "Label5", "Valdara v2.0", twips(1920, 120, 2055, 255),
            {.foreground = 0x400000, .font = {9.75, false, true, true}});
  makeLabel(w, "Label1", "", twips(2040, 480, 2775, 255), kCredit);
  QLabel* holder =
      makeLabel(w, "Label2", "© Valdara Studio", twips(2040, 720, 3495, 255), kCredit);
  setTip(holder, "Студия «Валдара»");
  makeLabel(w, "Label3", "Written by:", twips(2040, 1080, 1215, 255), kCredit);
  QLabel* organisation =
      makeLabel(w, "Label4", "Baltic Games", twips(2040, 1320, 1455, 255), kCredit);
  setTip(organisation, "Балтийские игры");

  // The frame's title passes through translated here, unlike the label texts given above.
  auto* frame = new QGroupBox(translated("About us"), w);
  frame->setObjectName("Frame1");
  frame->setGeometry(twips(3720, 1080, 1455, 1095));
  setTip(frame, "О нас");
  const struct {
    const char* id;
    const char* name;
    QRect place;
  } authors[] = {
      {"Label6", "Анна Озола", twips(120, 240, 1215, 255)},
      {"Label7", "Янис Берзиньш", twips(120, 480, 1335, 375)},
      {"Label8", "Марта Калниня", twips(120, 720, 1215, 255)},
  };
  // The frame is the parent of these labels, so their places are measured from the frame's corner.
  for (const auto& author : authors) {
    QLabel* label = makeLabel(frame, author.id, author.name, author.place, kOnWindowColour);
    setTip(label, "О нас");
  }
  setTip(makeLabel(w, "Label9", "valdara.example", twips(120, 1800, 1695, 255), kOnWindowColour),
             "Контакты");
  setTip(makeLabel(w, "Label10", "balticgames.example", twips(120, 2040, 2055, 255),
                       kOnWindowColour),
             "контакты");
  setTip(makeLabel(w, "Label11", "hello@valdara.example", twips(120, 2280, 1935, 255),
                       kOnWindowColour),
             "Контакты");
  auto* ok = makeButton(w, "Command1", "OK", twips(2400, 1920, 1095, 375));
  // The button does not hide the window itself: it plays a move, and the window follows the game's
  // state once the rule has run.
  connect(ok, &QPushButton::clicked, this, [&c] { c.play({Command::CloseAbout}); });
}

}  // namespace valdara::ui
