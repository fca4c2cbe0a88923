/*
 * Builds the main game window and keeps it in step with the game. The constructor lays out three
 * picture buttons, the map with its war buttons and hidden government logos, the status panel, the
 * news label and the menus, and wires each control to a Controller command. The build helpers
 * store their widgets in members that sync later rewrites from a Game, so every build step must
 * finish before the first sync. syncBreakdown remembers the last turn it explained, so the points
 * tooltip is rebuilt only when the history has changed.
 */
#include "ui/mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>

#include "government/government.h"
#include "diplomacy/countries.h"
#include "ui/accessibility.h"
#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/language.h"
#include "ui/historytext.h"
#include "ui/savedgames.h"
#include "war/fronts.h"
#include "war/war.h"

namespace valdara::ui {

namespace {

// Panel labels take a crimson background; kPanelClear keeps LabelStyle's defaults.
const LabelStyle kPanel{.background = kCrimson};
const LabelStyle kPanelClear{};

// Makes a label that starts at "0" and is never shown; sync still writes its figure on every call.
QLabel* hiddenLabel(QWidget* parent, const char* id, QRect place) {
  QLabel* label = makeLabel(parent, id, "0", place, kPanel);
  label->hide();
  return label;
}

}  // namespace

MainWindow::MainWindow(Controller& c)
    : GameWindow(Window::Main, c, Kind::Main, {10950, 8190}, kCrimson, "Valdara v2.0") {
  QWidget* w = client();
  auto* changeGovernment =
      new PictureButton(w, "Command1", "Сменить правительство", twips(8640, 120, 2175, 2055),
                        kCrimson, "crowd");
  setTip(changeGovernment, "Нажмите сюда, чтобы сменить правительство или улучшить его.");
  auto* diplomacy = new PictureButton(w, "Command2", "Дипломатия", twips(8640, 2280, 2175, 2055),
                                      kCrimson, "emblem_un");
  setTip(diplomacy, "Нажмите сюда, чтобы открыть окно дипломатии.");
  auto* endTurnButton = new PictureButton(w, "Command3", "Конец хода",
                                          twips(8640, 4440, 2175, 1815), kCrimson, "flag_latvia");
  setTip(endTurnButton, "Закончит ход.");
  connect(changeGovernment, &QAbstractButton::clicked, this,
          [&c] { c.play({Command::OpenGovernment}); });
  connect(diplomacy, &QAbstractButton::clicked, this, [&c] { c.play({Command::OpenDiplomacy}); });
  // The button sends TurnKind::Button and the F5 menu item sends TurnKind::Menu, so the controller
  // can tell which way the turn was ended.
  connect(endTurnButton, &QAbstractButton::clicked, this,
          [&c] { c.play({Command::EndTurn, index(TurnKind::Button)}); });

  // buildMap and buildStatusPanel must run before the tab order below, which reads
  // warButtons_.back() and the status labels they create.
  buildMap();
  buildStatusPanel();
  news_ = makeLabel(w, "Label1", {}, twips(0, 6840, 8640, 1395),
                    {.background = kWhite, .wrap = true, .border = true});
  setTip(news_, "Сообщения");
  readWithHeading(news_, "Сообщения:");
  buildMenus();
  // Chains the three large buttons in the order they sit, top to bottom.
  setTabOrder(changeGovernment, diplomacy);
  setTabOrder(diplomacy, endTurnButton);
  // A listener reaches the summary and the figures after the controls, as a reader's eye goes.
  reachableByTab(warButtons_.back(), {news_, month_, year_, points_, government_, opposition_,
                                      approval_, troops_});
}

QWidget* MainWindow::harmlessFocus() const { return news_; }

void MainWindow::buildMenus() {
  Controller& c = controller();
  // One row per menu entry: the loop below turns each row into an action with its object name,
  // shortcut and handler, so adding an entry is one more row.
  struct Item {
    QMenu* menu;
    const char* id;
    const char* caption;
    QKeySequence key;
    std::function<void()> run;
  };
  // Alt with the underlined letter opens a menu, as Alt alone and the arrow keys do.
  QMenu* file = menuBar()->addMenu(translated("&Файл"));
  file->setObjectName("file");
  QMenu* action = menuBar()->addMenu(translated("&Действия"));
  action->setObjectName("action");
  QMenu* help = menuBar()->addMenu(translated("&Помощь"));
  help->setObjectName("help");
  const Item items[] = {
      {file, "eturn", "Конец хода", Qt::Key_F5,
       [&c] { c.play({Command::EndTurn, index(TurnKind::Menu)}); }},
      {file, "save", "Сохранить игру...", QKeySequence(Qt::CTRL | Qt::Key_S),
       [&c, this] { saveFromMenu(c, this); }},
      {file, "open", "Открыть игру...", QKeySequence(Qt::CTRL | Qt::Key_O),
       [&c, this] { openFromMenu(c, this); }},
      {file, "exit", "Выход", QKeySequence(Qt::CTRL | Qt::Key_Q),
       [&c, this] {
         // Exit goes to the controller only when mayLeave agrees; otherwise the game keeps
         // running.
         if (mayLeave(this)) c.play({Command::ExitGame});
       }},
      {action, "diplomac", "Дипломатия", Qt::Key_F6, [&c] { c.play({Command::OpenDiplomacy}); }},
      {action, "cgovern", "Сменить правительство", Qt::Key_F7,
       [&c] { c.play({Command::OpenGovernment}); }},
      {action, "history", "История...", Qt::Key_F8, [&c] { c.play({Command::OpenHistory}); }},
      {help, "help1", "Помощь", Qt::Key_F1, [&c] { c.play({Command::OpenHelp}); }},
      {help, "about", "О программе", Qt::Key_F2, [&c] { c.play({Command::OpenAbout}); }},
  };
  // Each caption is translated when the menu is built, and each run function is connected to its
  // action's triggered signal.
  for (const Item& item : items) {
    QAction* a = item.menu->addAction(translated(item.caption));
    a->setObjectName(item.id);
    a->setShortcut(item.key);
    connect(a, &QAction::triggered, this, item.run);
  }
  // The language submenu goes at the end of the help menu, after a separator.
  buildLanguageMenu(help);
  // The unsaved warning is parented to the menu bar and sits in its top-right corner. It stays
  // hidden until sync finds autosave trouble.
  unsaved_ = new QLabel(translated("Игра не сохранена"), menuBar());
  unsaved_->setObjectName("unsaved");
  unsaved_->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold; padding: 0 6px;"));
  unsaved_->hide();
  menuBar()->setCornerWidget(unsaved_, Qt::TopRightCorner);
}

// Each language is named in itself, and the menu in all three, so a player finds their own
// whatever the game speaks now.
void MainWindow::buildLanguageMenu(QMenu* help) {
  Controller& c = controller();
  help->addSeparator();
  QMenu* menu = help->addMenu(translated("Язык / Language / Valoda"));
  menu->setObjectName("language");
  // The group makes the language actions exclusive, so only one stays checked after the player
  // picks one.
  auto* group = new QActionGroup(menu);
  for (Language language : kLanguages) {
    QAction* a = menu->addAction(languageName(language));
    a->setObjectName("language_" + languageCode(language));
    a->setCheckable(true);
    // The check mark is set only here from languageInUse. After that, picking a language just
    // calls changeLanguage.
    a->setChecked(language == languageInUse());
    group->addAction(a);
    // language is captured by value, so each action keeps its own language after the loop moves
    // on.
    connect(a, &QAction::triggered, this, [&c, language] { c.changeLanguage(language); });
  }
}

void MainWindow::buildMap() {
  Controller& c = controller();
  // The map picture is chosen for the language in use.
  QLabel* map = makePicture(client(), "Picture1", pictureInLanguage("map"), twips(0, 0, 8655, 6855),
                            "Карта вашего гос-тва", kCrimson);
  map->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Each war button stands on the land of the neighbour it invades.
  const std::array<QRect, kFrontCount> warPlaces = {
      twips(4920, 480, 1095, 375), twips(2760, 5640, 1335, 495), twips(6960, 6360, 1095, 375)};
  // The war buttons are children of the map, so their places are measured from the map's corner.
  // warButtons_ is filled with the same index(f) that sync uses to reach each button.
  for (Front f : kFronts) {
    const FrontInfo& front = frontInfo(f);
    QPushButton* button = makeButton(map, front.warButton, kWarCaption, warPlaces[index(f)]);
    setTip(button, front.warToolTip);
    // Three buttons read "Война" alike: a listener hears whose land each one stands on.
    readWithHeading(button, countryInfo(front.country).name);
    // f is captured by value, so each button opens the battle on its own front.
    connect(button, &QPushButton::clicked, this, [&c, f] {
      c.play({Command::OpenBattle, index(f)});
    });
    warButtons_[index(f)] = button;
  }
  struct Logo {
    const char* id;
    const char* picture;
    QRect place;
  };
  // All four logos sit at about the same spot on the map and start hidden. sync shows at most one
  // of them.
  const Logo logos[kFormCount] = {
      {"Image1", "logo_communism", twips(5040, 2760, 825, 750)},
      {"Image2", "logo_neonazism", twips(5040, 2760, 930, 765)},
      {"Image3", "logo_monarchy", twips(5160, 2760, 750, 705)},
      {"Image4", "logo_democracy", twips(5040, 2760, 855, 690)},
  };
  for (int i = 0; i < kFormCount; ++i) {
    logos_[i] = makePicture(map, logos[i].id, logos[i].picture, logos[i].place,
                            "Лого вашего правительства");
    logos_[i]->hide();
  }
}

// The figures set here show only until the first sync replaces them with the game's values.
void MainWindow::buildStatusPanel() {
  QWidget* w = client();
  // The figures are read with their headings; the date's two figures each say which they are.
  readOnlyWithItsValues(
      makeLabel(w, "Label2", "Дата(м., г.,):", twips(8760, 6240, 975, 255), kPanel));
  month_ = makeLabel(w, "Label16", "1", twips(8880, 6600, 255, 255), kPanelClear);
  readWithHeading(month_, "Месяц:");
  year_ = makeLabel(w, "Label3", "2001", twips(9120, 6600, 375, 255), kPanel);
  readWithHeading(year_, "Год:");
  // A black line divides the date from the points.
  makeLine(w, "Line1", {9840, 6240}, {9840, 6840}, 0x000000);
  QLabel* heading = makeLabel(w, "Label4", "Очки:", twips(9960, 6240, 495, 255), kPanel);
  points_ = makeLabel(w, "Label5", "200", twips(9960, 6600, 615, 255), kPanel);
  readWithHeading(points_, heading);
  heading = makeLabel(w, "Label6", "Правительство:", twips(8760, 6960, 1455, 255), kPanel);
  government_ = makeLabel(w, "Label7", "Республика", twips(8760, 7200, 1335, 255), kPanel);
  readWithHeading(government_, heading);
  setTip(government_, "Текущее правительство");
  heading = makeLabel(w, "Label8", "Работа оппозиции:", twips(8760, 7440, 1575, 255), kPanel);
  opposition_ = makeLabel(w, "Label9", "-2", twips(10200, 7440, 375, 255), kPanel);
  readWithHeading(opposition_, heading);
  heading = makeLabel(w, "Label11", "Оценка одобрения:", twips(8760, 7680, 1575, 255), kPanel);
  approval_ = makeLabel(w, "Label12", "100", twips(10320, 7680, 375, 255), kPanelClear);
  readWithHeading(approval_, heading);
  heading = makeLabel(w, "Label17", "Войска:", twips(8760, 7920, 735, 255), kPanelClear);
  troops_ = makeLabel(w, "Label18", "2", twips(9480, 7920, 255, 255), kPanel);
  readWithHeading(troops_, heading);
  // These four figures are kept in hidden labels. They are filled like the others but neither seen
  // nor read.
  stability_ = hiddenLabel(w, "Label10", twips(10800, 7920, 255, 255));
  eventRoll_ = hiddenLabel(w, "Label14", twips(10800, 7320, 255, 255));
  anarchyRoll_ = hiddenLabel(w, "Label15", twips(10680, 6720, 255, 255));
  conquests_ = hiddenLabel(w, "Label19", twips(8280, 7920, 255, 255));
}

// Every call rewrites every figure, whether or not it changed. Only the points tooltip is cached,
// in syncBreakdown.
void MainWindow::sync(const Game& game) {
  const GameState& s = game.state;
  setCaption(this, QString::fromStdString(s.caption));
  setText(news_, QString::fromStdString(s.newsLine));
  setText(month_, numberText(s.month));
  setText(year_, numberText(s.year));
  setText(points_, numberText(s.points));
  setText(government_, translated(nameOf(s.government)));
  setText(opposition_, numberText(s.opposition));
  setText(approval_, numberText(s.approval));
  setText(troops_, numberText(s.troops));
  setText(stability_, numberText(s.stability));
  setText(eventRoll_, numberText(s.eventRoll));
  setText(anarchyRoll_, numberText(s.anarchyRoll));
  setText(conquests_, numberText(conquestCounter(s)));
  // A conquered front's button is disabled, and its caption changes from kWarCaption to
  // kConqueredCaption.
  for (Front f : kFronts) {
    const bool enabled = s.warButtonEnabled[index(f)];
    warButtons_[index(f)]->setEnabled(enabled);
    setText(warButtons_[index(f)], translated(enabled ? kWarCaption : kConqueredCaption));
  }
  for (int i = 0; i < kFormCount; ++i)
    logos_[i]->setVisible(s.logo && index(*s.logo) == i);
  syncBreakdown(game.history);
  // While the autosave reports trouble, the warning is shown with that trouble as its tip. Once
  // the trouble ends, it is hidden and its tip is cleared.
  const std::optional<QString> trouble = autosaveTrouble();
  unsaved_->setVisible(trouble.has_value());
  setTip(unsaved_, trouble.value_or(QString()));
}

void MainWindow::syncBreakdown(const History& history) {
  // With no turns, last is a default TurnRecord, so an empty history needs no turn to compare.
  const std::size_t turns = history.turns.size();
  const TurnRecord last = turns ? history.turns.back() : TurnRecord{};
  // The count alone would miss a replaced last turn. For example, if the history grows from 3 to 4
  // turns, the tip is rebuilt. If it still holds 4 but the last record differs, the tip is rebuilt
  // too.
  if (turns == explainedTurns_ && last == explainedTurn_) return;
  explainedTurns_ = turns;
  explainedTurn_ = last;
  setTip(points_, lastTurnBreakdown(history));
}

}  // namespace valdara::ui
