#include "ui/platform/menu_bar.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <stdexcept>

namespace platform {

namespace {

constexpr int kImageBox = 16;     // the square an item's image is centred in
constexpr int kCaptionGap = 3;    // between the image box and the caption
constexpr int kCaptionRight = 4;  // after the caption: 16 + caption + 7 in all
constexpr int kItemPadding = 4;   // above and below the caption, together

void drawThinFrame(QPainter* painter, const QRect& r, const QColor& topLeft,
                   const QColor& bottomRight) {
  painter->fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
  painter->fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
  painter->fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
  painter->fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
}

// Sizes and draws the items of a MenuBar; everything else is Fusion's.
class MenuBarStyle : public QProxyStyle {
 public:
  MenuBarStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_MenuBarPanelWidth:
      case PM_MenuBarVMargin:
      case PM_MenuBarHMargin:
      case PM_MenuBarItemSpacing:
        return 0;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    switch (hint) {
      case SH_MenuBar_AltKeyNavigation:
        return 0;  // MenuBar does its own keyboard access, by first letters
      case SH_MenuBar_MouseTracking:
        return 1;
      default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    if (type == CT_MenuBarItem) {
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        const QFontMetrics& metrics = item->fontMetrics;
        return {kImageBox + kCaptionGap + metrics.horizontalAdvance(item->text) + kCaptionRight,
                qMax(kImageBox, metrics.height()) + kItemPadding};
      }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    switch (element) {
      case CE_MenuBarEmptyArea:
        painter->fillRect(option->rect, option->palette.color(QPalette::Window));
        return;
      case CE_MenuBarItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
          drawItem(*item, painter, qobject_cast<const MenuBar*>(widget));
          return;
        }
        break;
      default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

 private:
  static void drawItem(const QStyleOptionMenuItem& item, QPainter* painter, const MenuBar* bar) {
    const QRect r = item.rect;
    const QPalette& palette = item.palette;
    painter->fillRect(r, palette.color(QPalette::Window));

    const bool enabled = item.state & State_Enabled;
    const bool selected = item.state & State_Selected;
    const bool pressed = selected && (item.state & State_Sunken);
    const bool framedByKeyboard =
        bar && bar->keyboardItem() && bar->actionGeometry(bar->keyboardItem()) == r;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    if (pressed) {
      drawThinFrame(painter, r, dark, light);
    } else if (selected || framedByKeyboard) {
      drawThinFrame(painter, r, light, dark);
    }

    const QRect imageBox(r.left(), r.top() + (r.height() - kImageBox) / 2, kImageBox, kImageBox);
    item.icon.paint(painter, imageBox, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);

    const bool windowActive = bar == nullptr || bar->isActiveWindow();
    const QColor text = enabled && windowActive
                            ? palette.color(QPalette::Active, QPalette::WindowText)
                            : palette.color(QPalette::Disabled, QPalette::WindowText);
    painter->setPen(text);
    const QRect captionBox = r.adjusted(kImageBox + kCaptionGap, 0, 0, 0);
    painter->drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.text);
  }
};

QStyle* menuBarStyle() {
  // One instance for every bar, living as long as the application.
  static QPointer<MenuBarStyle> style;
  if (!style) {
    style = new MenuBarStyle;
    style->setParent(qApp);
  }
  return style;
}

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

QIcon menuImage(const QString& resource) {
  QImage image(resource);
  if (image.isNull()) {
    throw std::runtime_error("Cannot read the menu image " + resource.toStdString());
  }
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb transparentColor = image.pixel(0, image.height() - 1) & RGB_MASK;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & RGB_MASK) == transparentColor) line[x] = 0;
    }
  }
  return QIcon(QPixmap::fromImage(image));
}

// ---------------------------------------------------------------------------
// Keyboard access. Watches the key events of the bar's window from the
// application, before the focused control sees them.

class MenuBar::Keys : public QObject {
 public:
  explicit Keys(MenuBar* bar) : QObject(bar), bar_(bar) { qApp->installEventFilter(this); }

