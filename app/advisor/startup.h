// Start-up of zelovit-advisor, apart from main() so that the benchmark and the
// tests start the program the same way.
//
// setUpApplication(): the application and display name "Зеловит — подбор
// кольца" (window titles, the accessibility tree), the version from the build,
// the desktop entry's name, and Qt's own translations for the user's language
// (Russian where there are none for it), so that Qt's dialogs and context
// menus speak the window's language.
// run(): the window, shown, with the design file named on the command line
// opened in it (the desktop entry's %f, a double click in a file manager),
// and the event loop; returns its exit code.
#pragma once

#include <QStringList>

namespace advisor_app {

inline constexpr const char* kTitle = "Зеловит — подбор кольца";
inline constexpr const char* kDesktopFileName = "example.zelovit.advisor";

void setUpApplication();
int run(const QStringList& arguments = {});

}  // namespace advisor_app
