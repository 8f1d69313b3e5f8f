#include "app/advisor/startup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/advisor_window/advisor_window.h"
#include "ui/advisor_window/ring_drawing.h"
#include "zelovit/version.h"

namespace advisor_app {

namespace {

// Qt's translations of its own texts, for the user's language when Qt has
// them, else Russian like the rest of the window.
void installQtTranslations() {
  auto* translator = new QTranslator(qApp);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
      translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       folder))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

// Russian and Latin text needs no shaping: all it would add is kerning and
// ligatures, and on screen the window's font shows none of them. Shaping
// every text the window measures was a tenth of its start. Scripts that
// cannot be read unshaped (Arabic, the Indic ones) are shaped still, and the
// PDF report asks for shaping in its own fonts.
void skipNeedlessShaping() {
  QFont font = QApplication::font();
  font.setStyleStrategy(QFont::PreferNoShaping);
  QApplication::setFont(font);
}

}  // namespace

void setUpApplication() {
  const QString title = QString::fromUtf8(kTitle);
  QCoreApplication::setApplicationName(title);
  QGuiApplication::setApplicationDisplayName(title);
  QCoreApplication::setApplicationVersion(QString::fromUtf8(
      zelovit::kVersion.data(), static_cast<qsizetype>(zelovit::kVersion.size())));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("example.zelovit.zelovit")));
  installQtTranslations();
  skipNeedlessShaping();
  advisor_window::RingDrawing::installAccessibility();
}

int run(const QStringList& arguments) {
  setUpApplication();
  advisor_window::AdvisorWindow window;
  window.show();
  if (!arguments.isEmpty()) window.openDesign(arguments.front());
  return QApplication::exec();
}

}  // namespace advisor_app