  bool active = false;  // the bar has been made active from the keyboard

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        return isOurKeyboardTarget(watched) && keyPress(static_cast<QKeyEvent*>(event));
      case QEvent::KeyRelease:
        return isOurKeyboardTarget(watched) && keyRelease(static_cast<QKeyEvent*>(event));
      case QEvent::MouseButtonPress:
      case QEvent::NonClientAreaMouseButtonPress:
        altAlone_ = false;
        if (active) bar_->leaveKeyboardMode();
        return false;
      case QEvent::WindowActivate:
        if (watched == bar_->window()) bar_->update();  // captions back to black
        return false;
      case QEvent::WindowDeactivate:
      case QEvent::Hide:
        if (watched == bar_->window()) {
          bar_->update();
          altAlone_ = false;
          if (active) bar_->leaveKeyboardMode();
        }
        return false;
      default:
        return false;
    }
  }

 private:
  // A key event reaches the focused control first, then its parents; only the
  // first delivery in the bar's own window counts.
  bool isOurKeyboardTarget(QObject* watched) const {
    QWidget* window = bar_->window();
    if (!window->isActiveWindow()) return false;
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = window;
    return watched == target && target->window() == window;
  }

  bool keyPress(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Alt) {
      if (event->isAutoRepeat()) return active;
      if (active) {  // Alt again puts the bar away
        bar_->leaveKeyboardMode();
        altAlone_ = false;
        return true;
      }
      altAlone_ = true;
      return false;
    }
    if (key == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      altAlone_ = false;
      active ? bar_->leaveKeyboardMode() : bar_->enterKeyboardMode();
      return true;
    }
    if (isModifierKey(key)) return active;  // Shift for a capital keeps the bar active
    if (altAlone_) {
      // A key pressed with Alt held: the bar takes the letter directly.
      altAlone_ = false;
      if (event->modifiers() != Qt::AltModifier) return false;
      QAction* item = bar_->itemForLetter(typedLetter(event));
      if (item == nullptr) return false;
      bar_->carryOut(item);
      return true;
    }
    if (!active) return false;
    switch (key) {
      case Qt::Key_Escape:
        bar_->leaveKeyboardMode();
        return true;
      case Qt::Key_Left:
        bar_->moveKeyboardItem(-1);
        return true;
      case Qt::Key_Right:
        bar_->moveKeyboardItem(+1);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: {
        QAction* item = bar_->keyboardItem();
        bar_->leaveKeyboardMode();
        bar_->carryOut(item);
        return true;
      }
      default: {
        QAction* item = bar_->itemForLetter(typedLetter(event));
        bar_->leaveKeyboardMode();
        bar_->carryOut(item);
        return true;
      }
    }
  }

  bool keyRelease(QKeyEvent* event) {
    if (event->key() != Qt::Key_Alt || event->isAutoRepeat()) return false;
    if (altAlone_) {
      altAlone_ = false;
      bar_->enterKeyboardMode();
    }
    return false;
  }

  MenuBar* bar_;
  bool altAlone_ = false;  // Alt is down and nothing else happened since
};

// ---------------------------------------------------------------------------

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent), keys_(new Keys(this)) {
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

void MenuBar::changeEvent(QEvent* event) {
  // Captions are grey while the window is inactive.
  if (event->type() == QEvent::ActivationChange) update();
  QMenuBar::changeEvent(event);
}

void MenuBar::enterKeyboardMode() {
  keys_->active = true;
  keyboardItem_ = nullptr;
  moveKeyboardItem(+1);
}

void MenuBar::leaveKeyboardMode() {
  keys_->active = false;
  keyboardItem_ = nullptr;
  update();
}

void MenuBar::moveKeyboardItem(int step) {
  const QList<QAction*> items = actions();
  if (items.isEmpty()) return;
  const int count = static_cast<int>(items.size());
  int index = keyboardItem_ ? static_cast<int>(items.indexOf(keyboardItem_)) : (step > 0 ? -1 : 0);
  for (int tried = 0; tried < count; ++tried) {
    index = (index + step + count) % count;
    if (items.at(index)->isVisible() && items.at(index)->isEnabled()) break;
  }
  keyboardItem_ = items.at(index);
  update();
}

QAction* MenuBar::itemForLetter(QChar letter) const {
  if (!letter.isLetterOrNumber()) return nullptr;
  const QChar wanted = letter.toUpper();
  for (QAction* item : actions()) {
    const QString caption = item->text();
    if (item->isVisible() && !caption.isEmpty() && caption.at(0).toUpper() == wanted) return item;
  }
  return nullptr;
}

void MenuBar::carryOut(QAction* item) {
  if (item != nullptr && item->isEnabled()) item->trigger();
}

}  // namespace platform
