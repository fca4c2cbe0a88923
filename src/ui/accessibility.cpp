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

#include "ui/gamewindow.h"
#include "ui/language.h"
#include "ui/nameboxaccessible.h"
#include "ui/news.h"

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


// The texts and figures that Tab reaches while a screen reader listens. Qt turns its
// accessibility on when a screen reader asks for it, which may be after the windows are built.
class ScreenReaderWatch : public QAccessible::ActivationObserver {
 public:
  ScreenReaderWatch() : active_(QAccessible::isActive()) {
    QAccessible::installActivationObserver(this);
  }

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

ScreenReaderWatch& screenReaderWatch() {
  static auto* instance = new ScreenReaderWatch;
  return *instance;
}

}  // namespace

void installAccessibility() {
  static const bool installed = (QAccessible::installFactory(gameInterface), true);
  (void)installed;
  startNews();
  screenReaderWatch();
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
  for (QWidget* readable : readables) screenReaderWatch().add(readable);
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
  noteNews(value);
}

}  // namespace valdara::ui
