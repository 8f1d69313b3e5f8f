// Start-up of zelovit-advisor, apart from main() so that the benchmark and the
// tests start the program the same way.
//
// setUpApplication(): the application and display name "Зеловит — подбор
// кольца" (window titles, the accessibility tree), the version from the build,
// the desktop entry's name, and Qt's own translations for the user's language
// (Russian where there are none for it), so that Qt's dialogs and context
// menus speak the window's language.
// run(): the window, shown, with the design file named on the command line
// opened in it (the desktop entry's %f, a double click in a file manager), or
// the design that zelovit-advise's options on the command line describe shown
// as a new one (the calculator's «Подобрать кольцо…», a script), and the event
// loop; returns its exit code.
//
// Example:
//   designFromArguments({"--b=0,2", "--load", "12:2", "--load=5:1", "--rings=calc.rings"})
//     -> options b "0,2", load "12:2" and "5:1"; the rings of calc.rings
#pragma once

#include <QString>
#include <QStringList>

#include "advice/formats/design_file.h"

namespace advisor_app {

inline constexpr const char* kTitle = "Зеловит — подбор кольца";
inline constexpr const char* kDesktopFileName = "example.zelovit.advisor";

void setUpApplication();

struct DesignArguments {
  advice::SavedDesign design;
  QString error;  // what is wrong with the arguments; empty when all is well
};

// zelovit-advise's options as a design: each --NAME=VALUE or --NAME VALUE, a
// name given again adding a text (--load); --rings=FILE the design's rings,
// read from the file. What the options mean is the window's to read.
DesignArguments designFromArguments(const QStringList& arguments);
int run(const QStringList& arguments = {});

}  // namespace advisor_app
