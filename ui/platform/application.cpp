#include "ui/platform/application.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

#include "ui/platform/controls.h"

namespace platform {

namespace {

class ApplicationStyle : public QProxyStyle {
 public:
  ApplicationStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintPause;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void setUpApplication() {
  QApplication::setStyle(new ApplicationStyle);
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace platform
