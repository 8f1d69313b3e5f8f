// The main window from the keyboard: the focus at start, the tab cycle,
// auto-selection, and the menu bar's first-letter access after Alt or F10.

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/gui_test.h"
#include "ui/about_window/about_window.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/controls.h"
#include "ui/platform/menu_bar.h"

namespace {

// A key as the desktop delivers it: its code and the text it types.
struct Key {
  // The key code is used for both the press and the release event of a keystroke.
  Qt::Key code;
  // UTF-8 text that u() converts before it is sent. It is empty for Alt, F10, Escape and the
  // arrows, so those keys never type a character into a field.
  const char* text;
  // Defaults to none. The held-Shift and held-Alt tests set it so the letter's events carry the
  // modifier the desktop would report.
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Hands the code, the converted text and the modifiers to clickKey on the given widget. Whether a
// letter reaches the menu bar or the focused field is then up to the window.
void press(QWidget* target, const Key& key) {
  clickKey(target, key.code, u(key.text), key.modifiers);
}

// The two openers carry no text, so pressing one can only arm the bar and never edit a field.
const Key kAlt{Qt::Key_Alt, ""};
const Key kF10{Qt::Key_F10, ""};

using MainWindowKeyboard = GuiTest;

}  // namespace

// Builds on GuiTest's shown window and swaps the effects of N1, N2 and N3 for counters, so a test
// can trigger any command, Exit included, and read back how often it ran.
class MenuKeyboard : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // Stops here if the base setup failed, since action() and window() below would then work on a
    // window that was never set up.
    if (HasFatalFailure()) return;
    // Count the commands instead of running them: Exit would end the test's event loop.
    for (const char* name : {"N1", "N2", "N3"}) {
      // Cuts every connection from the action's triggered signal to the window, so a trigger runs
      // nothing. The spy is attached afterwards and is the only listener left.
      QObject::disconnect(action(name), &QAction::triggered, window(), nullptr);
      // Spies are appended in N1, N2, N3 order, and counts() reads them by that index.
      spies.emplace_back(std::make_unique<QSignalSpy>(action(name), &QAction::triggered));
    }
  }
  // Returns the trigger counts as {N1, N2, N3}. For example, one N3 trigger gives {0, 0, 1}, so a
  // whole expectation is one vector comparison.
  std::vector<int> counts() const {
    return {static_cast<int>(spies[0]->count()), static_cast<int>(spies[1]->count()),
            static_cast<int>(spies[2]->count())};
  }
  // Reads the focus again on each call, because Tab and clicks move it between calls.
  QWidget* focused() const { return QApplication::focusWidget(); }
  std::vector<std::unique_ptr<QSignalSpy>> spies;
};

TEST_F(MainWindowKeyboard, FirstFieldHasTheFocusWithItsZeroSelectedAtStart) {
  EXPECT_EQ(QApplication::focusWidget(), field(1));
  // At start the field's initial "0" is fully selected, which is why the 7 below replaces it
  // instead of making "07".
  EXPECT_EQ(field(1)->selectedText(), QStringLiteral("0"));
  // The first key typed replaces it.
  QTest::keyClick(field(1), Qt::Key_7);
  EXPECT_EQ(field(1)->text(), QStringLiteral("7"));
}

// Returns "(none)" when nothing has focus, so a lost focus shows up as a readable mismatch instead
// of a null dereference.
QString focusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

TEST_F(MainWindowKeyboard, TabWalksTheFieldsInOrderAndWrapsBothWays) {
  ASSERT_EQ(focusName(), QStringLiteral("E1"));
  // Twelve Tabs from E1. The expected name is step % 12 + 1, giving E2 … E12, then at step 12 the
  // value 12 % 12 + 1 = 1, so E1 again: the forward wrap.
  for (int step = 1; step <= 12; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("E%1").arg(step % 12 + 1)) << "after Tab " << step;
  }
  // Counting down, the first Shift+Tab from E1 must reach E12 (step 12) and the twelfth must come
  // back to E1. The message 13 - step numbers the presses 1 … 12.
  for (int step = 12; step >= 1; --step) {
    // Shift+Tab arrives as Key_Backtab with Shift held, the way the desktop reports it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), QStringLiteral("E%1").arg(step)) << "after Shift+Tab " << 13 - step;
  }
}

TEST_F(MainWindowKeyboard, FieldsEnteredByKeyboardSelectAllButNotWhenClicked) {
  field(2)->setText(QStringLiteral("12,5"));
  // The cursor is parked inside the text, so a full selection afterwards can only come from
  // entering the field by Tab.
  field(2)->setCursorPosition(1);
  QTest::keyClick(field(1), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), field(2));
  EXPECT_EQ(field(2)->selectedText(), QStringLiteral("12,5"));

  field(3)->setText(QStringLiteral("345"));
  // x = 80 lies inside the field, so the click focuses it by mouse, which must leave nothing
  // selected.
  QTest::mouseClick(field(3), Qt::LeftButton, Qt::NoModifier, QPoint(80, 10));
  EXPECT_EQ(QApplication::focusWidget(), field(3));
  EXPECT_TRUE(field(3)->selectedText().isEmpty());
}

