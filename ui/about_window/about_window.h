// The About window: a borderless panel with a text about the program and a
// live clock, reached from the main window's "О программе" and left by "Назад".
//
// Created hidden at start-up, it lives until exit. Its clock ticks once a
// second from creation on, shown or not, and writes the local time in the
// long time format of the user's locale, read again whenever the system
// announces a change of regional settings. Every showing puts the window at
// the same place on the screen with the text holding the keyboard focus. A
// close request that reaches it other than by "Назад" (Alt+F4, the window
// manager) acts as "Назад", so the program is never left without a visible
// window. "Назад" only asks to go back (backRequested): start-up, which owns
// both windows, does the switching.
//
//   C++ name             objectName
//   AboutWindow          Form2
//   clock_               ST1
//   text_                Memo1
//   menuBar_             MainMenu1
//   backAction_          N1            back()
//   ticker_              Timer1        showTime()
//   (created, not kept)  Bevel1        the frame around the text
//
// Example, with the Russian locale of glibc ("%T"):
//   showTime() at 9:05:07  -> ST1 reads "09:05:07", 4 px wider and higher than its text
#pragma once

#include <QTime>
#include <functional>

#include "ui/about_window/time_format.h"
#include "ui/platform/form.h"

class QAction;
class QPlainTextEdit;
class QTimer;

namespace platform {
class ClockText;
class MenuBar;
}  // namespace platform

namespace about_window {

class AboutWindow : public platform::Form {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);
  ~AboutWindow() override;

  void back();      // asks to go back to the main window
  void showTime();  // writes the current local time into the clock

  // Where the clock reads the time of day; tests put fixed times here.
  using TimeSource = std::function<QTime()>;
  void setTimeSource(TimeSource source);
  // The format the clock writes in until the next change of regional settings.
  void setTimeFormat(const about_window::LongTimeFormat& format);

  // Showing puts the window at its place and makes it the active window.
  void setVisible(bool visible) override;

 signals:
  void backRequested();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setUpWindow();
  void createFrame();
  void createClock();
  void createText();
  void createMenu();
  void createTicker();

  platform::ClockText* clock_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  platform::MenuBar* menuBar_ = nullptr;
  QAction* backAction_ = nullptr;
  QTimer* ticker_ = nullptr;

  about_window::LongTimeFormat timeFormat_;
  TimeSource timeSource_;
  bool quitting_ = false;  // the application asks its windows to close before it quits
};

}  // namespace about_window
