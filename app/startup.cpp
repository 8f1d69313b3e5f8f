#include "app/startup.h"

#include <QApplication>
#include <QIcon>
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
  const int exitCode = QApplication::exec();
  aboutWindow.reset();  // last created, first destroyed
  return exitCode;
}

}  // namespace app
