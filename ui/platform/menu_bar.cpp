#include "ui/platform/menu_bar.h"

#include <QAction>
#include <QEvent>

#include "ui/platform/menu_bar_style.h"
#include "ui/platform/menu_keyboard.h"

namespace platform {

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent), keyboard_(new MenuKeyboard(this)) {
  // The bar belongs to its window, not to a desktop-wide menu.
  setNativeMenuBar(false);
  setStyle(menuBarStyle());
}

MenuBar::~MenuBar() = default;

QAction* MenuBar::addCommand(const QString& name, const QString& caption, const QIcon& image,
                             const QString& hint) {
  Q_ASSERT(!caption.contains(QLatin1Char('&')));
  auto* item = new QAction(image, caption, this);
  item->setObjectName(name);
  item->setProperty("hint", hint);
  item->setMenuRole(QAction::NoRole);
  addAction(item);
  return item;
}

QAction* MenuBar::keyboardItem() const {
  return keyboard_->framedItem();
}

void MenuBar::changeEvent(QEvent* event) {
  // Captions are grey while the window is inactive.
  if (event->type() == QEvent::ActivationChange) update();
  QMenuBar::changeEvent(event);
}

}  // namespace platform
