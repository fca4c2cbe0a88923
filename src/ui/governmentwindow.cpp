#include "ui/governmentwindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "government/government.h"
#include "ui/accessibility.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/language.h"

namespace valdara::ui {

namespace {

constexpr unsigned kGreen = 0x00C000;
constexpr unsigned kDarkGrey = 0x404040;
// Every label of the government window is opaque on the window's own green.
const LabelStyle kOnGreen{.background = kGreen};
const LabelStyle kOnGreenWrapped{.background = kGreen, .wrap = true};

// The six numbers of the profile: heading, value label and the field it shows.
struct ProfileRow {
  const char* headingId;
  const char* heading;
  int headingWidth;
  const char* valueId;
  int top;
  long long GovernmentProfile::*field;
};
constexpr std::array<ProfileRow, 6> kProfileRows = {{
    {"Label4", "Очки за 1 ход:", 1215, "Label5", 840, &GovernmentProfile::pointsPerTurn},
    {"Label6", "Дипломатия:", 1095, "Label7", 1200, &GovernmentProfile::diplomacyRating},
    {"Label8", "Военное положение:", 1575, "Label9", 1560, &GovernmentProfile::militaryRating},
    {"Label10", "Счастье граждан:", 1455, "Label11", 1920, &GovernmentProfile::happinessRating},
    {"Label12", "Образование:", 1455, "Label13", 2280, &GovernmentProfile::educationRating},
    {"Label20", "Богатства страны:", 1575, "Label21", 2640, &GovernmentProfile::wealthRating},
}};

// The government buttons Command1 to Command4, in the order of Form; the caption is the form's
// name from its profile.
struct FormButton {
  const char* id;
  int left;
  const char* picture;
  const char* toolTip;
};
constexpr std::array<FormButton, kFormCount> kFormButtons = {{
    {"Command1", 120, "symbol_communism", "Выбрать правительство: Коммунизм"},
    {"Command2", 1680, "symbol_neonazism", "Выбрать правительство: Неонацизм"},
    {"Command3", 3240, "symbol_monarchy", "Выбрать правительство: монархия"},
    {"Command4", 4800, "crowd", "Выбрать правительство: Демократия"},
}};

// Option1 to Option5 of the improvement window; the code of each is its place in this table.
struct OptionRow {
  const char* id;
  const char* caption;
  int width;
  int top;
};
constexpr std::array<OptionRow, ImprovementWindow::kOptionCount> kOptions = {{
    {"Option1", "Дипломатию", 1575, 840},
    {"Option2", "Войска", 1455, 1320},
    {"Option3", "Счастье", 1215, 1800},
    {"Option4", "Образование", 1575, 2280},
    {"Option5", "Богатство страны", 1695, 2760},
}};

// An option button that never marks itself: a click asks the game, and sync() shows the option
// the game holds, so Qt's own exclusivity can never disagree with the game.
class OptionButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override {}
};

}  // namespace

GovernmentWindow::GovernmentWindow(Controller& c)
    : GameWindow(Window::Government, c, Kind::Child, {6375, 5190}, kGreen,
                 "Сменить правительство") {
  buildProfile();
  buildScale();
  buildButtons();
  buildMenu();
  sync(c.game());
}

void GovernmentWindow::buildProfile() {
  QWidget* w = client();
  makeLabel(w, "Label3",
            "Внимание! Сменить правительство вы сможете только один раз за всё время! Так что "
            "будьте внимательны в выборе форме правления!",
            twips(120, 0, 6135, 375), kOnGreenWrapped);
  QLabel* selectedHeading = makeLabel(w, "Label1", "Текущее:", twips(120, 480, 855, 255), kOnGreen);
  selected_ = makeLabel(w, "Label2", {}, twips(960, 480, 1095, 255), kOnGreen);
  readWithHeading(selected_, selectedHeading);
  for (std::size_t i = 0; i < kProfileRows.size(); ++i) {
    const ProfileRow& row = kProfileRows[i];
    QLabel* heading = makeLabel(w, row.headingId, row.heading,
                                twips(120, row.top, row.headingWidth, 255), kOnGreen);
    numbers_[i] = makeLabel(w, row.valueId, {}, twips(1800, row.top, 375, 255), kOnGreen);
    readWithHeading(numbers_[i], heading);
  }
  // The lines come after the labels so that they lie on top of the opaque label at 480.
  makeLine(w, "Line3", {0, 480}, {2280, 480}, kBlack);
  makeLine(w, "Line1", {2280, 480}, {2280, 3000}, kBlack);
  makeLine(w, "Line2", {0, 3000}, {2280, 3000}, kBlack);
}

