// Whatever a player types as a name is shown as typed: in the main window's caption and on both
// ending windows, as plain text, however strange the name, and a megabyte of it does not hang.
// Only what a saved game could not hold is left out: the characters that cut or turn the title,
// and whatever passes 65536 bytes of UTF-8.

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <vector>

#include "../seeded_dice.h"
#include "ui_test_support.h"

namespace valdara::test {
namespace {

constexpr int kGeneratedNames = 2000;
const QString kTitle = QStringLiteral("Valdara v2.0 - ");

// Code units of the kinds that trip text handling up, as ranges to draw from.
struct Range {
  char16_t first, last;
};
constexpr Range kRanges[] = {
    {0x0000, 0x001F},  // control characters, NUL and newlines among them
    {0x007F, 0x009F},  // DEL and the C1 controls
    {0x0300, 0x036F},  // combining marks
    {0x0590, 0x05FF},  // Hebrew, written right to left
    {0x0600, 0x06FF},  // Arabic, right to left
    {0x200B, 0x200F},  // zero-width spaces and direction marks
    {0x2028, 0x202E},  // line and paragraph separators, embeddings and overrides
    {0x2066, 0x2069},  // direction isolates
    {0x0400, 0x04FF},  // Cyrillic
    {0xE000, 0xE0FF},  // private use
    {0xFDD0, 0xFDEF},  // noncharacters
    {0xFFF9, 0xFFFF},  // specials: the replacement character, U+FFFE and U+FFFF
};

// Whole pieces: markup, entities, the caption's "[*]", mnemonics, format strings, emoji with
// joiners, flags and skin tones, and text that looks like broken encodings.
const QString kPieces[] = {
    "<b>x</b>", "<img src=x>", "<a href=\"x\">y</a>", "<br>", "<!--", "<script>alert(1)</script>",
    "<html><body>", "<qt>", "&amp;", "&lt;", "&#0;", "&", "&&", "[*]", "[*][*]", "%1", "%s",
    "%n", "\\x00", "\\u0000", "%00", "Ã(", "Ð\u0098", "ï»¿", "\uFEFF", "\U0001F600",
    "\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F1F1\U0001F1FB", "\U0001F44D\U0001F3FD",
    "\u2764\uFE0F", "\U0010FFFD", "Игрок1", " ",
};

QString generatedName(SeededDice& dice) {
  QString name;
  for (int pieces = dice.below(9); pieces > 0; --pieces) {
    if (dice.oneIn(2)) {
      name += kPieces[dice.below(static_cast<int>(std::size(kPieces)))];
      continue;
    }
    const Range& r = kRanges[dice.below(static_cast<int>(std::size(kRanges)))];
    for (int letters = dice.roll(4); letters > 0; --letters)
      name += QChar(static_cast<char16_t>(r.first + dice.below(r.last - r.first + 1)));
  }
  return name;
}

// The caption as the window system is given it, which is what the player reads.
QString shownCaption(const Program& p) {
  const QWidget* main = p.window(Window::Main);
  return main && main->windowHandle() ? main->windowHandle()->title() : QString();
}

// The name typed into the start dialog, the game started, then won and lost in one turn.
// Returns what went wrong, or nothing.
QString playWithName(const QString& typed, const QString& expected, bool paint) {
  Program p;
  auto* box = p.control<QLineEdit>(Window::Start, "Text1");
  box->setText(typed);
  p.start();
  p.winAndLoseInOneTurn();
  if (!p.visible(Window::Victory) || !p.visible(Window::Resignation))
    return "the turn did not end the game";
  if (!p.diceSpent()) return "the turn did not throw its two dice";
  if (p.game().playerName != expected.toStdString()) return "the game holds another name";
  if (box->text() != expected) return "the name box shows another name";
  if (shownCaption(p) != kTitle + expected) return "the caption shows another name";
  for (Window ending : {Window::Victory, Window::Resignation}) {
    auto* label = p.control<QLabel>(ending, "Label2");
    if (label->textFormat() != Qt::PlainText) return "an ending window reads names as markup";
    if (label->text() != expected) return "an ending window shows another name";
  }
  // Drawing a window lays out every text on it, which is where a long name would hang.
  if (paint)
    for (Window w : {Window::Start, Window::Main, Window::Victory, Window::Resignation})
      p.window(w)->grab();
  return {};
}

// The name as a game keeps it: without the control characters, the separators, the embeddings
// and overrides, and the isolates.
QString withoutControls(const QString& name) {
  QString kept;
  for (QChar c : name) {
    const char16_t u = c.unicode();
    const bool control = u <= 0x1F || (u >= 0x7F && u <= 0x9F) || (u >= 0x2028 && u <= 0x202E) ||
                         (u >= 0x2066 && u <= 0x2069);
    if (!control) kept += c;
  }
  return kept;
}

QString printable(const QString& name) {
  QString out;
  for (QChar c : name.left(60)) out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
  return out;
}

}  // namespace

class NamesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { quietenExpectedWarnings(); }
  void strangeNamesAreShownAsTyped_data();
  void strangeNamesAreShownAsTyped();
  void controlCharactersAreLeftOut_data();
  void controlCharactersAreLeftOut();
  void generatedNamesAreShownAsTyped();
  void aMegabyteNameIsCutWhereAFileCanHoldIt();
  void loneHalvesOfEmojiBecomeQuestionMarks();
};

