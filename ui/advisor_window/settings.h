// What the advisor window remembers between runs, in an INI file: the design
// on screen (as a design file's text, design_file.h, so that every field and
// option the form has is remembered without a line of its own here), the
// design's file and whether it has unsaved changes, the recent designs, the
// user's rings file and materials file (read again at start, as they are
// then), whether the options and the failing rings are shown, and
// the window's geometry.
//
// A file that cannot be read as a whole, or was written by another format,
// gives the defaults; a value that is missing, of the wrong kind or
// implausible gives that value's default, and a design that does not read
// gives the worked example. The previous format, a key a field, still reads.
// Nothing read here can crash the window.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/advisor_window/design.h"
#include "ui/advisor_window/form.h"

namespace advisor_window {

struct WindowState {
  FormTexts form = defaultForm();
  DesignExtras extras;
  QString designFile;  // empty: a design not saved to a file
  bool modified = false;
  QStringList recentDesigns;  // newest first
  QString ringsFile;          // empty: none
  QString materialsFile;      // empty: none
  bool optionsShown = false;
  bool failingShown = false;
  QByteArray geometry;  // QWidget::saveGeometry(); empty: the default size
};

// ~/.config/zelovit/advisor.conf (the user's configuration folder).
QString defaultSettingsPath();

WindowState loadState(const QString& path);
// Returns false when the file could not be written.
bool saveState(const QString& path, const WindowState& state);

// How many recent designs the File menu lists.
inline constexpr int kRecentDesigns = 8;

}  // namespace advisor_window
