#include "ui/news.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

#include "ui/accessibility.h"
#include "ui/gamewindow.h"

namespace valdara::ui {

namespace {

// One piece of news, as a screen reader finds it: a line of text in the window that has the
// keyboard, which takes the screen reader's attention for a moment. It is no widget and draws
// nothing, and the keyboard stays where it was.
class NewsInterface : public QAccessibleInterface {
 public:
  // Held news is no moment of attention but the window's last line, under its own words.
  enum class Kind { Attention, Held };
  NewsInterface(QWidget* window, const QString& text, Kind kind = Kind::Attention)
      : window_(window), text_(text), kind_(kind) {}

  bool isValid() const override { return !window_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!window_) return {};
    if (kind_ == Kind::Attention) return window_->frameGeometry();
    // The window's last line, measured as its controls are, so that it is read after them.
    return {window_->mapToGlobal(QPoint(0, window_->height() - 1)), QSize(window_->width(), 1)};
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = s.focused = kind_ == Kind::Attention;
    return s;
  }

 private:
  QPointer<QWidget> window_;
  QString text_;
  Kind kind_;
};

// The news of the last action. Qt 6.4 reports a changed name or description to a screen reader
// without the new text, so Orca 43 cannot read it; what both honour is a move of the screen
// reader's attention, which Orca reads aloud. Each piece of news is a new object, so the same
// news twice is read twice. News of an action that closed its window waits for the window that
// takes the keyboard next.
class Announcer : public QObject {
 public:
  Announcer() {
    // The window that takes the keyboard may be activated by the window manager only later, so
    // the news looks for it a while. It is never said from within a change of focus: Qt tells
    // the screen reader of the new focus after that, which would cut the news short.
    retry_.setInterval(50);
    connect(&retry_, &QTimer::timeout, this, [this] {
      speakWhenReady();
      if (--retries_ <= 0) retry_.stop();
    });
  }

  void note(const QWidget* value) {
    if (changed_.isEmpty()) acted_ = QApplication::activeWindow();
    if (!changed_.contains(value)) changed_.append(value);
  }

  void announce(bool windowOpened) {
    // What changed in the window the player acted in comes first: the answer to the action.
    // What an action that opened a window changed was not said then; it follows, as it is now.
    QStringList here, elsewhere;
    for (const QPointer<const QWidget>& value : std::as_const(changed_))
      if (value) (value->window() == acted_ ? here : elsewhere) << value->accessibleName();
    for (const QPointer<const QWidget>& value : std::as_const(kept_))
      if (value && !changed_.contains(value)) elsewhere << value->accessibleName();
    if (windowOpened) {
      for (const QPointer<const QWidget>& value : std::as_const(changed_))
        if (!kept_.contains(value)) kept_.append(value);
    } else {
      kept_.clear();
    }
    changed_.clear();
    const QStringList parts = here + elsewhere;
    if (parts.isEmpty()) return;
    const QString news = parts.join(QLatin1String(". "));
    waiting_ = windowOpened ? QString() : news;
    hold(windowOpened ? news : QString());
    speakWhenReady();
    if (!waiting_.isEmpty()) {
      retries_ = 40;
      retry_.start();
    }
  }

  QAccessibleInterface* heldIn(const QWidget* window) const {
    return held_ && window == heldWindow_ ? QAccessible::accessibleInterface(held_) : nullptr;
  }

 private:
  void speakWhenReady() {
    QWidget* focus = QApplication::focusWidget();
    if (!waiting_.isEmpty() && focus && focus->isVisible() && focus->window()->isActiveWindow())
      speak(focus->window());
  }

  void speak(QWidget* window) {
    retry_.stop();
    auto* news = new NewsInterface(window, std::exchange(waiting_, {}));
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(news);
    QAccessibleEvent event(news, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    // The screen reader may still ask about the news before last; older news goes.
    if (older_) QAccessible::deleteAccessibleInterface(older_);
    older_ = previous_;
    previous_ = id;
  }

  // News kept while a window that the action opened is read becomes that window's last line,
  // so that a screen reader reads it with the window's own words as the window opens: the
  // news of a turn that ends the game is heard in the ending window.
  void hold(const QString& news) {
    if (held_) {
      QAccessibleEvent gone(QAccessible::accessibleInterface(held_), QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&gone);
      QAccessible::deleteAccessibleInterface(held_);
      held_ = 0;
    }
    heldWindow_ = openedWindow();
    if (news.isEmpty() || !heldWindow_) return;
    auto* line = new NewsInterface(heldWindow_, news, NewsInterface::Kind::Held);
    held_ = QAccessible::registerAccessibleInterface(line);
    QAccessibleEvent created(line, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
  }

  // The child window that takes the keyboard: up, usable, and not the main window.
  static QWidget* openedWindow() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      const auto* window = qobject_cast<const GameWindow*>(top);
      if (window && window->id() != Window::Main && top->isVisible() && top->isEnabled())
        return top;
    }
    return nullptr;
  }

  QList<QPointer<const QWidget>> changed_;
  QList<QPointer<const QWidget>> kept_;
  QAccessible::Id held_ = 0;
  QPointer<QWidget> heldWindow_;
  QPointer<QWidget> acted_;
  QString waiting_;
  QTimer retry_;
  int retries_ = 0;
  QAccessible::Id previous_ = 0;
  QAccessible::Id older_ = 0;
};

Announcer& announcer() {
  static auto* instance = new Announcer;
  return *instance;
}

}  // namespace

void startNews() { announcer(); }

void noteNews(const QWidget* value) { announcer().note(value); }

QAccessibleInterface* heldNewsIn(const QWidget* window) { return announcer().heldIn(window); }

void announceChanges(bool windowOpened) { announcer().announce(windowOpened); }

}  // namespace valdara::ui
