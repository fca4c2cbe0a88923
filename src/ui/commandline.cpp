#include "ui/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

#include "save/autosave.h"
#include "ui/controller.h"
#include "ui/language.h"
#include "ui/savedgames.h"

namespace valdara::ui {

namespace {

void printTo(std::FILE* stream, const QString& line) {
  std::fputs(line.toLocal8Bit().constData(), stream);
  std::fputc('\n', stream);
}

void nothingToContinue(const QString& why) {
  printTo(stderr, translated("valdara: нечего продолжать: %1").arg(why));
  warnPlayer(nullptr, translated("Нечего продолжать: %1. Начните новую игру.").arg(why));
}

void continueAutosave(Controller& c) {
  const QString path = QString::fromStdString(autosavePath());
  if (!QFileInfo::exists(path)) return nothingToContinue(translated("автосохранения нет"));
  QString refusal;
  const std::optional<Game> game = loadOrRefuse(path, nullptr, &refusal);
  if (!game) return printTo(stderr, "valdara: " + refusal);
  // A game that ended is the player's to look at still: its ending window comes back.
  if (!isWorthKeeping(*game))
    return nothingToContinue(translated("игра в автосохранении ещё не начата"));
  c.replaceGame(*game);
}

// Every option the game takes: both readings of the command line know them all.
void describeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      translated("Valdara v2.0 — пошаговая игра: правьте Латвией с 2001 года."));
  // Our own help option: Qt's says in English what Qt's Latvian translation lacks, and its
  // --help-all would list Qt's options, which a player has no use for.
  parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                      translated("Показать эту справку.")));
  parser.addVersionOption();
  parser.addOption(QCommandLineOption(
      QStringLiteral("continue"),
      translated("Продолжить незаконченную игру из автосохранения, без стартового окна.")));
  parser.addOption(QCommandLineOption(
      QStringLiteral("language"),
      translated("Язык игры на этот запуск: ru (русский), en (английский) или lv (латышский)."),
      translated("язык")));
  parser.addOption(QCommandLineOption(
      QStringLiteral("replay"),
      translated("Показать сохранённую игру ход за ходом, по ходу в секунду: пробел — пауза, "
                 "→ — следующий ход."),
      translated("файл")));
  parser.addPositionalArgument(translated("файл"),
                               translated("Открыть сохранённую игру (.valdara)."),
                               translated("[файл]"));
}

QString replayAlone() {
  return translated("--replay нельзя указать вместе с --continue или файлом");
}

int mistake(const QString& what) {
  printTo(stderr, "valdara: " + what);
  printTo(stderr, translated("Справка: valdara --help"));
  return 1;
}

}  // namespace

std::optional<int> chooseLanguage(const QStringList& arguments) {
  useLanguage(rememberedLanguage().value_or(Language::Russian));
  QCommandLineParser parser;
  describeOptions(parser);
  // Any other mistake on the command line is told when the whole of it is read, in the language
  // asked for: the parser reads every option it knows even past one it does not.
  parser.parse(arguments);
  if (!parser.isSet(QStringLiteral("language"))) return std::nullopt;
  const QString code = parser.value(QStringLiteral("language"));
  const std::optional<Language> asked = languageFromCode(code);
  if (!asked) return mistake(translated("неизвестный язык «%1»: можно ru, en или lv").arg(code));
  useLanguage(*asked);
  return std::nullopt;
}

std::optional<int> answerWithoutTheGame(int argc, char* argv[]) {
  if (argc < 2) return std::nullopt;
  // An application that needs no display: the one the game makes afterwards does.
  QCoreApplication reader(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (std::optional<int> exitCode = chooseLanguage(arguments)) return exitCode;
  QCommandLineParser parser;
  describeOptions(parser);
  // The rest waits for the game's application, which takes Qt's own options out first.
  parser.parse(arguments);
  if (parser.isSet(QStringLiteral("help"))) {
    std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    printTo(stdout, QStringLiteral("valdara %1").arg(kVersion));
    return 0;
  }
  return std::nullopt;
}

std::optional<ReplayAsked> replayAsked(const QStringList& arguments) {
  QCommandLineParser parser;
  describeOptions(parser);
  const bool read = parser.parse(arguments);
  if (!parser.isSet(QStringLiteral("replay"))) return std::nullopt;
  if (!read) return ReplayAsked{{}, mistake(parser.errorText())};
  if (parser.isSet(QStringLiteral("continue")) || !parser.positionalArguments().isEmpty())
    return ReplayAsked{{}, mistake(replayAlone())};
  return ReplayAsked{parser.value(QStringLiteral("replay")), std::nullopt};
}

std::optional<int> openFromCommandLine(Controller& c, const QStringList& arguments,
                                       const std::function<bool(const QString&)>& claim) {
  QCommandLineParser parser;
  describeOptions(parser);
  if (!parser.parse(arguments)) return mistake(parser.errorText());
  const bool resume = parser.isSet(QStringLiteral("continue"));
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return mistake(translated("можно открыть только один файл"));
  if (resume && !files.isEmpty())
    return mistake(translated("--continue и файл нельзя указать вместе"));

  if (claim && !claim(files.isEmpty() ? QString() : files.constFirst())) {
    printTo(stderr, translated("valdara: игра уже запущена, её окно выведено вперёд; вторая копия "
                               "не начинается, чтобы не записать одну игру поверх другой"));
    return 0;
  }
  QString refusal;
  if (resume)
    continueAutosave(c);
  else if (!files.isEmpty() && !openGameFile(c, files.constFirst(), nullptr, &refusal))
    printTo(stderr, "valdara: " + refusal);
  c.refresh();
  return std::nullopt;
}

}  // namespace valdara::ui
