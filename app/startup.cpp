#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <exception>
#include <memory>

#include "ui/about_window/about_window.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/application.h"
#include "ui/platform/error_box.h"
#include "zelovit/version.h"

using about_window::AboutWindow;
using main_window::MainWindow;

namespace app {

namespace {

// The platform's report of a window that could not be created.
void reportStartupFailure(const char* message) {
  std::fprintf(stderr, "zelovit: %s\n", message);
  platform::showErrorBox(message);
}

// The window `make` returns, or null when it could not be made (reported).
template <typename Window>
std::unique_ptr<Window> create(const std::function<Window*()>& make) {
  try {
    return std::unique_ptr<Window>(make());
  } catch (const std::exception& error) {
    reportStartupFailure(error.what());
  } catch (...) {
    reportStartupFailure("");
  }
  return nullptr;
}

}  // namespace

QString advisorProgram() {
  const QString here = QCoreApplication::applicationDirPath();
  for (const QString& candidate : {here + QStringLiteral("/zelovit-advisor"),
                                   here + QStringLiteral("/advisor/zelovit-advisor")})
    if (QFileInfo(candidate).isExecutable()) return candidate;
  return QStandardPaths::findExecutable(QStringLiteral("zelovit-advisor"));
}

QString adviseRing(const QStringList& options, const QStringList& ring) {
  const QString program = advisorProgram();
  if (program.isEmpty()) return QStringLiteral("программа zelovit-advisor не найдена");
  // The ring goes as the one ring of a rings file, named as users name a
  // ring: К, then D×d×h.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QString path = folder + QStringLiteral("/calculator.rings");
  QFile file(path);
  if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return file.errorString();
  const QString name = QString::fromUtf8("К") + ring.join(QString::fromUtf8("×"));
  file.write(
      (name + QLatin1Char('\t') + ring.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
  if (!file.flush()) return file.errorString();
  file.close();
  if (!QProcess::startDetached(program, options + QStringList{QStringLiteral("--rings=") + path}))
    return QStringLiteral("не удалось запустить «%1»").arg(program);
  return {};
}

WindowMakers standardWindows() {
  return {[] { return new MainWindow; }, [] { return new AboutWindow; }};
}

void setUpApplication() {
  platform::setUpApplication();
  const QString title = QString::fromUtf8(kTitle);
  // The help file is named by the bare title; the program ships none.
  qApp->setProperty("helpFile", title);
  QCoreApplication::setApplicationName(title);
  QGuiApplication::setApplicationDisplayName(title);
  QCoreApplication::setApplicationVersion(QString::fromUtf8(
      zelovit::kVersion.data(), static_cast<qsizetype>(zelovit::kVersion.size())));
  QGuiApplication::setDesktopFileName(QStringLiteral("example.zelovit.zelovit"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/zelovit/icon32.png")));
}

void connectWindows(MainWindow& mainWindow, AboutWindow& aboutWindow) {
  QObject::connect(&mainWindow, &MainWindow::aboutRequested, &aboutWindow, [&] {
    mainWindow.setVisible(false);
    aboutWindow.setVisible(true);
  });
  QObject::connect(&aboutWindow, &AboutWindow::backRequested, &mainWindow, [&] {
    // Shown and made active, as the About window is: without a window
    // manager nothing else would give it the keyboard back.
    mainWindow.setVisible(true);
    mainWindow.raise();
    mainWindow.activateWindow();
    aboutWindow.setVisible(false);
  });
}

int run(const WindowMakers& makers) {
  setUpApplication();
  std::unique_ptr<MainWindow> mainWindow = create(makers.mainWindow);
  if (!mainWindow) return 1;
  mainWindow->show();
  // The program's first window comes up active, as the desktop does for a
  // program just started; window managers may still decide otherwise.
  mainWindow->activateWindow();
  std::unique_ptr<AboutWindow> aboutWindow = create(makers.aboutWindow);
  if (!aboutWindow) return 1;
  connectWindows(*mainWindow, *aboutWindow);
  QObject::connect(
      mainWindow.get(), &MainWindow::ringAdviceRequested, mainWindow.get(),
      [](const QStringList& options, const QStringList& ring) {
        const QString problem = adviseRing(options, ring);
        if (!problem.isEmpty())
          platform::showErrorBox((QString::fromUtf8("Подбор кольца: ") + problem).toStdString());
      });
  const int exitCode = QApplication::exec();
  aboutWindow.reset();  // last created, first destroyed
  return exitCode;
}

}  // namespace app
