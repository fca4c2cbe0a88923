#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

namespace valdara::ui {

namespace {

constexpr const char* kContext = "Valdara";

struct LanguageRow {
  Language language;
  const char* code;
  const char* name;
};
constexpr LanguageRow kRows[] = {
    {Language::Russian, "ru", "Русский"},
    {Language::English, "en", "English"},
    {Language::Latvian, "lv", "Latviešu"},
};

const LanguageRow& row(Language language) { return kRows[static_cast<int>(language)]; }

// Read by the autosave's thread too, which words its failures in it.
std::atomic<Language> inUse{Language::Russian};
std::unique_ptr<QTranslator> installed;
std::unique_ptr<QTranslator> qtsOwn;
// Whether a translator is installed, for the autosave's thread too, which may word a failure.
std::atomic<bool> translating{false};

struct TranslatorInUse final : Translator {
  std::string text(std::string_view source) const override {
    if (!translating.load(std::memory_order_acquire)) return std::string(source);
    return translated(QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size())))
        .toStdString();
  }
  std::string_view language() const override { return row(inUse.load()).code; }
};

// One language's texts for the rules, whichever language the windows are in: a game keeps
// writing its summary in its own language, and a replay writes it as it was written.
class LanguageTexts final : public Translator {
 public:
  explicit LanguageTexts(const LanguageRow& row) : code_(row.code) {
    if (!file_.load(QStringLiteral(":/i18n/valdara_") + QLatin1String(row.code) + ".qm"))
      qFatal("valdara: the %s translation is missing from the program", row.code);
  }
  std::string text(std::string_view source) const override {
    const std::string key(source);
    const QString text = file_.translate(kContext, key.c_str());
    return text.isEmpty() ? key : text.toStdString();
  }
  std::string_view language() const override { return code_; }

 private:
  QTranslator file_;
  const char* code_;
};

// Each translation is read when a game first asks for it, on whichever thread asks: a game in
// Russian reads none.
class GameLanguages final : public Languages {
 public:
  const Translator* find(std::string_view code) const override {
    if (code == row(Language::Russian).code) return &sourceTexts();
    for (Language language : {Language::English, Language::Latvian}) {
      if (code != row(language).code) continue;
      Loaded& loaded = loaded_[static_cast<int>(language)];
      std::call_once(loaded.once, [&loaded, language] {
        loaded.texts = std::make_unique<LanguageTexts>(row(language));
      });
      return loaded.texts.get();
    }
    return nullptr;
  }

 private:
  struct Loaded {
    std::once_flag once;
    std::unique_ptr<LanguageTexts> texts;
  };
  mutable std::array<Loaded, std::size(kLanguages)> loaded_;
};

// The settings file lives in the XDG config folder, read afresh each time, so a test can
// point it elsewhere.
QSettings settings() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QSettings(folder + "/valdara/valdara.conf", QSettings::IniFormat);
}

constexpr const char* kLanguageKey = "language";

// Qt's own words (the buttons of a message box, the file dialogs, the command line's help) in
// the language, from the translations that come with Qt. Without them Qt speaks English and
// the game goes on.
std::unique_ptr<QTranslator> installQtsOwnWords(Language language) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load("qtbase_" + languageCode(language),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace

QString languageCode(Language language) { return QString::fromLatin1(row(language).code); }

std::optional<Language> languageFromCode(const QString& code) {
  for (const LanguageRow& r : kRows)
    if (code == QLatin1String(r.code)) return r.language;
  return std::nullopt;
}

QString languageName(Language language) { return QString::fromUtf8(row(language).name); }

void useLanguage(Language language) {
  translating.store(false, std::memory_order_release);
  for (std::unique_ptr<QTranslator>* translator : {&installed, &qtsOwn}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
  inUse = language;
  qtsOwn = installQtsOwnWords(language);
  if (language == Language::Russian) return;
  auto translator = std::make_unique<QTranslator>();
  // The files are compiled into the program: failing to load one is a fault of the build.
  if (!translator->load(":/i18n/valdara_" + languageCode(language) + ".qm"))
    qFatal("valdara: the %s translation is missing from the program", row(language).code);
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  translating.store(true, std::memory_order_release);
}

Language languageInUse() { return inUse.load(); }

QString translated(const char* source) {
  // Russian has no translator: its texts are the sources, and start-up asks no file for them.
  if (!translating.load(std::memory_order_acquire)) return QString::fromUtf8(source);
  return QCoreApplication::translate(kContext, source);
}

QString translated(const QString& source) {
  if (!translating.load(std::memory_order_acquire)) return source;
  return QCoreApplication::translate(kContext, source.toUtf8().constData());
}

QString translated(const char* source, int count) {
  if (!translating.load(std::memory_order_acquire)) return QString::fromUtf8(source);
  return QCoreApplication::translate(kContext, source, nullptr, count);
}

const Translator& gameTranslator() {
  static const TranslatorInUse translator;
  return translator;
}

const Languages& gameLanguages() {
  static const GameLanguages languages;
  return languages;
}

QString pictureInLanguage(const char* name) {
  const QString picture = QString::fromLatin1(name);
  const Language language = inUse.load();
  return language == Language::Russian ? picture : picture + "_" + languageCode(language);
}

std::optional<Language> rememberedLanguage() {
  return languageFromCode(settings().value(kLanguageKey).toString());
}

void rememberLanguage(Language language) {
  QSettings s = settings();
  s.setValue(kLanguageKey, languageCode(language));
  s.sync();
}

}  // namespace valdara::ui