void GovernmentWindow::buildScale() {
  QWidget* w = client();
  makeLabel(w, "Label14", "Градация оценок работы правительства на благо страны:",
            twips(2400, 600, 1935, 615), kOnGreenWrapped);
  const struct {
    const char* id;
    const char* text;
    int top;
  } grades[] = {
      {"Label15", "1 - Ужасное", 1320},
      {"Label16", "2 - Плохое", 1680},
      {"Label17", "3 - Удовлетворительное", 2040},
      {"Label18", "4 - Хорошее", 2400},
      {"Label19", "5 - Отличное", 2760},
  };
  for (const auto& grade : grades)
    makeLabel(w, grade.id, grade.text, twips(2400, grade.top, 1935, 255), kOnGreen);
  makeLine(w, "Line5", {2280, 480}, {4440, 480}, kBlack);
  makeLine(w, "Line6", {4440, 480}, {4440, 3000}, kBlack);
  makeLine(w, "Line4", {2280, 3000}, {4440, 3000}, kBlack);
}

void GovernmentWindow::buildButtons() {
  Controller& c = controller();
  QWidget* w = client();
  for (Form f : {Form::Communism, Form::NeoNazism, Form::Monarchy, Form::Democracy}) {
    const FormButton& b = kFormButtons[index(f)];
    auto* button = new PictureButton(w, b.id, QString::fromUtf8(formProfile(f).name),
                                     twips(b.left, 3120, 1455, 1935), kWhite, b.picture);
    setTip(button, b.toolTip);
    connect(button, &QAbstractButton::clicked, this,
            [&c, f] { c.play({Command::PickGovernment, index(f)}); });
    forms_[index(f)] = button;
  }
  accept_ = new PictureButton(w, "Command5", {}, twips(4560, 600, 1695, 1215), kWhite,
                              "flag_latvia");
  improve_ = new PictureButton(w, "Command6", "Улучшить правительство",
                               twips(4560, 1920, 1695, 1095), kWhite, "world");
  connect(accept_, &QAbstractButton::clicked, this, [&c] { c.play({Command::AcceptGovernment}); });
  connect(improve_, &QAbstractButton::clicked, this, [&c] { c.play({Command::OpenImprovement}); });
  // Pick a form, left to right, then accept or improve.
  setTabOrder(forms_[0], forms_[1]);
  setTabOrder(forms_[1], forms_[2]);
  setTabOrder(forms_[2], forms_[3]);
  setTabOrder(forms_[3], accept_);
  setTabOrder(accept_, improve_);
  // A listener reaches the profile after the buttons; its short rows are not read on opening.
  QList<QWidget*> profile = {selected_};
  profile.append(QList<QWidget*>(numbers_.begin(), numbers_.end()));
  reachableByTab(improve_, profile);
}

void GovernmentWindow::buildMenu() {
  Controller& c = controller();
  QMenu* file = menuBar()->addMenu(translated("&File"));
  file->setObjectName("file");
  QAction* close = file->addAction(translated("Закрыть и принять выбр. форм. прав."));
  close->setObjectName("close");
  close->setShortcut(Qt::Key_F3);
  connect(close, &QAction::triggered, this, [&c] { c.play({Command::CloseGovernment}); });
}

