#include "ui/platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "ui/platform/accessibility.h"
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

// Qt's own texts (the edit fields' context menus, standard buttons) in the
// user's language, from the translations installed with Qt. Without them the
// program keeps Qt's English texts.
void installQtTranslations() {
  static QPointer<QTranslator> installed;
  if (installed) return;
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
    installed = translator;
  } else {
    delete translator;
  }
}

}  // namespace

void setUpApplication() {
  QApplication::setStyle(new ApplicationStyle);
  QGuiApplication::setQuitOnLastWindowClosed(false);
  installQtTranslations();
  installAccessibility();
}

}  // namespace platform
