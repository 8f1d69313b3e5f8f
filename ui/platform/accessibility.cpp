#include "ui/platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMetaObject>
#include <QPointer>

#include "ui/platform/controls.h"
#include "ui/platform/menu_bar.h"

namespace platform {

namespace {

// A painted control that reads as a label or a picture: its name comes from
// the control, its description is its hint.
template <typename Control>
class PaintedAccessible : public QAccessibleWidget {
 public:
  PaintedAccessible(Control* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

  QString text(QAccessible::Text kind) const override {
    auto* control = static_cast<Control*>(widget());
    if (kind == QAccessible::Name && control->accessibleName().isEmpty()) return nameOf(control);
    return QAccessibleWidget::text(kind);
  }

 private:
  static QString nameOf(const Label* label) { return label->caption(); }
  static QString nameOf(const StaticText* banner) { return banner->caption(); }
  static QString nameOf(const Image*) { return {}; }
};

// One command of a MenuBar.
class CommandAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CommandAccessible(MenuBar* bar, QAction* command) : bar_(bar), command_(command) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  bool isValid() const override { return bar_ && command_; }
  QObject* object() const override { return command_; }
  QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(bar_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name && command_ ? command_->text() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect place = bar_->actionGeometry(command_);
    return QRect(bar_->mapToGlobal(place.topLeft()), place.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid() || !bar_->isVisible() || !command_->isVisible()) state.invisible = true;
    if (isValid() && !command_->isEnabled()) state.disabled = true;
    if (isValid() && bar_->keyboardItem() == command_) state.focused = true;
    state.focusable = true;
    return state;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || !isValid() || !command_->isEnabled()) return;
    QMetaObject::invokeMethod(command_, &QAction::trigger, Qt::QueuedConnection);
  }

 private:
  QPointer<MenuBar> bar_;
  QPointer<QAction> command_;
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("platform::Label")) {
    return new PaintedAccessible<Label>(static_cast<Label*>(object), QAccessible::StaticText);
  }
  if (className == QLatin1String("platform::StaticText")) {
    return new PaintedAccessible<StaticText>(static_cast<StaticText*>(object),
                                             QAccessible::StaticText);
  }
  if (className == QLatin1String("platform::Image")) {
    return new PaintedAccessible<Image>(static_cast<Image*>(object), QAccessible::Graphic);
  }
  if (className == QLatin1String("QAction")) {
    auto* command = static_cast<QAction*>(object);
    if (auto* bar = qobject_cast<MenuBar*>(command->parent())) {
      return new CommandAccessible(bar, command);
    }
  }
  return nullptr;
}

}  // namespace

void installAccessibility() {
  QAccessible::installFactory(makeInterface);
}

}  // namespace platform
