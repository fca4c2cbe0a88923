#include "ui/nameboxaccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace valdara::ui {

namespace {

// Where a boundary query starts and ends, as [start, end) in code units.
struct Span {
  int start;
  int end;
};

// The item of the given kind (letter, word or the space between words, sentence) that holds
// the code unit at offset, which must lie inside the text.
Span itemAt(QTextBoundaryFinder::BoundaryType type, const QString& text, int offset) {
  const auto edge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
  QTextBoundaryFinder finder(type, text);
  finder.setPosition(offset);
  int start = offset;
  while (start > 0 && !(finder.boundaryReasons() & edge)) start = finder.toPreviousBoundary();
  finder.setPosition(offset);
  int end = finder.toNextBoundary();
  while (end > 0 && end < text.size() && !(finder.boundaryReasons() & edge))
    end = finder.toNextBoundary();
  return {std::max(start, 0), end < 0 ? static_cast<int>(text.size()) : end};
}

// Qt 6.4 answers a word, sentence or line query at the very end of a text by searching past
// the end for ever, which froze the game as soon as a screen reader moved by word in the name
// box. Here every walk ends: at the end of the text a letter is empty and a word or sentence
// is the last one, as other toolkits answer. The name box holds one line.
Span spanAt(const QString& text, int offset, QAccessible::TextBoundaryType type) {
  const int length = static_cast<int>(text.size());
  if (offset < 0 || offset > length) return {-1, -1};
  switch (type) {
    case QAccessible::CharBoundary:
      if (offset == length) return {length, length};
      return itemAt(QTextBoundaryFinder::Grapheme, text, offset);
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary:
      if (length == 0) return {0, 0};
      return itemAt(type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                      : QTextBoundaryFinder::Sentence,
                    text, std::min(offset, length - 1));
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
      break;
  }
  return {0, length};
}

QString piece(const QString& text, Span span, int* startOffset, int* endOffset) {
  *startOffset = span.start;
  *endOffset = span.end;
  return span.start < 0 ? QString() : text.mid(span.start, span.end - span.start);
}

class NameBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit NameBoxAccessible(QLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? content() : QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value) edited(text);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !edit()->isReadOnly();
    s.selectableText = true;
    return s;
  }

  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
  }
  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int index) override {
    if (index == 0) edit()->deselect();
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    if (index != 0) return;
    const int start = clamped(startOffset), end = clamped(endOffset);
    edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override { edit()->setCursorPosition(clamped(position)); }
  QString text(int startOffset, int endOffset) const override {
    const int start = clamped(startOffset), end = clamped(endOffset);
    return start < end ? content().mid(start, end - start) : QString();
  }
  int characterCount() const override { return static_cast<int>(content().size()); }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    return piece(content(), spanAt(content(), offset, type), startOffset, endOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    const QString all = content();
    const Span at = spanAt(all, offset, type);
    const Span before = at.start > 0 ? spanAt(all, at.start - 1, type) : Span{-1, -1};
    return piece(all, before, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    const QString all = content();
    const Span at = spanAt(all, offset, type);
    const bool last = at.start < 0 || at.end >= all.size();
    return piece(all, last ? Span{-1, -1} : spanAt(all, at.end, type), startOffset, endOffset);
  }
  // Where a letter stands on screen, measured from the caret, which the box keeps in view.
  QRect characterRect(int offset) const override {
    const QString all = content();
    if (offset < 0 || offset >= all.size()) return {};
    const QFontMetrics metrics(edit()->font());
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.center().x() -
                  metrics.horizontalAdvance(all.left(edit()->cursorPosition())) +
                  metrics.horizontalAdvance(all.left(offset));
    QRect r(x, caret.top(), metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height());
    r.moveTo(edit()->mapToGlobal(r.topLeft()));
    return r;
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    edit()->setCursorPosition(clamped(endIndex));
    edit()->setCursorPosition(clamped(startIndex));
  }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset < 0 ? -1 : 0;
    *endOffset = offset < 0 ? -1 : characterCount();
    return {};
  }

  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, {});
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    const int start = clamped(startOffset), end = std::max(start, clamped(endOffset));
    edited(content().left(start) + text + content().mid(end));
  }

 private:
  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
  QString content() const { return edit()->text(); }
  int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
  // As typing would: a box that takes no keys takes no edits either.
  void edited(const QString& text) {
    if (edit()->isEnabled() && !edit()->isReadOnly() && edit()->window()->isEnabled())
      edit()->setText(text);
  }
};

}  // namespace

QAccessibleInterface* nameBoxInterface(QLineEdit* box) { return new NameBoxAccessible(box); }

}  // namespace valdara::ui
