// The main window from the keyboard: the focus at start, the tab cycle,
// auto-selection, and the menu bar's first-letter access after Alt or F10.

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/gui_test.h"
#include "ui/about_window/about_window.h"
#include "ui/platform/controls.h"
#include "ui/platform/menu_bar.h"

namespace {

// A key as the desktop delivers it: its code and the text it types.
struct Key {
  Qt::Key code;
  const char* text;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Sends the press and then the release with the same code, text and modifiers, as one full
// keystroke. Keys held across other keys are sent separately with sendKeyEvent.
void press(QWidget* target, const Key& key) {
  QTest::sendKeyEvent(QTest::Press, target, key.code, u(key.text), key.modifiers);
  QTest::sendKeyEvent(QTest::Release, target, key.code, u(key.text), key.modifiers);
}

// Neither opener types text, so either can only arm the bar.
const Key kAlt{Qt::Key_Alt, ""};
const Key kF10{Qt::Key_F10, ""};

}  // namespace

// Builds on MainWindowTest's window and replaces the effects of N1, N2 and N3 with counters, so
// triggering Exit cannot end the test's event loop.
class MenuKeysTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Count the commands instead of running them: Exit would end the test's event loop.
    for (const char* name : {"N1", "N2", "N3"}) {
      // Every triggered-to-window connection is removed first, and the spy attached after that is
      // the only remaining listener.
      QObject::disconnect(action(name), &QAction::triggered, window(), nullptr);
      spies.emplace_back(std::make_unique<QSignalSpy>(action(name), &QAction::triggered));
    }
  }
  // Returns counts as {N1, N2, N3}, relying on the spies being appended in that order.
  std::vector<int> counts() const {
    return {static_cast<int>(spies[0]->count()), static_cast<int>(spies[1]->count()),
            static_cast<int>(spies[2]->count())};
  }
  // Reads the focus afresh each call, since keys and clicks move it.
  QWidget* focused() const { return QApplication::focusWidget(); }
  std::vector<std::unique_ptr<QSignalSpy>> spies;
};

TEST_F(MainWindowTest, FirstFieldHasTheFocusWithItsZeroSelectedAtStart) {
  EXPECT_EQ(QApplication::focusWidget(), window()->E1);
  // The initial "0" is selected at start, so the 7 typed next replaces it.
  EXPECT_EQ(window()->E1->selectedText(), QStringLiteral("0"));
  // The first key typed replaces it.
  QTest::keyClick(window()->E1, Qt::Key_7);
  EXPECT_EQ(window()->E1->text(), QStringLiteral("7"));
}

QString focusName() {
  QWidget* focus = QApplication::focusWidget();
  // Reports "(none)" instead of dereferencing null when nothing has focus.
  return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

TEST_F(MainWindowTest, TabWalksTheFieldsInOrderAndWrapsBothWays) {
  ASSERT_EQ(focusName(), QStringLiteral("E1"));
  // step % 12 + 1 expects E2 … E12 and then, at step 12, E1 again: the forward wrap.
  for (int step = 1; step <= 12; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("E%1").arg(step % 12 + 1)) << "after Tab " << step;
  }
  // The first Shift+Tab from E1 must reach E12, and 13 - step numbers the presses 1 … 12 in the
  // message.
  for (int step = 12; step >= 1; --step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), QStringLiteral("E%1").arg(step)) << "after Shift+Tab " << 13 - step;
  }
}

TEST_F(MainWindowTest, FieldsEnteredByKeyboardSelectAllButNotWhenClicked) {
  window()->E2->setText(QStringLiteral("12,5"));
  // The cursor is set inside the text, so a full selection can only come from entering by Tab.
  window()->E2->setCursorPosition(1);
  QTest::keyClick(window()->E1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window()->E2);
  EXPECT_EQ(window()->E2->selectedText(), QStringLiteral("12,5"));

  window()->E3->setText(QStringLiteral("345"));
  // x = 80 is inside the field, so the click focuses it by mouse, which must select nothing.
  QTest::mouseClick(window()->E3, Qt::LeftButton, Qt::NoModifier, QPoint(80, 10));
  EXPECT_EQ(QApplication::focusWidget(), window()->E3);
  EXPECT_TRUE(window()->E3->selectedText().isEmpty());
}

TEST_F(MainWindowTest, AboutAndBackKeepTheFieldsTheFocusAndTheSelection) {
  typeInto(5, QStringLiteral("310"));
  window()->E5->setCursorPosition(1);
  triggerAction("N3");
  EXPECT_FALSE(window()->isVisible());
  EXPECT_TRUE(Form2->isVisible());
  // Going back must show Form1 again and hide Form2.
  Form2->N1Click();  // "Назад"
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form2->isVisible());
  // Activation is asynchronous, so the test waits for Form1 to be active before reading the focus.
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }));
  EXPECT_EQ(QApplication::focusWidget(), window()->E5);
  EXPECT_EQ(window()->E5->text(), QStringLiteral("310"));
  EXPECT_TRUE(window()->E5->selectedText().isEmpty());
  // The cursor comes back at 1 with nothing selected.
  EXPECT_EQ(window()->E5->cursorPosition(), 1);
}

