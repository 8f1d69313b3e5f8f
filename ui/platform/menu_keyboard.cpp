#include "ui/platform/menu_keyboard.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace platform {

namespace {

bool isModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_unknown:
      return true;
    default:
      return false;
  }
}

// The character a key stands for: its text, or for keys that carry none
// (as with Alt held on some systems) the key code, which is the upper-case
// letter for letters of any alphabet.
QChar typedLetter(const QKeyEvent* event) {
  const QString text = event->text();
  if (!text.isEmpty()) return text.at(0);
  const int key = event->key();
  if (key > 0 && key < 0x10000) return QChar(key);
  return {};
}

}  // namespace

MenuKeyboard::MenuKeyboard(QMenuBar* bar) : QObject(bar), bar_(bar) {
  qApp->installEventFilter(this);
}

bool MenuKeyboard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return isOurKeyboardTarget(watched) && keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
      return isOurKeyboardTarget(watched) && keyRelease(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
      altAlone_ = false;
      if (active_) deactivate();
      return false;
    case QEvent::WindowActivate:
      if (watched == bar_->window()) bar_->update();  // captions back to black
      return false;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
      if (watched == bar_->window()) {
        bar_->update();
        altAlone_ = false;
        if (active_) deactivate();
      }
      return false;
    default:
      return false;
  }
}

// A key event reaches the focused control first, then its parents; only the
// first delivery in the bar's own window counts.
bool MenuKeyboard::isOurKeyboardTarget(QObject* watched) const {
  QWidget* window = bar_->window();
  if (!window->isActiveWindow()) return false;
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = window;
  return watched == target && target->window() == window;
}

bool MenuKeyboard::keyPress(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Alt) {
    if (event->isAutoRepeat()) return active_;
    if (active_) {  // Alt again puts the bar away
      deactivate();
      altAlone_ = false;
      return true;
    }
    altAlone_ = true;
    return false;
  }
  if (key == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    altAlone_ = false;
    active_ ? deactivate() : activate();
    return true;
  }
  if (isModifierKey(key)) {
    // Alt with Shift or Ctrl is a chord (Alt+Shift switches the keyboard
    // layout): it does not arm the bar as a lone Alt does. Shift for a
    // capital keeps an already active bar active.
    altAlone_ = false;
    return active_;
  }
  if (altAlone_) {
    // A key pressed with Alt held: the bar takes the letter directly.
    altAlone_ = false;
    if (event->modifiers() != Qt::AltModifier) return false;
    QAction* item = itemForLetter(typedLetter(event));
    if (item == nullptr) return false;
    carryOut(item);
    return true;
  }
  if (!active_) return false;
  switch (key) {
    case Qt::Key_Escape:
      deactivate();
      return true;
    case Qt::Key_Left:
      moveFrame(-1);
      return true;
    case Qt::Key_Right:
      moveFrame(+1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      QAction* item = framedItem_;
      deactivate();
      carryOut(item);
      return true;
    }
    default: {
      QAction* item = itemForLetter(typedLetter(event));
      deactivate();
      carryOut(item);
      return true;
    }
  }
}

bool MenuKeyboard::keyRelease(QKeyEvent* event) {
  if (event->key() != Qt::Key_Alt || event->isAutoRepeat()) return false;
  if (altAlone_) {
    altAlone_ = false;
    activate();
  }
  return false;
}

void MenuKeyboard::activate() {
  active_ = true;
  framedItem_ = nullptr;
  moveFrame(+1);
}

void MenuKeyboard::deactivate() {
  active_ = false;
  framedItem_ = nullptr;
  bar_->update();
}

void MenuKeyboard::moveFrame(int step) {
  const QList<QAction*> items = bar_->actions();
  if (items.isEmpty()) return;
  const int count = static_cast<int>(items.size());
  int index = framedItem_ ? static_cast<int>(items.indexOf(framedItem_)) : (step > 0 ? -1 : 0);
  for (int tried = 0; tried < count; ++tried) {
    index = (index + step + count) % count;
    if (items.at(index)->isVisible() && items.at(index)->isEnabled()) break;
  }
  framedItem_ = items.at(index);
  bar_->update();
}

QAction* MenuKeyboard::itemForLetter(QChar letter) const {
  if (!letter.isLetterOrNumber()) return nullptr;
  const QChar wanted = letter.toUpper();
  for (QAction* item : bar_->actions()) {
    const QString caption = item->text();
    if (item->isVisible() && !caption.isEmpty() && caption.at(0).toUpper() == wanted) return item;
  }
  return nullptr;
}

void MenuKeyboard::carryOut(QAction* item) {
  if (item != nullptr && item->isEnabled()) item->trigger();
}

}  // namespace platform
