#include "ui/commandline.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

#include "save/autosave.h"
#include "ui/controller.h"
#include "ui/savedgames.h"

namespace valdara::ui {

namespace {

void printTo(std::FILE* stream, const QString& line) {
  std::fputs(line.toLocal8Bit().constData(), stream);
  std::fputc('\n', stream);
}

void nothingToContinue(const QString& why) {
  printTo(stderr, QStringLiteral("valdara: нечего продолжать: %1").arg(why));
  warnPlayer(nullptr, QStringLiteral("Нечего продолжать: %1. Начните новую игру.").arg(why));
}

void continueAutosave(Controller& c) {
  const QString path = QString::fromStdString(autosavePath());
  if (!QFileInfo::exists(path)) return nothingToContinue(QStringLiteral("автосохранения нет"));
  QString refusal;
  const std::optional<Game> game = loadOrRefuse(c, path, nullptr, &refusal);
  if (!game) return printTo(stderr, "valdara: " + refusal);
  if (!canContinue(*game))
    return nothingToContinue(QStringLiteral("последняя игра уже закончена"));
  c.replaceGame(*game);
}

}  // namespace

std::optional<int> openFromCommandLine(Controller& c, const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Valdara v2.0 — пошаговая игра: правьте Латвией с 2001 года."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption resume(
      QStringLiteral("continue"),
      QStringLiteral("Продолжить незаконченную игру из автосохранения, без стартового окна."));
  parser.addOption(resume);
  parser.addPositionalArgument(QStringLiteral("файл"),
                               QStringLiteral("Открыть сохранённую игру (.valdara)."),
                               QStringLiteral("[файл]"));
  const auto mistake = [](const QString& what) {
    printTo(stderr, "valdara: " + what);
    printTo(stderr, QStringLiteral("Справка: valdara --help"));
    return 1;
  };
  if (!parser.parse(arguments)) return mistake(parser.errorText());
  // Qt's own options are its to describe, and it ends the program after.
  if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);
  if (parser.isSet(help)) {
    std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    printTo(stdout, QStringLiteral("valdara %1").arg(QCoreApplication::applicationVersion()));
    return 0;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return mistake(QStringLiteral("можно открыть только один файл"));
  if (parser.isSet(resume) && !files.isEmpty())
    return mistake(QStringLiteral("--continue и файл нельзя указать вместе"));

  QString refusal;
  if (parser.isSet(resume))
    continueAutosave(c);
  else if (!files.isEmpty() && !openGameFile(c, files.constFirst(), nullptr, &refusal))
    printTo(stderr, "valdara: " + refusal);
  c.refresh();
  return std::nullopt;
}

}  // namespace valdara::ui