TEST_F(MainWindowKeyboard, AboutAndBackKeepTheFieldsTheFocusAndTheSelection) {
  typeInto(5, QStringLiteral("310"));
  field(5)->setCursorPosition(1);
  // N3 must hide the main window and show the about window, and back() must reverse that.
  triggerAction(window(), "N3");
  EXPECT_FALSE(window()->isVisible());
  EXPECT_TRUE(aboutWindow()->isVisible());
  aboutWindow()->back();  // "Назад"
  EXPECT_TRUE(window()->isVisible());
  EXPECT_FALSE(aboutWindow()->isVisible());
  // Activation is requested and then waited for, because the platform activates windows
  // asynchronously and the focus check below needs the window active.
  window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window(); }));
  EXPECT_EQ(QApplication::focusWidget(), field(5));
  EXPECT_EQ(field(5)->text(), QStringLiteral("310"));
  EXPECT_TRUE(field(5)->selectedText().isEmpty());
  // Coming back must restore the cursor at 1 with no selection, unlike entering a field by Tab.
  EXPECT_EQ(field(5)->cursorPosition(), 1);
}

TEST_F(MenuKeyboard, AltOrF10ThenTheFirstLetterInEitherCaseRunsThatCommand) {
  struct Row {
    Key opener;
    Key letter;
    std::vector<int> expected;  // N1, N2, N3
  };
  // Each letter is tried in both cases after Alt and once after F10. Each expected vector says
  // which one command must have run.
  const Row rows[] = {
      {kAlt, {kEr, "р"}, {1, 0, 0}}, {kAlt, {kEr, "Р"}, {1, 0, 0}}, {kAlt, {kVe, "в"}, {0, 1, 0}},
      {kAlt, {kVe, "В"}, {0, 1, 0}}, {kAlt, {kO, "о"}, {0, 0, 1}},  {kAlt, {kO, "О"}, {0, 0, 1}},
      {kF10, {kEr, "р"}, {1, 0, 0}}, {kF10, {kVe, "В"}, {0, 1, 0}}, {kF10, {kO, "о"}, {0, 0, 1}},
  };
  for (const Row& row : rows) {
    // Two traces name the letter and the opener, so a failing row can be identified.
    SCOPED_TRACE(row.letter.text);
    SCOPED_TRACE(row.opener.code == Qt::Key_Alt ? "Alt" : "F10");
    // Counts are cleared per row, so each row sees only its own trigger.
    for (auto& spy : spies) spy->clear();
    press(focused(), row.opener);
    // Right after the opener, the bar frames its first item, N1.
    EXPECT_EQ(menuBar()->keyboardItem(), action("N1"));
    press(focused(), row.letter);
    EXPECT_EQ(counts(), row.expected);
    // Running a command leaves the bar inactive, which also gives the next row a clean start.
    EXPECT_EQ(menuBar()->keyboardItem(), nullptr);
    // The letter went to the bar, not into the field.
    EXPECT_EQ(field(1)->text(), QStringLiteral("0"));
  }
}

TEST_F(MenuKeyboard, ShiftForACapitalKeepsTheBarActive) {
  press(focused(), kAlt);
  // Shift is pressed alone after Alt, as when typing a capital. This modifier-only press must not
  // put the bar away.
  QTest::sendKeyEvent(QTest::Press, focused(), Qt::Key_Shift, QString(), Qt::ShiftModifier);
  press(focused(), {kO, "О", Qt::ShiftModifier});
  QTest::sendKeyEvent(QTest::Release, focused(), Qt::Key_Shift, QString(), Qt::NoModifier);
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 1}));
}

TEST_F(MenuKeyboard, AltHeldWithTheLetterRunsTheCommandToo) {
  // Alt stays down through the whole letter keystroke, and the letter's events carry AltModifier.
  QTest::sendKeyEvent(QTest::Press, focused(), Qt::Key_Alt, QString(), Qt::AltModifier);
  press(focused(), {kEr, "р", Qt::AltModifier});
  QTest::sendKeyEvent(QTest::Release, focused(), Qt::Key_Alt, QString(), Qt::NoModifier);
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(menuBar()->keyboardItem(), nullptr);
}

