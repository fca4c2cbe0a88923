/*
 * Menu actions that save and open games, the game's warning box, and the record of a failed
 * autosave that decides whether leaving needs a question. Both menu items go through chooseFile.
 * Opening goes on through openGameFile to loadOrRefuse, which gives back the loaded game or shows
 * a warning naming the file, so the controller's game is replaced only on success. The autosave
 * trouble lives in one function-local static that setAutosaveTrouble writes and autosaveTrouble
 * and mayLeave read.
 */
#include "ui/savedgames.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "core/windows.h"
#include "save/autosave.h"
#include "save/files.h"
#include "ui/controller.h"
#include "ui/language.h"

namespace valdara::ui {

namespace {

const QString kTitle = QStringLiteral("Valdara v2.0");

// Made on first use and shared by all three accessors; empty means there is nothing to warn of.
std::optional<QString>& trouble() {
  static std::optional<QString> why;
  return why;
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// The file dialog of both items: our saved games first, any file if the player insists, the
// saves folder and the autosave's folder one click away. The chosen path, or nothing.
std::optional<QString> chooseFile(QWidget* parent, bool saving, const QString& suggested = {}) {
  QFileDialog dialog(parent,
                     translated(saving ? "Сохранить игру" : "Открыть игру"));
  dialog.setObjectName(saving ? QStringLiteral("saveDialog") : QStringLiteral("openDialog"));
  // Qt's own dialog on every desktop, the one the tests drive, rather than whatever a GTK or
  // portal theme would put in its place.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The saves folder is made before setDirectory, so even the first dialog opens inside it.
  const QString saves = fromStd(savesFolder());
  QDir().mkpath(saves);
  dialog.setDirectory(saves);
  dialog.setNameFilters(
      {translated("Сохранённые игры Valdara (*.valdara)"), translated("Все файлы (*)")});
  // In save mode a typed name without a suffix, such as "game", is saved as "game.valdara".
  dialog.setDefaultSuffix(QStringLiteral("valdara"));
  dialog.setSidebarUrls({QUrl::fromLocalFile(saves),
                         QUrl::fromLocalFile(QFileInfo(fromStd(autosavePath())).path()),
                         QUrl::fromLocalFile(QDir::homePath())});
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!suggested.isEmpty()) dialog.selectFile(suggested);
  // Cancel, or an accept with nothing selected, gives nothing; both file modes allow one file, so
  // the first is the choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

// "Анна 2003-04": who and when, in letters any file system takes.
QString suggestedName(const Game& game) {
  // Example: "Анна!" in year 2003, month 4 gives "Анна 2003-04.valdara": only the first 40
  // characters count, others than letters, digits, space, "-" and "_" are dropped, runs of spaces
  // become one, and the month is padded to two digits.
  QString who;
  for (const QChar c : QString::fromStdString(game.playerName).left(40))
    if (c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_') who += c;
  who = who.simplified();
  // A name with nothing left after filtering still gives a usable file name.
  if (who.isEmpty()) who = QStringLiteral("Valdara");
  return QStringLiteral("%1 %2-%3.valdara")
      .arg(who)
      .arg(game.state.year)
      .arg(game.state.month, 2, 10, QChar('0'));
}

}  // namespace

void warnPlayer(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("saveMessage"));
  box.exec();
}

std::optional<QString> autosaveTrouble() { return trouble(); }

void setAutosaveTrouble(const std::optional<QString>& why) { trouble() = why; }

// No trouble: leave at once without a box.
bool mayLeave(QWidget* parent) {
  if (!trouble()) return true;
  QMessageBox box(QMessageBox::Warning, kTitle,
                  translated("Игра не сохранилась автоматически: %1. Если выйти сейчас, "
                             "последние ходы пропадут.")
                      .arg(*trouble()),
                  QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("leaveQuestion"));
  QPushButton* leave = box.addButton(translated("Выйти без сохранения"), QMessageBox::DestructiveRole);
  // Staying is the default, so Enter keeps the game; any way out of the box but the leave button
  // returns false.
  box.setDefaultButton(box.addButton(translated("Остаться в игре"), QMessageBox::RejectRole));
  box.exec();
  return box.clickedButton() == leave;
}

void saveFromMenu(Controller& c, QWidget* parent) {
  if (!isUsable(c.game(), Window::Main)) return;
  const std::optional<QString> path = chooseFile(parent, true, suggestedName(c.game()));
  if (!path) return;
  // saveGameFile gives back a failure text, or nothing when the write worked.
  if (std::optional<std::string> failure =
          saveGameFile(c.game(), path->toStdString(), gameTranslator()))
    warnPlayer(parent, translated("Игра не сохранена: %1.").arg(fromStd(*failure)));
}

void openFromMenu(Controller& c, QWidget* parent) {
  if (!isUsable(c.game(), Window::Main)) return;
  if (const std::optional<QString> path = chooseFile(parent, false)) openGameFile(c, *path, parent);
}

std::optional<Game> loadOrRefuse(const QString& path, QWidget* parent, QString* refusal) {
  Loaded loaded = loadGameFile(path.toStdString(), gameTranslator(), gameLanguages());
  if (loaded.game) return std::move(loaded.game);
  // The path is shown with the platform's separators; the same text goes to `refusal` and to the
  // box.
  const QString text = translated("Не удалось открыть «%1»: %2.")
                           .arg(QDir::toNativeSeparators(path), fromStd(loaded.refusal));
  if (refusal) *refusal = text;
  warnPlayer(parent, text);
  return std::nullopt;
}

bool openGameFile(Controller& c, const QString& path, QWidget* parent, QString* refusal) {
  const std::optional<Game> game = loadOrRefuse(path, parent, refusal);
  // replaceGame runs only on success, so a refused file leaves the game on screen as it was.
  if (game) c.replaceGame(*game);
  return game.has_value();
}

}  // namespace valdara::ui
