#include "app/startup.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <exception>

#include "engine/numeric_text.h"
#include "ui/about_window/about_window.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/application.h"
#include "ui/platform/error_box.h"

namespace app {

namespace {

// The platform's report of a window that could not be created.
void reportStartupFailure(const char* message) {
  std::fprintf(stderr, "zelovit: %s\n", message);
  platform::showErrorBox(message);
}

template <typename Window>
bool create(Window*& reference, const std::function<Window*()>& make) {
  try {
    reference = make();
    return reference != nullptr;
  } catch (const std::exception& error) {
    reference = nullptr;
    reportStartupFailure(error.what());
  } catch (...) {
    reference = nullptr;
    reportStartupFailure("");
  }
  return false;
}

}  // namespace

WindowMakers standardWindows() {
  return {[] { return new TForm1; }, [] { return new TForm2; }};
}

void setUpApplication() {
  platform::setUpApplication();
  engine::reread_decimal_separator();
  const QString title = QString::fromUtf8(kTitle);
  // The help file is named by the bare title; the program ships none.
  qApp->setProperty("helpFile", title);
  QCoreApplication::setApplicationName(title);
  QGuiApplication::setApplicationDisplayName(title);
  QCoreApplication::setApplicationVersion(QStringLiteral(ZELOVIT_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("example.zelovit.Zelovit"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/zelovit/icon32.png")));
}

int run(const WindowMakers& makers) {
  setUpApplication();
  if (!create(Form1, makers.mainWindow)) return 1;
  Form1->show();
  // The program's first window comes up active, as the desktop does for a
  // program just started; window managers may still decide otherwise.
  Form1->activateWindow();
  if (!create(Form2, makers.aboutWindow)) {
    delete Form1;
    Form1 = nullptr;
    return 1;
  }
  const int exitCode = QApplication::exec();
  // Last created, first destroyed.
  delete Form2;
  Form2 = nullptr;
  delete Form1;
  Form1 = nullptr;
  return exitCode;
}

}  // namespace app
