// Saving and opening from the menu, as a player does it: Ctrl+S into the saves folder, play on,
// Ctrl+O, and every window, label and box is back as it was. Bad files are refused and left
// alone; child_window_waits_test shows that both wait while a child window is up.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "diplomacy/countries.h"
#include "government/government.h"
#include "war/war.h"
#include "save/autosave.h"
#include "save/files.h"
#include "saved_game_support.h"
#include "ui/savedgames.h"
#include "ui_test_support.h"

using valdara::Country;
using valdara::Game;
using valdara::Window;
using valdara::test::Program;
using valdara::test::whatIsShown;

class SavedGameMenu : public QObject {
  Q_OBJECT

  QTemporaryDir home_;

  // A shortcut as the player presses it: in the active main window.
  static void press(Program& p, QKeyCombination key) {
    QWidget* main = p.window(Window::Main);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, key.key(), key.keyboardModifiers());
  }

  static void quietTurn(Program& p) {
    p.dice.push(10, 5);
    p.dice.push(20, 2);
    p.click(Window::Main, "Command3");
  }

  // Answers every file dialog with `file`, remembering the folder it opened in, and closes every
  // message box, keeping its text: a fault shows as a wrong answer, never as a test that hangs.
  QString message_;
  bool qtOwnDialog_ = false;  // whether the last file dialog was Qt's own, never a desktop's
  std::unique_ptr<QTimer> answering_;
  void answerDialogs(const QString& file, QString* openedIn) {
    message_.clear();
    answering_ = std::make_unique<QTimer>();
    connect(answering_.get(), &QTimer::timeout, [this, file, openedIn] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      if (auto* dialog = qobject_cast<QFileDialog*>(modal))
        qtOwnDialog_ = dialog->testOption(QFileDialog::DontUseNativeDialog);
      if (valdara::test::answerFileDialog(modal, file, openedIn)) return;
      auto* box = qobject_cast<QMessageBox*>(modal);
      message_ = box ? box->text() : QStringLiteral("(an unexpected window)");
      modal->close();
    });
    answering_->start(5);
  }

 private slots:
  void initTestCase() {
    valdara::test::quietenExpectedWarnings();
    QVERIFY(home_.isValid());
    qputenv("XDG_STATE_HOME", (home_.path() + "/state").toUtf8());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
  }

  // Every test starts with the autosave sound, and no answers to dialogs left from the one before.
  void init() {
    valdara::ui::setAutosaveTrouble(std::nullopt);
    answering_.reset();
  }

  void saveThenOpenBringsEveryLabelBack() {
    Program p;
    auto* name = p.control<QLineEdit>(Window::Start, "Text1");
    name->setText(QStringLiteral("Анна"));
    p.start();
    quietTurn(p);
    quietTurn(p);
    const QString saves = QString::fromStdString(valdara::savesFolder());
    const QString file = saves + "/Анна.valdara";
    QString openedIn;
    answerDialogs(file, &openedIn);
    press(p, QKeyCombination(Qt::CTRL, Qt::Key_S));
    QCOMPARE(message_, QString());
    QCOMPARE(openedIn, saves);
    QVERIFY(qtOwnDialog_);
    QVERIFY(QFile::exists(file));
    const QStringList atSave = whatIsShown(*p.controller);
    const Game saved = p.game();

    quietTurn(p);
    p.click(Window::Main, "Command2");  // the chooser is up and the main window disabled
    p.click(Window::Chooser, "Command1");
    quietTurn(p);
    QVERIFY(whatIsShown(*p.controller) != atSave);

    openedIn.clear();
    answerDialogs(file, &openedIn);
    qtOwnDialog_ = false;
    press(p, QKeyCombination(Qt::CTRL, Qt::Key_O));
    QCOMPARE(message_, QString());
    QCOMPARE(openedIn, saves);
    QVERIFY(qtOwnDialog_);
    QCOMPARE(whatIsShown(*p.controller), atSave);
    QVERIFY(p.game() == saved);
    QVERIFY(p.dice.empty());
  }

  // A game resumed with a child window up looks as it did while it was played: the keyboard on
  // the same control and the main window greyed beneath in the same way.
  void aResumedGameLooksAsItWasPlayed_data() {
    QTest::addColumn<int>("child");
    QTest::newRow("battle") << int(Window::BattleEstonia);
    QTest::newRow("improvement, third option marked") << int(Window::Improvement);
  }
  void aResumedGameLooksAsItWasPlayed() {
    QFETCH(int, child);
    const auto up = static_cast<Window>(child);
    Program played;
    played.start();
    auto& c = *played.controller;
    if (up == Window::BattleEstonia) {
      c.play({valdara::Command::OpenBattle, valdara::index(valdara::Front::Estonia)});
    } else {
      played.game().government.improveEnabled = true;
      c.play({valdara::Command::OpenGovernment});
      c.play({valdara::Command::OpenImprovement});
      played.click(Window::Improvement, "Option3");
    }
    QVERIFY(played.visible(up));
    const auto seen = [](Program& p, Window top) {
      QApplication::setActiveWindow(p.window(top));
      QWidget* focus = p.window(top)->focusWidget();
      const QImage news = p.control(Window::Main, "Label1")->grab().toImage();
      return QStringList{focus ? focus->objectName() : QString("(none)"),
                         QString::number(qHashBits(news.constBits(), news.sizeInBytes()))};
    };
    const QStringList whilePlayed = seen(played, up);
    const Game game = played.game();
    played.controller.reset();

    Program resumed;
    resumed.controller->replaceGame(game);
    QVERIFY(resumed.visible(up));
    QCOMPARE(seen(resumed, up), whilePlayed);
  }

  // A country window with its boxes, open when the game was saved, is open again after loading.
  void openRestoresAChildWindowAndItsBoxes() {
    Program p;
    p.start();
    p.click(Window::Main, "Command2");
    p.dice.push(3, 1);
    p.click(Window::Chooser, valdara::countryInfo(Country::Belarus).flagName);
    QVERIFY(p.visible(Window::Belarus));
    const QString file = home_.path() + "/belarus.valdara";
    QVERIFY(!valdara::saveGameFile(p.game(), file.toStdString()));
    const QStringList atSave = whatIsShown(*p.controller);
    p.click(Window::Belarus, "Command1");
    quietTurn(p);
    QString openedIn;
    answerDialogs(file, &openedIn);
    press(p, QKeyCombination(Qt::CTRL, Qt::Key_O));
    QCOMPARE(message_, QString());
    QVERIFY(p.visible(Window::Belarus));
    QVERIFY(!p.window(Window::Main)->isEnabled());
    QCOMPARE(whatIsShown(*p.controller), atSave);
  }

  void badFileIsRefusedAndLeftAsItWas() {
    Program p;
    p.start();
    quietTurn(p);
    const QString file = home_.path() + "/broken.valdara";
    QByteArray bytes = "{\"format\": \"valdara-save\", \"version\": 1, \"playerName\": ";
    {
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(bytes);
    }
    const QStringList before = whatIsShown(*p.controller);
    const Game game = p.game();
    QString openedIn;
    answerDialogs(file, &openedIn);
    press(p, QKeyCombination(Qt::CTRL, Qt::Key_O));
    QVERIFY2(message_.contains(file) && message_.contains("обрывается"), qPrintable(message_));
    QCOMPARE(whatIsShown(*p.controller), before);
    QVERIFY(p.game() == game);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), bytes);
  }

  // A save that fails says why, and the game stays as it was.
  void saveWhereItCannotSaysWhy() {
    Program p;
    p.start();
    const QString blocked = home_.path() + "/not-a-folder";
    QFile block(blocked);
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.close();
    const Game game = p.game();
    QString openedIn;
    answerDialogs(blocked + "/game.valdara", &openedIn);
    press(p, QKeyCombination(Qt::CTRL, Qt::Key_S));
    QVERIFY2(message_.startsWith("Игра не сохранена: не удалось создать папку «" + blocked + "»"),
             qPrintable(message_));
    QVERIFY(p.game() == game);
  }

  // While the last autosave failed, the main window says so beside its menus, the reason its tool
  // tip, and leaving by the menu or by the close box asks first; staying keeps the game.
  void anUnsavedGameIsMarkedAndLeavingAsks() {
    Program p;
    p.start();
    auto* unsaved = p.control<QLabel>(Window::Main, "unsaved");
    QVERIFY(unsaved);
    QVERIFY(!unsaved->isVisible());
    valdara::ui::setAutosaveTrouble(QStringLiteral("диск полон"));
    p.controller->refresh();
    QVERIFY(unsaved->isVisible());
    QCOMPARE(unsaved->text(), QString("Игра не сохранена"));
    QCOMPARE(unsaved->toolTip(), QString("диск полон"));
    const struct {
      const char* how;
      std::function<void()> leave;
      QMessageBox::ButtonRole answer;
      bool ended;
    } tries[] = {
        {"Ctrl+Q, stay", [&p] { press(p, QKeyCombination(Qt::CTRL, Qt::Key_Q)); },
         QMessageBox::RejectRole, false},
        {"close box, stay", [&p] { p.window(Window::Main)->close(); }, QMessageBox::RejectRole,
         false},
        {"Ctrl+Q, leave", [&p] { press(p, QKeyCombination(Qt::CTRL, Qt::Key_Q)); },
         QMessageBox::DestructiveRole, true},
    };
    for (const auto& t : tries) {
      QString asked;
      QTimer* answering = valdara::test::whenModal([&asked, &t](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
          modal->close();
          return;
        }
        asked = box->objectName() + " " + box->text();
        for (QAbstractButton* b : box->buttons())
          if (box->buttonRole(b) == t.answer) b->click();
      });
      t.leave();
      delete answering;
      QVERIFY2(asked == "leaveQuestion Игра не сохранилась автоматически: диск полон. Если выйти "
                        "сейчас, последние ходы пропадут.",
               t.how);
      QVERIFY2(p.game().quit == t.ended, t.how);
      QCOMPARE(p.ended, t.ended);
    }
  }

  // With the autosave sound, leaving asks nothing.
  void aSavedGameLeavesAtOnce() {
    Program p;
    p.start();
    int asked = 0;
    QTimer* answering = valdara::test::whenModal([&asked](QWidget* modal) {
      ++asked;
      modal->close();
    });
    press(p, QKeyCombination(Qt::CTRL, Qt::Key_Q));
    delete answering;
    QCOMPARE(asked, 0);
    QVERIFY(p.ended);
  }

  void itemsStandBetweenEndOfTurnAndExit() {
    Program p;
    p.start();
    auto* file = p.window(Window::Main)->findChild<QMenu*>("file");
    QStringList items;
    for (const QAction* a : file->actions())
      items << a->objectName() + " " + a->text() + " " + a->shortcut().toString();
    QCOMPARE(items, (QStringList{"eturn Конец хода F5", "save Сохранить игру... Ctrl+S",
                                 "open Открыть игру... Ctrl+O", "exit Выход Ctrl+Q"}));
  }
};

QTEST_MAIN(SavedGameMenu)
#include "saved_game_test.moc"