TEST_F(MenuKeyboard, EscapeAnyOtherKeyOrAClickPutsTheBarAway) {
  press(focused(), kAlt);
  // Escape puts away the bar opened by Alt. The letter that follows then goes to the field and
  // runs nothing.
  press(focused(), {Qt::Key_Escape, ""});
  EXPECT_EQ(menuBar()->keyboardItem(), nullptr);
  press(focused(), {kEr, "р"});
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(field(1)->text(), u("р"));  // typed into the field: the bar was away

  press(focused(), kF10);
  // Any key that is not a command letter, here x, puts away the bar opened by F10, so the later в
  // runs nothing.
  press(focused(), {Qt::Key_X, "x"});
  EXPECT_EQ(menuBar()->keyboardItem(), nullptr);
  press(focused(), {kVe, "в"});
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));

  press(focused(), kAlt);
  // A mouse click in another field puts away the bar that Alt opened.
  QTest::mouseClick(field(4), Qt::LeftButton);
  EXPECT_EQ(menuBar()->keyboardItem(), nullptr);

  // Alt with another key between press and release does not make the bar active.
  QTest::sendKeyEvent(QTest::Press, focused(), Qt::Key_Alt, QString(), Qt::AltModifier);
  // Tab while Alt is down makes Alt part of a combination, so releasing Alt afterwards must not
  // arm the bar.
  press(focused(), {Qt::Key_Tab, "", Qt::AltModifier});
  QTest::sendKeyEvent(QTest::Release, focused(), Qt::Key_Alt, QString(), Qt::NoModifier);
  EXPECT_EQ(menuBar()->keyboardItem(), nullptr);
}

TEST_F(MenuKeyboard, AltWithShiftOrCtrlIsAChordThatLeavesTheBarAlone) {
  // Alt+Shift (or Alt+Ctrl) switches the keyboard layout on many desktops; the
  // next letter belongs to the field, whichever key of the chord comes up first.
  struct Chord {
    const char* name;
    Qt::Key other;
    Qt::KeyboardModifier modifier;
    bool altUpFirst;
  };
  // Only the middle row lets Alt up before the other key. The other two release the other key
  // first.
  const Chord chords[] = {{"Alt+Shift", Qt::Key_Shift, Qt::ShiftModifier, false},
                          {"Alt+Shift, Alt up first", Qt::Key_Shift, Qt::ShiftModifier, true},
                          {"Alt+Ctrl", Qt::Key_Control, Qt::ControlModifier, false}};
  for (const Chord& chord : chords) {
    SCOPED_TRACE(chord.name);
    // Field 12 starts as "50", so the letter's arrival shows as "50в", with no command counted.
    typeInto(12, QStringLiteral("50"));
    // The modifier state while both keys are down, for example Alt | Shift for the first two rows.
    const Qt::KeyboardModifiers both = Qt::AltModifier | chord.modifier;
    QTest::sendKeyEvent(QTest::Press, focused(), Qt::Key_Alt, QString(), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Press, focused(), chord.other, QString(), both);
    if (chord.altUpFirst) {
      // With Alt released first, the release event still reports the chord's other modifier, and
      // the final release reports none.
      QTest::sendKeyEvent(QTest::Release, focused(), Qt::Key_Alt, QString(), chord.modifier);
      QTest::sendKeyEvent(QTest::Release, focused(), chord.other, QString(), Qt::NoModifier);
    } else {
      QTest::sendKeyEvent(QTest::Release, focused(), chord.other, QString(), Qt::AltModifier);
      QTest::sendKeyEvent(QTest::Release, focused(), Qt::Key_Alt, QString(), Qt::NoModifier);
    }
    EXPECT_EQ(menuBar()->keyboardItem(), nullptr);
    press(focused(), {kVe, "в"});
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(field(12)->text(), u("50в"));
  }
}

TEST_F(MenuKeyboard, ArrowsMoveTheFrameAndEnterRunsTheFramedCommand) {
  press(focused(), kF10);
  // From N1, two Rights frame N3. A third wraps to N1, and Left from N1 wraps back to N3.
  press(focused(), {Qt::Key_Right, ""});
  press(focused(), {Qt::Key_Right, ""});
  EXPECT_EQ(menuBar()->keyboardItem(), action("N3"));
  press(focused(), {Qt::Key_Right, ""});
  EXPECT_EQ(menuBar()->keyboardItem(), action("N1"));
  press(focused(), {Qt::Key_Left, ""});
  EXPECT_EQ(menuBar()->keyboardItem(), action("N3"));
  // Return carries "\r" as its text, as the desktop sends it, and runs the framed N3.
  press(focused(), {Qt::Key_Return, "\r"});
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 1}));
}

TEST_F(MenuKeyboard, ClickingAnItemRunsItsCommand) {
  // Clicks count one by one: N1 once and N3 twice give {1, 0, 2}.
  clickMenuItem(window(), "N1");
  clickMenuItem(window(), "N3");
  clickMenuItem(window(), "N3");
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 2}));
}