void GovernmentWindow::sync(const Game& game) {
  const GovernmentProfile& g = game.government;
  // The game holds the source texts of its captions; they are shown in the language in use.
  setText(selected_, translated(nameOf(g.selectedGovernment)));
  for (std::size_t i = 0; i < kProfileRows.size(); ++i)
    setText(numbers_[i], numberText(g.*kProfileRows[i].field));
  for (PictureButton* button : forms_) button->setEnabled(g.formButtonsEnabled);
  setText(accept_, translated(captionOf(g.acceptButton)));
  // The button shows no form; a listener hears which one it accepts.
  const QString chosen = selected_->text();
  accept_->setAccessibleName(chosen.isEmpty() ? accept_->text() : accept_->text() + ": " + chosen);
  improve_->setEnabled(g.improveEnabled);
}

ImprovementWindow::ImprovementWindow(Controller& c)
    : GameWindow(Window::Improvement, c, Kind::Child, {1965, 3750}, kBlack,
                 "Улучшить правительство") {
  QWidget* w = client();
  makeLabel(w, "Label1", "Что вы хотите улучшить в правительстве:", twips(120, 240, 1575, 615),
            {.foreground = kYellow, .background = kDarkGrey, .wrap = true});
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  for (int i = 0; i < kOptionCount; ++i) {
    const OptionRow& row = kOptions[i];
    const int code = i + 1;
    auto* option = new OptionButton(translated(row.caption), w);
    option->setObjectName(row.id);
    option->setGeometry(twips(120, row.top, row.width, 375));
    option->setFont(designFont(kDialogFont));
    option->setAccessibleName(option->text());
    QPalette palette = option->palette();
    // A button fills its background from the Button role, not Window.
    palette.setColor(QPalette::Button, rgb(kBlack));
    palette.setColor(QPalette::WindowText, rgb(kYellow));
    palette.setColor(QPalette::ButtonText, rgb(kYellow));
    option->setPalette(palette);
    option->setAutoFillBackground(true);
    group_->addButton(option, code);
    // clicked, not toggled: a click on the option already marked is a choice too.
    connect(option, &QAbstractButton::clicked, this,
            [&c, code] { c.play({Command::ChooseImprovement, code}); });
    options_[i] = option;
  }
  choice_ = makeLabel(w, "Label2", {}, twips(1920, 1560, 135, 375),
                      {.foreground = kYellow, .background = kBlack});
  choice_->hide();
  ok_ = makeButton(w, "Command1", "ОК", twips(480, 3240, 1095, 375));
  connect(ok_, &QPushButton::clicked, this, [&c] { c.play({Command::ConfirmImprovement}); });
  for (int i = 0; i + 1 < kOptionCount; ++i) setTabOrder(options_[i], options_[i + 1]);
  setTabOrder(options_[kOptionCount - 1], ok_);
  sync(c.game());
}

void ImprovementWindow::sync(const Game& game) {
  const ImprovementState& im = game.improvement;
  // Every option is set each time, with exclusivity off while doing so, so the widgets show
  // exactly the marked option of the game whatever state Qt left them in.
  group_->setExclusive(false);
  for (int i = 0; i < kOptionCount; ++i) {
    options_[i]->setChecked(i + 1 == im.markedOption);
    options_[i]->setEnabled(im.optionsEnabled);
    // The mark stays from the last use, but it is a choice only once "ОК" can confirm it.
    readAsChosen(options_[i], im.okEnabled && i + 1 == im.improvementChoice);
  }
  group_->setExclusive(true);
  setText(choice_, numberText(im.improvementChoice));
  ok_->setEnabled(im.okEnabled);
  // The window opens with the keyboard on the marked option, as a group of options keeps it, so
  // a game opened from a file starts where the player left it.
  if (!isVisible() && im.markedOption >= 1 && im.markedOption <= kOptionCount)
    options_[im.markedOption - 1]->setFocus(Qt::OtherFocusReason);
}

}  // namespace valdara::ui
