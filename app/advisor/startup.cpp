#include "app/advisor/startup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStatusBar>
#include <QTranslator>
#include <algorithm>

#include "ui/advisor_window/advisor_window.h"
#include "ui/advisor_window/files.h"
#include "ui/advisor_window/qt_text.h"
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

DesignArguments designFromArguments(const QStringList& arguments) {
  DesignArguments read;
  advice::SavedDesign& design = read.design;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!argument.startsWith(QStringLiteral("--")) || argument.size() == 2) {
      read.error = advisor_window::u("лишний аргумент «%1»").arg(argument);
      return read;
    }
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
    QString value;
    if (equals >= 0) {
      value = argument.mid(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      read.error = advisor_window::u("параметру --%1 нужно значение").arg(name);
      return read;
    }
    if (name == QStringLiteral("rings")) {
      advice::RingsFile rings;
      QString error;
      if (!advisor_window::readRingsFile(value, rings, error)) {
        read.error = error;
        return read;
      }
      design.rings.insert(design.rings.end(), rings.rings.begin(), rings.rings.end());
      design.tests.insert(design.tests.end(), rings.tests.begin(), rings.tests.end());
      continue;
    }
    const std::string key = name.toStdString();
    auto option = std::find_if(design.options.begin(), design.options.end(),
                               [&](const advice::DesignOption& o) { return o.name == key; });
    if (option == design.options.end()) option = design.options.insert(option, {key, {}});
    option->texts.push_back(value.toStdString());
  }
  return read;
}

int run(const QStringList& arguments) {
  setUpApplication();
  advisor_window::AdvisorWindow window;
  window.show();
  if (!arguments.isEmpty() && !arguments.front().startsWith(QStringLiteral("--"))) {
    window.openDesign(arguments.front());
  } else if (!arguments.isEmpty()) {
    const DesignArguments read = designFromArguments(arguments);
    if (!read.error.isEmpty())
      window.statusBar()->showMessage(advisor_window::u("Командная строка: ") + read.error);
    else
      window.showDesign(read.design, advisor_window::u("Данные из командной строки"));
  }
  return QApplication::exec();
}

}  // namespace advisor_app
