// Start-up and shutdown of Зеловит.
//
// run() is the whole life of the program once the QApplication exists:
//   1. application settings (style, hints, close rule);
//   2. help file name "Зеловит" (property "helpFile"), then the title "Зеловит"
//      (application name and display name: the error box's caption), the
//      version and the icon;
//   3. the main window, shown centred on the desktop;
//   4. the About window, hidden (its clock starts ticking), and the switching
//      between the two;
//   5. the event loop, until the main window is closed in any way;
//   6. the About window destroyed, then the main window; exit code 0.
// The main window's "Подобрать кольцо…" starts the ring advisor beside it
// (adviseRing); a failure to start it is said in the error box.
// A window that cannot be created is reported (standard error and the error
// box) and the program ends with exit code 1.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace main_window {
class MainWindow;
}
namespace about_window {
class AboutWindow;
}

namespace app {

inline constexpr const char* kTitle = "Зеловит";

// How the two windows are made; the tests substitute failing ones.
struct WindowMakers {
  std::function<main_window::MainWindow*()> mainWindow;
  std::function<about_window::AboutWindow*()> aboutWindow;
};
WindowMakers standardWindows();

// Steps 1 and 2, without any window.
void setUpApplication();

// The switching pair: "О программе" hides the main window, then shows the
// About window; "Назад" shows the main window, then hides the About window.
// The window shown is made the active one.
void connectWindows(main_window::MainWindow& mainWindow, about_window::AboutWindow& aboutWindow);

// zelovit-advisor beside this program (in the build tree, in its own folder
// below), else on the PATH; empty when there is none.
QString advisorProgram();

// Starts the ring advisor on the calculator's design: `options` as the
// advisor takes them on its command line, the ring (D, d, h as typed) in a
// rings file of its own in the user's cache. Empty when it started, else why not.
QString adviseRing(const QStringList& options, const QStringList& ring);

// Steps 1 to 6; returns the exit code.
int run(const WindowMakers& makers = standardWindows());

}  // namespace app
