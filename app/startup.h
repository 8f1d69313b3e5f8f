// Start-up and shutdown of Зеловит.
//
// run() is the whole life of the program once the QApplication exists:
//   1. application settings (style, hints, close rule), the user's decimal separator;
//   2. help file name "Зеловит" (property "helpFile"), then the title "Зеловит"
//      (application name and display name: the error box's caption), the
//      version 1.0.0.2 and the icon;
//   3. the main window Form1, shown centred on the desktop;
//   4. the About window Form2, hidden (its clock starts ticking);
//   5. the event loop, until Form1 is closed in any way;
//   6. Form2 destroyed, then Form1; exit code 0.
// A window that cannot be created is reported (standard error and the error
// box) and the program ends with exit code 1.
#pragma once

#include <functional>

class TForm1;
class TForm2;

namespace app {

inline constexpr const char* kTitle = "Зеловит";

// How the two windows are made; the tests substitute failing ones.
struct WindowMakers {
  std::function<TForm1*()> mainWindow;
  std::function<TForm2*()> aboutWindow;
};
WindowMakers standardWindows();

// Steps 1 and 2, without any window.
void setUpApplication();

// Steps 1 to 6; returns the exit code.
int run(const WindowMakers& makers = standardWindows());

}  // namespace app