TEST_F(MenuKeysTest, AltOrF10ThenTheFirstLetterInEitherCaseRunsThatCommand) {
  struct Row {
    Key opener;
    Key letter;
    std::vector<int> expected;  // N1, N2, N3
  };
  // Each letter in both cases after Alt, and once after F10. The vectors give the expected {N1,
  // N2, N3} counts.
  const Row rows[] = {
      {kAlt, {kEr, "р"}, {1, 0, 0}}, {kAlt, {kEr, "Р"}, {1, 0, 0}}, {kAlt, {kVe, "в"}, {0, 1, 0}},
      {kAlt, {kVe, "В"}, {0, 1, 0}}, {kAlt, {kO, "о"}, {0, 0, 1}},  {kAlt, {kO, "О"}, {0, 0, 1}},
      {kF10, {kEr, "р"}, {1, 0, 0}}, {kF10, {kVe, "В"}, {0, 1, 0}}, {kF10, {kO, "о"}, {0, 0, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.letter.text);
    SCOPED_TRACE(row.opener.code == Qt::Key_Alt ? "Alt" : "F10");
    // Cleared per row, so each row sees only its own trigger.
    for (auto& spy : spies) spy->clear();
    press(focused(), row.opener);
    // After the opener, the bar frames N1 before any letter.
    EXPECT_EQ(window()->MainMenu1->keyboardItem(), action("N1"));
    press(focused(), row.letter);
    EXPECT_EQ(counts(), row.expected);
    // Running a command leaves the bar inactive for the next row.
    EXPECT_EQ(window()->MainMenu1->keyboardItem(), nullptr);
    // The letter went to the bar, not into the field.
    EXPECT_EQ(window()->E1->text(), QStringLiteral("0"));
  }
}

TEST_F(MenuKeysTest, ShiftForACapitalKeepsTheBarActive) {
  press(focused(), kAlt);
  // Shift pressed alone after Alt, as for a capital, must not put the bar away.
  QTest::sendKeyEvent(QTest::Press, focused(), Qt::Key_Shift, QString(), Qt::ShiftModifier);
  press(focused(), {kO, "О", Qt::ShiftModifier});
  QTest::sendKeyEvent(QTest::Release, focused(), Qt::Key_Shift, QString(), Qt::NoModifier);
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 1}));
}

TEST_F(MenuKeysTest, AltHeldWithTheLetterRunsTheCommandToo) {
  // Alt is held through the letter keystroke, and the letter carries AltModifier.
  QTest::sendKeyEvent(QTest::Press, focused(), Qt::Key_Alt, QString(), Qt::AltModifier);
  press(focused(), {kEr, "р", Qt::AltModifier});
  QTest::sendKeyEvent(QTest::Release, focused(), Qt::Key_Alt, QString(), Qt::NoModifier);
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(window()->MainMenu1->keyboardItem(), nullptr);
}

TEST_F(MenuKeysTest, EscapeAnyOtherKeyOrAClickPutsTheBarAway) {
  press(focused(), kAlt);
  // Escape puts the bar away, so the р that follows lands in the field.
  press(focused(), {Qt::Key_Escape, ""});
  EXPECT_EQ(window()->MainMenu1->keyboardItem(), nullptr);
  press(focused(), {kEr, "р"});
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(window()->E1->text(), u("р"));  // typed into the field: the bar was away

  press(focused(), kF10);
  // An unrelated key, here x, puts away the bar opened by F10.
  press(focused(), {Qt::Key_X, "x"});
  EXPECT_EQ(window()->MainMenu1->keyboardItem(), nullptr);
  press(focused(), {kVe, "в"});
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));

  press(focused(), kAlt);
  // A click in another field puts away the bar opened by Alt.
  QTest::mouseClick(window()->E4, Qt::LeftButton);
  EXPECT_EQ(window()->MainMenu1->keyboardItem(), nullptr);

  // Alt with another key between press and release does not make the bar active.
  QTest::sendKeyEvent(QTest::Press, focused(), Qt::Key_Alt, QString(), Qt::AltModifier);
  // Tab during Alt makes Alt part of a combination, so its release must not arm the bar.
  press(focused(), {Qt::Key_Tab, "", Qt::AltModifier});
  QTest::sendKeyEvent(QTest::Release, focused(), Qt::Key_Alt, QString(), Qt::NoModifier);
  EXPECT_EQ(window()->MainMenu1->keyboardItem(), nullptr);
}

TEST_F(MenuKeysTest, ArrowsMoveTheFrameAndEnterRunsTheFramedCommand) {
  press(focused(), kF10);
  // Two Rights from N1 frame N3, a third wraps to N1, and Left wraps back to N3.
  press(focused(), {Qt::Key_Right, ""});
  press(focused(), {Qt::Key_Right, ""});
  EXPECT_EQ(window()->MainMenu1->keyboardItem(), action("N3"));
  press(focused(), {Qt::Key_Right, ""});
  EXPECT_EQ(window()->MainMenu1->keyboardItem(), action("N1"));
  press(focused(), {Qt::Key_Left, ""});
  EXPECT_EQ(window()->MainMenu1->keyboardItem(), action("N3"));
  // Return, with "\r" as its text, runs the framed N3.
  press(focused(), {Qt::Key_Return, "\r"});
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 1}));
}

TEST_F(MenuKeysTest, ClickingAnItemRunsItsCommand) {
  clickMenuItem("N1");
  clickMenuItem("N3");
  clickMenuItem("N3");
  // N1 once and N3 twice give {1, 0, 2}, so each click counts separately.
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 2}));
}
