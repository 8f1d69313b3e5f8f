// The window tests' common ground: the application set up as start-up sets
// it, a fresh main window (and About window) per test, the error box replaced
// by a recorder, and small drivers for menu commands and hints.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

#include "ui/main_window/main_window.h"
#include "ui/platform/controls.h"

class QAction;

struct RecordedBox {
  QString caption;
  QString text;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The window's action of that name: it must exist and be enabled; then it is triggered.
  void triggerAction(const char* name);
  // Clicks the menu bar item of that name with the mouse.
  void clickMenuItem(const char* name);
  QAction* action(const char* name) const;

  // Types `text` into a field after selecting its whole text, as a user would.
  void typeInto(int field, const QString& text);  // field 1 … 12

  // The hint that shows when the pointer rests at `at` (client coordinates), or "".
  QString hintAt(QPoint at) const;

  // Runs the event loop as start-up does, with `step` posted first; returns its exit code
  // (99 when nothing ended it within five seconds).
  int execWith(const std::function<void()>& step);

  TForm1* window() const { return Form1; }
  std::vector<RecordedBox> boxes;
};

// A QString from a UTF-8 literal (the window's texts are Russian).
inline QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Keys of Cyrillic letters carry the upper-case letter's code.
inline constexpr Qt::Key kEr = Qt::Key(0x0420);  // Р
inline constexpr Qt::Key kVe = Qt::Key(0x0412);  // В
inline constexpr Qt::Key kO = Qt::Key(0x041E);   // О

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QColor& color, std::ostream* out) {
  *out << color.name(QColor::HexArgb).toStdString();
}
