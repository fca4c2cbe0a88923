#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include "ui/gamewindow.h"
#include "ui/language.h"
#include "ui/nameboxaccessible.h"

namespace valdara::ui {

namespace {

constexpr const char* kHeading = "valdaraHeading";
constexpr const char* kReadWithValue = "valdaraReadWithValue";
constexpr const char* kChosen = "valdaraChosen";

// A button, flag, treaty box or option of the game: pressing or toggling it is a click, which
// asks the game's rule; the widget then shows what the game holds. Qt's own toggle would tick a
// treaty box on screen that the game never granted.
class RuledButtonAccessible : public QAccessibleWidget {
 public:
  explicit RuledButtonAccessible(QAbstractButton* button)
      : QAccessibleWidget(button, roleOf(button)) {}

  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) s = button()->text().remove(QLatin1Char('&'));
    return s;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = button()->isCheckable();
    const QVariant chosen = button()->property(kChosen);
    s.checked = chosen.isValid() ? chosen.toBool() : button()->isChecked();
    const auto* box = qobject_cast<const QCheckBox*>(button());
    s.checkStateMixed = box && box->checkState() == Qt::PartiallyChecked;
    s.pressed = button()->isDown();
    return s;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (button()->isEnabled()) {
      if (button()->isCheckable()) names << toggleAction();
      names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction() || action == toggleAction() || action == showMenuAction()) {
      if (button()->isEnabled()) button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  static QAccessible::Role roleOf(const QAbstractButton* button) {
    if (qobject_cast<const QCheckBox*>(button)) return QAccessible::CheckBox;
    if (qobject_cast<const QRadioButton*>(button)) return QAccessible::RadioButton;
    return QAccessible::Button;
  }
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A label: its text, or the picture it shows. A heading read with its values has no name of its
// own, so that a screen reader reading the whole window does not read it twice.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    if (label()->property(kReadWithValue).toBool()) return {};
    const QString name = label()->accessibleName();
    return name.isEmpty() ? label()->text() : name;
  }

 private:
  QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* heldNewsIn(const QWidget* window);

// A window of the game, with the news held in it as its last line, if any (see Announcer).
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(GameWindow* window)
      : QAccessibleWidget(window, window->id() == Window::Main ? QAccessible::Window
                                                                : QAccessible::Dialog) {}

  int childCount() const override { return QAccessibleWidget::childCount() + (held() ? 1 : 0); }
  QAccessibleInterface* child(int index) const override {
    return index == QAccessibleWidget::childCount() ? held() : QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const QAccessibleInterface* news = held();
    return news && child == news ? QAccessibleWidget::childCount()
                                 : QAccessibleWidget::indexOfChild(child);
  }

 private:
  QAccessibleInterface* held() const { return heldNewsIn(widget()); }
};

bool ofTheGame(const QWidget* widget) {
  return !widget->objectName().startsWith(QLatin1String("qt_")) &&
         qobject_cast<const GameWindow*>(widget->window());
}

// Child windows and the start dialog are dialogs to a screen reader, which then reads their
// messages as they open; the main window is the application's frame.
QAccessibleInterface* gameInterface(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || !ofTheGame(widget)) return nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return nameBoxInterface(edit);
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    return new RuledButtonAccessible(button);
  if (auto* label = qobject_cast<QLabel*>(widget)) return new LabelAccessible(label);
  if (auto* window = qobject_cast<GameWindow*>(widget)) return new WindowAccessible(window);
  return nullptr;
}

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
    waiting_ = parts.join(QLatin1String(". "));
    if (windowOpened) {
      last_ = waiting_;
      waiting_.clear();
      hold(last_);
    } else {
      hold({});
    }
    speakWhenReady();
    if (!waiting_.isEmpty()) {
      retries_ = 40;
      retry_.start();
    }
  }

  QString last() const { return last_; }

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
    last_ = waiting_;
    waiting_.clear();
    auto* news = new NewsInterface(window, last_);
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
  QString last_;
  QTimer retry_;
  int retries_ = 0;
  QAccessible::Id previous_ = 0;
  QAccessible::Id older_ = 0;
};

// The texts and figures that Tab reaches while a screen reader listens. Qt turns its
// accessibility on when a screen reader asks for it, which may be after the windows are built.
class TabReach : public QAccessible::ActivationObserver {
 public:
  TabReach() : active_(QAccessible::isActive()) { QAccessible::installActivationObserver(this); }

  void add(QWidget* widget) {
    widgets_.append(widget);
    apply(widget);
  }
  void accessibilityActiveChanged(bool active) override {
    active_ = active;
    for (const QPointer<QWidget>& widget : std::as_const(widgets_)) apply(widget);
  }

 private:
  void apply(QWidget* widget) const {
    if (widget) widget->setFocusPolicy(active_ ? Qt::TabFocus : Qt::NoFocus);
  }

  QList<QPointer<QWidget>> widgets_;
  bool active_;
};

TabReach& tabReach() {
  static auto* instance = new TabReach;
  return *instance;
}

Announcer& announcer() {
  static auto* instance = new Announcer;
  return *instance;
}

QAccessibleInterface* heldNewsIn(const QWidget* window) { return announcer().heldIn(window); }

}  // namespace

void installAccessibility() {
  static const bool installed = (QAccessible::installFactory(gameInterface), true);
  (void)installed;
  announcer();
}

void readWithHeading(QWidget* value, const QString& heading) {
  value->setProperty(kHeading, translated(heading));
  const auto* label = qobject_cast<const QLabel*>(value);
  const auto* button = qobject_cast<const QAbstractButton*>(value);
  value->setAccessibleName(spokenName(value, label ? label->text() : button ? button->text() : ""));
}

void readWithHeading(QWidget* value, QLabel* heading) {
  readWithHeading(value, heading->text());
  readOnlyWithItsValues(heading);
}

void readOnlyWithItsValues(QLabel* heading) { heading->setProperty(kReadWithValue, true); }

QString spokenName(const QWidget* value, const QString& text) {
  const QString heading = value->property(kHeading).toString();
  if (heading.isEmpty()) return text;
  return heading + (heading.endsWith(QLatin1Char(':')) ? QLatin1String(" ") : QLatin1String(": ")) +
         text;
}

void reachableByTab(QWidget* after, const QList<QWidget*>& readables) {
  // Qt orders only widgets that take focus, so the chain is laid first and then put to sleep.
  // Qt also leaves a widget where it is when, skipping what takes no focus, it follows `after`
  // already, as it does round the end of the chain; the window takes focus for that moment, so
  // that the first control stays the first the keyboard reaches.
  QWidget* window = after->window();
  const Qt::FocusPolicy windowPolicy = window->focusPolicy();
  window->setFocusPolicy(Qt::TabFocus);
  for (QWidget* readable : readables) {
    readable->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(after, readable);
    after = readable;
  }
  window->setFocusPolicy(windowPolicy);
  for (QWidget* readable : readables) tabReach().add(readable);
}

void readAsChosen(QAbstractButton* option, bool chosen) {
  const QVariant before = option->property(kChosen);
  option->setProperty(kChosen, chosen);
  if (before.isValid() && before.toBool() == chosen) return;
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(option, changed);
  QAccessible::updateAccessibility(&event);
}

void noteChangedValue(const QWidget* value) {
  const QWidget* window = value->window();
  if (value->property(kHeading).toString().isEmpty() || !window->isVisible() ||
      !value->isVisibleTo(window))
    return;
  announcer().note(value);
}

void announceChanges(bool windowOpened) { announcer().announce(windowOpened); }

QString lastAnnouncement() { return announcer().last(); }

}  // namespace valdara::ui
