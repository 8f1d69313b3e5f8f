// Start-up and shutdown: the application texts, the windows' creation order,
// every way of closing the main window, the windows destroyed at exit, and a
// window that cannot be created.

#include "app/startup.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "tests/ui/gui_test.h"
#include "ui/about_window/about_window.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/controls.h"
#include "ui/platform/form.h"

using about_window::AboutWindow;
using main_window::MainWindow;

namespace {

using Application = GuiTest;
using Shutdown = GuiTest;

// The program's windows still alive, by name.
QStringList liveWindows() {
  // Only platform::Form windows count, so Qt's other top-level widgets do not show up in the list.
  QStringList names;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (qobject_cast<platform::Form*>(top) != nullptr) names << top->objectName();
  }
  return names;
}

// Appends `window`'s name to `destroyed` when it is destroyed.
void recordDestruction(QWidget* window, QStringList& destroyed) {
  // The name is copied when the connection is made, and the list is captured by reference, so the
  // list has to outlive the window.
  QObject::connect(window, &QObject::destroyed,
                   [&destroyed, name = window->objectName()] { destroyed << name; });
}

}  // namespace

TEST_F(Application, CarriesTitleHelpFileVersionAndIcon) {
  EXPECT_EQ(QCoreApplication::applicationName(), u("Зеловит"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), u("Зеловит"));
  // The help file property carries the application's name.
  EXPECT_EQ(qApp->property("helpFile").toString(), u("Зеловит"));
  EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(ZELOVIT_PROJECT_VERSION));
  EXPECT_EQ(QApplication::windowIcon().pixmap(QSize(32, 32)).size(), QSize(32, 32));
  // Closing the last window does not quit by itself; the event loop ends only when the program's
  // own exit path runs.
  EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(Shutdown, EveryWayOfClosingTheMainWindowEndsTheEventLoopWithZero) {
  // Each way is a named action run once the event loop is up; the About case opens that window
  // first and then closes the main window.
  const NamedAction ways[] = {
      {"Выйти by the menu", [this] { triggerAction(window(), "N2"); }},
      {"Выйти by Alt, В",
       [] {
         QWidget* focus = QApplication::focusWidget();
         QTest::keyClick(focus, Qt::Key_Alt);
         clickKey(focus, kVe, u("в"));
       }},
      {"close button (window system)",
       [this] {
         // The close event goes to the native window handle, the way the window system delivers
         // its close button.
         QCloseEvent event;
         QCoreApplication::sendEvent(window()->windowHandle(), &event);
       }},
      {"Alt+F4", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier); }},
      {"close()", [this] { window()->close(); }},
      {"close() while the About window shows",
       [this] {
         triggerAction(window(), "N3");
         window()->close();
       }},
  };
  for (const NamedAction& way : ways) {
    SCOPED_TRACE(way.name);
    // A fresh main window for each way: TearDown then SetUp, so one way's state does not leak into
    // the next.
    TearDown();
    SetUp();
    // execWith runs the event loop with the action and returns its exit code, which has to be 0.
    EXPECT_EQ(execWith(way.act), 0);
  }
  // No way of closing may show an error box.
  EXPECT_TRUE(boxes.empty());
}

TEST(Startup, RunsTheWindowsInOrderAndDestroysThemAtExit) {
  ErrorBoxRecorder boxes;
  QStringList destroyed;
  MainWindow* mainWindow = nullptr;
  bool checked = false;
  // The makers are called in order, main window first, then About, and each one records when its
  // window is destroyed.
  const app::WindowMakers makers{
      [&] {
        mainWindow = new MainWindow;
        recordDestruction(mainWindow, destroyed);
        return mainWindow;
      },
      [&] {
        // The main window exists and is visible before the About window is made.
        EXPECT_NE(mainWindow, nullptr);
        EXPECT_TRUE(mainWindow != nullptr && mainWindow->isVisible());
        auto* about = new AboutWindow;
        recordDestruction(about, destroyed);
        // Queued with a zero delay, so the checks run only once the event loop is running, with
        // About as the context object.
        QTimer::singleShot(0, about, [&, about] {
          EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == mainWindow; }));
          EXPECT_TRUE(mainWindow->isVisible());
          EXPECT_FALSE(about->isVisible());
          // Focus starts in the main window's E1 edit.
          EXPECT_EQ(QApplication::focusWidget(), control<platform::Edit>(mainWindow, "E1"));
          checked = true;
          // Ends the run from inside the loop, so app::run returns.
          mainWindow->exit();
        });
        return about;
      }};
  EXPECT_EQ(app::run(makers), 0);
  EXPECT_TRUE(checked);
  // The About window first, then the main window; none is left.
  EXPECT_EQ(destroyed, (QStringList{"Form2", "Form1"}));
  EXPECT_EQ(liveWindows(), QStringList());
  EXPECT_TRUE(boxes.empty());
}

TEST(Startup, AWindowThatCannotBeCreatedIsReportedAndEndsWithOne) {
  ErrorBoxRecorder boxes;
  QStringList destroyed;
  const app::WindowMakers failingMain{
      []() -> MainWindow* { throw std::runtime_error("Cannot read the picture"); },
      [&] {
        auto* about = new AboutWindow;
        recordDestruction(about, destroyed);
        return about;
      }};
  // A maker that throws makes run return 1 without calling the next maker.
  EXPECT_EQ(app::run(failingMain), 1);
  EXPECT_EQ(destroyed, QStringList());  // the About window was never made
  EXPECT_EQ(liveWindows(), QStringList());

  const app::WindowMakers failingAbout{
      [&] {
        auto* mainWindow = new MainWindow;
        recordDestruction(mainWindow, destroyed);
        return mainWindow;
      },
      []() -> AboutWindow* { throw std::runtime_error("No clock"); }};
  EXPECT_EQ(app::run(failingAbout), 1);
  // The main window that was already made is still destroyed when the About maker throws.
  EXPECT_EQ(destroyed, QStringList{"Form1"});
  EXPECT_EQ(liveWindows(), QStringList());

  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, u("Зеловит"));
  // The box puts a full stop after the exception's message, and its caption is the application
  // name.
  EXPECT_EQ(boxes[0].text, QStringLiteral("Cannot read the picture."));
  EXPECT_EQ(boxes[1].text, QStringLiteral("No clock."));
}