void NamesTest::strangeNamesAreShownAsTyped_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("empty") << QString();
  QTest::newRow("markup") << QString("<b>Вождь</b><img src=x>");
  QTest::newRow("caption placeholder") << QString("a[*]b");
  QTest::newRow("two placeholders") << QString("[*][*]");
  QTest::newRow("three placeholders") << QString("[*][*][*]x[*]");
  QTest::newRow("mnemonic") << QString("&Игрок && &");
  QTest::newRow("right to left") << QString("שלום مرحبا");
  QTest::newRow("combining marks")
      << QString("Z\u0301\u0302\u0303\u0304\u0305\u0306\u0307a\u0308");
  QTest::newRow("emoji")
      << QString("\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1F1\U0001F1FB");
  QTest::newRow("specials") << QString("\uFFFD\uFFFE\uFFFF\uFEFF");
  QTest::newRow("blanks around") << QString("  Игрок  ");
}

void NamesTest::strangeNamesAreShownAsTyped() {
  QFETCH(QString, name);
  const QString wrong = playWithName(name, name, true);
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void NamesTest::controlCharactersAreLeftOut_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("kept");
  QTest::newRow("NUL inside") << QString::fromUtf16(u"a\u0000b", 3) << QString("ab");
  QTest::newRow("newlines") << QString("первая\nвторая\r\nтретья")
                            << QString("перваявтораятретья");
  QTest::newRow("right to left") << QString("\u202Eשלום مرحبا\u202C") << QString("שלום مرحبا");
  QTest::newRow("isolates and C1") << QString("\u2067a\u0085b\u2069") << QString("ab");
  QTest::newRow("separators") << QString("a\u2028b\u2029c") << QString("abc");
}

void NamesTest::controlCharactersAreLeftOut() {
  QFETCH(QString, typed);
  QFETCH(QString, kept);
  const QString wrong = playWithName(typed, kept, true);
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void NamesTest::generatedNamesAreShownAsTyped() {
  SeededDice dice(2001);
  for (int i = 0; i < kGeneratedNames; ++i) {
    const QString name = generatedName(dice);
    const QString wrong = playWithName(name, withoutControls(name), false);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("name %1 (%2): %3")
                                             .arg(i).arg(printable(name), wrong)));
  }
  qInfo("%d generated names tried", kGeneratedNames);
}

// A megabyte of name neither hangs nor crashes: the game keeps its first 65536 bytes, cut between
// two letters, and every window shows those.
void NamesTest::aMegabyteNameIsCutWhereAFileCanHoldIt() {
  const QString pattern = QStringLiteral("Игрок <b>&[*]</b>שלום\u0301\U0001F600 ");
  QString name;
  while (name.size() < 1024 * 1024) name += pattern;
  // The pattern takes 37 bytes: 1771 of them fill 65527, and the 9 bytes left hold "Игро",
  // with no room for its last letter.
  QString kept;
  for (int i = 0; i < 1771; ++i) kept += pattern;
  kept += QStringLiteral("Игро");
  QCOMPARE(pattern.toUtf8().size(), 37);
  QCOMPARE(kept.toUtf8().size(), 65535);
  const QString wrong = playWithName(name, kept, true);
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// A lone half of a surrogate pair is no character at all, and the game keeps its name as UTF-8,
// which cannot hold one: Qt writes a question mark for it, and every window shows that.
void NamesTest::loneHalvesOfEmojiBecomeQuestionMarks() {
  const QChar high(0xD83D), low(0xDE00);  // the halves of U+1F600
  const struct {
    QString typed, shown;
  } cases[] = {
      {"a" + QString(high), "a?"},
      {low + QString("b"), "?b"},
      {low + QString(high), "??"},
  };
  for (const auto& c : cases) {
    const QString wrong = playWithName(c.typed, c.shown, true);
    QVERIFY2(wrong.isEmpty(), qPrintable(c.shown + ": " + wrong));
  }
}

}  // namespace valdara::test

QTEST_MAIN(valdara::test::NamesTest)
#include "names_test.moc"
