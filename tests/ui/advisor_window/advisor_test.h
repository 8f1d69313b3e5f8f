// The advisor window tests' common ground: a fresh window per test on its own
// settings file in a temporary folder, file questions answered by the test,
// and small drivers for typing, clicking and reading the tables.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>

#include "tests/ui/platform/font_helpers.h"
#include "ui/advisor_window/advisor_window.h"
#include "ui/advisor_window/form.h"

class AdvisorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new window on the same settings file, the old one closed first.
  void reopen();

  template <typename T>
  T* find(const char* name) const {
    T* child = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QLineEdit* field(advisor_window::Field f) const;
  QLabel* message(advisor_window::Field f) const;
  QTableView* rings() const { return find<QTableView>("rings"); }
  QTableView* windings() const { return find<QTableView>("windings"); }

  // Selects the field's whole text and types `text` key by key, as a user would.
  void typeInto(advisor_window::Field f, const QString& text);
  // Types `text` into `widget` key by key, letters of any alphabet too.
  static void typeText(QWidget* widget, const QString& text);
  // The texts of a table's column, top to bottom as shown.
  static QStringList column(const QTableView* view, int column);
  // Clicks the header of a column of the rings table.
  void clickHeader(int column);
  void clickRow(QTableView* view, int row);
  // Writes `bytes` to a file of that name in the test's folder; returns its path.
  QString writeFile(const QString& name, const QByteArray& bytes);
  // Triggers the window's action of that name, which must exist and be enabled.
  void triggerAction(const char* name);

  QTemporaryDir folder;
  QString settingsPath;
  QString drawerPath;
  QString nextFileAnswer;  // what the file questions answer
  // What the question about unsaved changes answers, and the designs it was asked about.
  advisor_window::AdvisorWindow::Answer changesAnswer =
      advisor_window::AdvisorWindow::Answer::discard;
  QStringList changesAsked;
  QStringList messages;  // what the window said in a message box
  std::unique_ptr<advisor_window::AdvisorWindow> window;
};

// Runs `write` as on a device that fills up: no file may grow beyond `bytes`
// meanwhile (the process's file size limit, its signal ignored so that the
// write fails instead); returns what `write` returned.
bool withFilesNoLargerThan(long bytes, const std::function<bool()>& write);

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}
