#include "ui/platform/menu_bar_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "ui/platform/look.h"
#include "ui/platform/menu_bar.h"

namespace platform {

namespace {

constexpr int kImageBox = 16;     // the square an item's image is centred in
constexpr int kCaptionGap = 3;    // between the image box and the caption
constexpr int kCaptionRight = 4;  // after the caption: 16 + caption + 7 in all
constexpr int kItemPadding = 4;   // above and below the caption, together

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
      paintBevel(*painter, r, dark, light, LowerLeftCorner::bottomRight);
    } else if (selected || framedByKeyboard) {
      paintBevel(*painter, r, light, dark, LowerLeftCorner::bottomRight);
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

}  // namespace

QStyle* menuBarStyle() {
  // One instance for every bar, living as long as the application.
  static QPointer<MenuBarStyle> style;
  if (!style) {
    style = new MenuBarStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace platform
