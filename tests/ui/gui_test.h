// The window tests' one base: the application set up as start-up sets it, a
// fresh main window and About window per test wired as start-up wires them,
// the error box replaced by a recorder, and small drivers for menu commands,
// keys, hints and the regional settings.
//
// Tests know the controls only by their objectName, through the helpers here
// ("E1" is field(1), "L20" resultSlot(20), "StaticText1" banner(1), "ST1"
// about().clock()); a helper fails the test at once when its control is missing.
//
// Example:
//   TEST_F(Calculate, …) { typeInto(1, u("0,2")); triggerAction(window(), "N1");
//                          EXPECT_TRUE(boxes.empty()); EXPECT_TRUE(banner(1)->isVisible()); }
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace main_window {
class MainWindow;
}
namespace about_window {
class AboutWindow;
}
class QAction;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace platform {
class Bevel;
class ClockText;
class Edit;
class Label;
class MenuBar;
class StaticText;
}  // namespace platform

// A QString from a UTF-8 literal (the windows' texts are Russian).
inline QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// ---------------------------------------------------------------------------
// Controls by name

[[noreturn]] void failMissingControl(const QObject* window, const char* className,
                                     const char* name);

// The child of `window` of class T named `name`; a missing one ends the test.
template <typename T>
T* control(const QObject* window, const char* name) {
  T* found = window->findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr) failMissingControl(window, T::staticMetaObject.className(), name);
  return found;
}

// The action `name` of `window` must exist and be enabled; then it is triggered.
void triggerAction(QWidget* window, const char* name);
// Clicks the menu bar item `name` of `window` with the mouse.
void clickMenuItem(QWidget* window, const char* name);

// The About window's controls (Form2).
class AboutControls {
 public:
  explicit AboutControls(about_window::AboutWindow* window) : window_(window) {}
  platform::Bevel* frame() const;      // Bevel1
  platform::ClockText* clock() const;  // ST1
  QPlainTextEdit* memo() const;        // Memo1
  platform::MenuBar* menuBar() const;  // MainMenu1
  QAction* backItem() const;           // N1, "Назад"
  QTimer* ticker() const;              // Timer1

 private:
  about_window::AboutWindow* window_;
};

// ---------------------------------------------------------------------------
// Keys

// Keys of Cyrillic letters carry the upper-case letter's code.
inline constexpr Qt::Key kEr = Qt::Key(0x0420);  // Р: "Рассчитать!"
inline constexpr Qt::Key kVe = Qt::Key(0x0412);  // В: "Выйти"
inline constexpr Qt::Key kEn = Qt::Key(0x041D);  // Н: "Назад"
inline constexpr Qt::Key kO = Qt::Key(0x041E);   // О: "О программе"

// A key as the desktop delivers it: pressed and released, with the text it types.
void clickKey(QWidget* target, Qt::Key code, const QString& text,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// ---------------------------------------------------------------------------
// The error box

struct RecordedBox {
  QString caption;
  QString text;
};

// Records every error box instead of showing it, from its construction until
// its destruction (or uninstall()), so that no test blocks on a modal box and
// no seam outlives the recorder it writes to.
class ErrorBoxRecorder {
 public:
  ErrorBoxRecorder();
  ~ErrorBoxRecorder();
  ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
  ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

  // The real box comes up again from now on.
  void uninstall();
  // Runs while a box is "up", as a modal box's own event loop would run.
  void setOnBox(std::function<void()> onBox) { onBox_ = std::move(onBox); }

  bool empty() const { return boxes_.empty(); }
  std::size_t size() const { return boxes_.size(); }
  const RecordedBox& operator[](std::size_t i) const { return boxes_.at(i); }
  void clear() { boxes_.clear(); }
  // The boxes recorded so far; the recorder starts empty again.
  std::vector<RecordedBox> take() { return std::exchange(boxes_, {}); }

 private:
  std::vector<RecordedBox> boxes_;
  std::function<void()> onBox_;
  bool installed_ = false;
};

// ---------------------------------------------------------------------------
// The regional settings

// Sets LC_ALL for the life of the object and tells the application, as the
// desktop does when the user changes the regional settings; restores it after.
class RegionalSettings {
 public:
  explicit RegionalSettings(const char* locale);
  ~RegionalSettings();
  RegionalSettings(const RegionalSettings&) = delete;
  RegionalSettings& operator=(const RegionalSettings&) = delete;

  void change(const char* locale);

 private:
  std::string saved_;
  bool had_ = false;
};

// ---------------------------------------------------------------------------
// The main window's results block

// The three banners and the fifteen result slots, as the window holds them
// (whether its window is shown or not).
struct Screen {
  bool green = false, red2 = false, red3 = false;
  std::array<bool, 15> slotShown{};
  std::array<QString, 15> captions;
  bool operator==(const Screen&) const = default;
};
void PrintTo(const Screen& screen, std::ostream* out);

// ---------------------------------------------------------------------------
// The fixture

class GuiTest : public ::testing::Test {
 protected:
  // The application as start-up sets it up; the main window made, shown and
  // active, then the About window made hidden and the two wired for switching.
  void SetUp() override;
  // The About window destroyed, then the main window.
  void TearDown() override;

  main_window::MainWindow* window() const { return mainWindow_; }
  about_window::AboutWindow* aboutWindow() const { return aboutWindow_; }
  AboutControls about() const { return AboutControls(aboutWindow_); }

  // The main window's controls (Form1).
  platform::Edit* field(int number) const;         // E1 … E12
  platform::Label* resultSlot(int number) const;   // L20 … L34
  platform::StaticText* banner(int number) const;  // StaticText1 … StaticText3
  platform::MenuBar* menuBar() const;              // MainMenu1
  QAction* action(const char* name) const;         // N1 … N3
  Screen screen() const;

  // Types `text` into field 1 … 12 after selecting its whole text, as a user would.
  void typeInto(int number, const QString& text);

  // The hint that shows when the pointer rests at `at` (main window client coordinates), or "".
  QString hintAt(QPoint at) const;

  ErrorBoxRecorder boxes;

 private:
  main_window::MainWindow* mainWindow_ = nullptr;
  about_window::AboutWindow* aboutWindow_ = nullptr;
};

// One of the ways a user can do something, named for the failure message.
struct NamedAction {
  const char* name;
  std::function<void()> act;
};

// Runs the event loop as start-up does, with `step` posted first; returns its
// exit code (99 when nothing ended it within five seconds).
int execWith(const std::function<void()>& step);

// Hides a hint at once (QToolTip::hideText() lets it linger).
void hideHintNow();

// Readable failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QColor& color, std::ostream* out);
