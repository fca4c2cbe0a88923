#include "ui/startdialog.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <limits>

#include "ui/controller.h"
#include "ui/formkit.h"
#include "ui/language.h"

namespace valdara::ui {

namespace {
constexpr unsigned kOlive = 0x404000;
}  // namespace

StartDialog::StartDialog(Controller& c)
    : GameWindow(Window::Start, c, Kind::Start, {3015, 1710}, kOlive, "Valdara v2.0") {
  QWidget* w = client();
  makeLabel(w, "Label1", "Запустить Valdara v2.0?", twips(120, 0, 3015, 255),
            {.foreground = kYellow, .font = kSans975});
  auto* ok = makeButton(w, "Command1", "ОК", twips(120, 360, 1335, 375));
  auto* cancel = makeButton(w, "Command2", "Отмена", twips(1560, 360, 1335, 375));
  makeLabel(w, "Label2", "Перед тем, как нажать \"ОК\" введите своё имя!",
            twips(120, 840, 2775, 375), {.foreground = kYellow, .wrap = true});
  name_ = new QLineEdit(w);
  name_->setObjectName("Text1");
  name_->setGeometry(twips(120, 1320, 2775, 285));
  name_->setAccessibleName(translated("Имя игрока"));
  name_->setMaxLength(std::numeric_limits<int>::max());  // the name has no limit of its own
  name_->setText(QString::fromStdString(c.game().playerName));

  connect(ok, &QPushButton::clicked, this, [&c] { c.play({Command::StartGame}); });
  connect(cancel, &QPushButton::clicked, this, [&c] { c.play({Command::CancelStart}); });
  connect(name_, &QLineEdit::textChanged, this, [&c](const QString& text) {
    c.play({Command::SetName, 0, 0, text.toStdString()});
  });
  setTabOrder(name_, ok);
  setTabOrder(ok, cancel);
  name_->setFocus();
  // Typing a name replaces the default one rather than joining it.
  name_->selectAll();
  // While the player reads this dialog and types a name, the main window is built, so that "ОК"
  // has only to show it; not before the dialog's first paint, which it would hold back.
  client()->installEventFilter(this);
}

bool StartDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client() && event->type() == QEvent::Paint) {
    client()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { controller().prepare(Window::Main); });
  }
  return GameWindow::eventFilter(watched, event);
}

void StartDialog::sync(const Game& game) {
  const QString name = QString::fromStdString(game.playerName);
  if (name_->text() != name) name_->setText(name);
}

}  // namespace valdara::ui
