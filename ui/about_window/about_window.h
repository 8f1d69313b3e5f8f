// The About window: a borderless panel with a text about the program and a
// live clock, reached from the main window's "О программе" and left by "Назад".
//
// Created hidden at start-up, it lives until exit. Its clock ticks once a
// second from creation on, shown or not, and writes the local time in the
// long time format of the user's locale, read again whenever the system
// announces a change of regional settings. Every showing puts the window at
// the same place on the screen with the memo holding the keyboard focus. A
// close request that reaches it other than by "Назад" (Alt+F4, the window
// manager) acts as "Назад", so the program is never left without a visible
// window.
//
// Example, with the Russian locale of glibc ("%T"):
//   Timer1Timer() at 9:05:07  -> ST1 reads "09:05:07", 4 px wider and higher than its text
#pragma once

#include <QLabel>
#include <QTime>
#include <functional>

#include "ui/about_window/time_format.h"
#include "ui/platform/form.h"

class QAction;
class QPlainTextEdit;
class QTimer;

namespace platform {
class Bevel;
class MenuBar;
}  // namespace platform

namespace about_window {

// The clock face: yellow, a thin single border with a soft raised bevel
// inside it, sized to its text plus that border (4 × 4 when empty), its left
// and top edges fixed. Shows its hint as every control of the program does.
class ClockText : public QLabel {
  Q_OBJECT

 public:
  // Border line plus bevel on each side.
  static constexpr int kEdge = 2;

  explicit ClockText(QWidget* parent);

  // Replaces the text and fits the size to it at once.
  void setClockText(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void fitToText();
};

}  // namespace about_window

class TForm2 : public platform::Form {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  platform::Bevel* Bevel1;
  about_window::ClockText* ST1;
  QPlainTextEdit* Memo1;
  platform::MenuBar* MainMenu1;
  QAction* N1;
  QTimer* Timer1;

  void N1Click();      // Back: shows Form1, then hides this window
  void Timer1Timer();  // writes the current local time into ST1

  // Where the clock reads the time of day; tests put fixed times here.
  using TimeSource = std::function<QTime()>;
  void setTimeSource(TimeSource source);
  // The format the clock writes in until the next change of regional settings.
  void setTimeFormat(const about_window::LongTimeFormat& format);

  // Showing puts the window at its place and makes it the active window.
  void setVisible(bool visible) override;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setUpWindow();
  void createFrame();
  void createClock();
  void createMemo();
  void createMenu();
  void createTimer();

  about_window::LongTimeFormat timeFormat_;
  TimeSource timeSource_;
  bool quitting_ = false;  // the application asks its windows to close before it quits
};

// The one About window, assigned at start-up before its construction begins.
extern TForm2* Form2;
