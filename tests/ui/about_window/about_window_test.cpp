// The About window against the real main window: its controls, the clock and
// its timer, the About/Back switching, the keyboard and the close rules.

#include "ui/about_window/about_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui/gui_test.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/clock_text.h"
#include "ui/platform/controls.h"
#include "ui/platform/menu_bar.h"

namespace {

using about_window::LongTimeFormat;

// The About window beside the real main window, as start-up makes and wires them.
// Named after the window so that the suite is; in this file the production
// class is about_window::AboutWindow.
class AboutWindow : public GuiTest {
 protected:
  // "О программе" on the main window, then waits for the About window to be
  // active with the keyboard focus in its memo.
  void openAbout() {
    // The window switch, its activation and the memo's focus all arrive through the event loop, so
    // each is waited for rather than checked at once. An ASSERT failing here returns only from
    // this helper, not from the calling test.
    triggerAction(window(), "N3");
    ASSERT_TRUE(QTest::qWaitForWindowActive(aboutWindow()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == about().memo(); }));
  }

  // The widget with keyboard focus anywhere in the application, read fresh on each call, so it can
  // follow focus as it moves between the two windows.
  QWidget* focus() const { return QApplication::focusWidget(); }

  // Both windows have switched back: the main window up, the About window hidden.
  bool backOnTheMainWindow() const { return window()->isVisible() && !aboutWindow()->isVisible(); }
};

// ---------------------------------------------------------------------------
// Layout

TEST_F(AboutWindow, HasItsControlsInCreationOrderWithTheirSettings) {
  // One expected child of the client area: its object name and the geometry it must have relative
  // to that client area.
  struct Control {
    const char* name;
    QRect geometry;  // in the client area
  };
  const Control controls[] = {
      {"Bevel1", QRect(8, 8, 513, 265)},
      {"ST1", QRect(208, 288, 4, 4)},
      {"Memo1", QRect(16, 16, 497, 249)},
  };
  // children() keeps the order in which children were added (raising or lowering a widget reorders
  // it), so the names collected here give the creation order. Non-widget children are skipped.
  QWidget* client = aboutWindow()->client();
  std::vector<QString> created;
  for (QObject* child : client->children()) {
    if (child->isWidgetType()) created.push_back(child->objectName());
  }
  // The counts must match before created[i] is indexed below; with fewer children the loop would
  // read past the vector's end.
  ASSERT_EQ(created.size(), std::size(controls));
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    SCOPED_TRACE(controls[i].name);
    EXPECT_EQ(created[i], QString::fromLatin1(controls[i].name));
    // findChild searches recursively, and geometry() is relative to the widget's parent, here the
    // client area.
    auto* widget = client->findChild<QWidget*>(QString::fromLatin1(controls[i].name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), controls[i].geometry);
  }

  // The frame must be the platform's Bevel type, drawn lowered, and it lets mouse events through
  // to the memo beneath it.
  EXPECT_NE(qobject_cast<platform::Bevel*>(client->findChild<QWidget*>(QStringLiteral("Bevel1"))),
            nullptr);
  EXPECT_EQ(about().frame()->shape(), platform::Bevel::Shape::lowered);
  EXPECT_TRUE(about().frame()->testAttribute(Qt::WA_TransparentForMouseEvents));

  // The memo: read-only, vertical scroll bar always, word wrap, the window font.
  QPlainTextEdit* memo = about().memo();
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(memo->focusPolicy(), Qt::StrongFocus);
  // QFontInfo reports the font actually resolved, not the family requested, so this fails when the
  // font is not installed instead of passing on a fallback.
  EXPECT_EQ(QFontInfo(memo->font()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(memo->font().pixelSize(), 11);
  EXPECT_EQ(memo->toolTip(), QString());

  // The clock: yellow, its own font, its hint, no tab stop, empty.
  auto* clock = about().clock();
  EXPECT_EQ(clock->text(), QString());
  // The Window colour is painted behind the label only because autoFillBackground is set, so both
  // are checked.
  EXPECT_EQ(clock->palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_TRUE(clock->autoFillBackground());
  EXPECT_EQ(QFontInfo(clock->font()).family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(clock->font().pixelSize(), 32);
  EXPECT_FALSE(clock->font().bold());
  EXPECT_FALSE(clock->font().italic());
  EXPECT_EQ(clock->toolTip(), QStringLiteral("Текущее время"));
  EXPECT_EQ(clock->focusPolicy(), Qt::NoFocus);

  // The menu bar: "Назад" alone, with its picture and its hint.
  ASSERT_EQ(about().menuBar(), aboutWindow()->menuBar());
  // Exactly one action; front() below relies on this.
  ASSERT_EQ(about().menuBar()->actions().size(), 1);
  QAction* back = about().menuBar()->actions().front();
  EXPECT_EQ(back, about().backItem());
  EXPECT_EQ(back->objectName(), QStringLiteral("N1"));
  EXPECT_EQ(back->text(), QStringLiteral("Назад"));
  EXPECT_EQ(back->property("hint").toString(), QStringLiteral("Назад"));
  EXPECT_FALSE(back->icon().isNull());
  // Without a submenu, triggering the item acts at once instead of opening a menu.
  EXPECT_TRUE(back->menu() == nullptr);

  // The timer: the window's own and only, 1000 ms, running from creation.
  QTimer* ticker = about().ticker();
  // FindDirectChildrenOnly counts only timers parented to the window itself, and the list must
  // hold the ticker alone.
  EXPECT_EQ(aboutWindow()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly),
            QList<QTimer*>{ticker});
  EXPECT_EQ(ticker->parent(), aboutWindow());
  EXPECT_EQ(ticker->interval(), 1000);
  // Active before the window was ever shown, so the timer starts when the window is created, not
  // when it is shown.
  EXPECT_TRUE(ticker->isActive());
  EXPECT_FALSE(ticker->isSingleShot());
}

TEST_F(AboutWindow, IsABorderlessWindowWithAFixedSilverClientAreaAtItsPlace) {
  EXPECT_FALSE(aboutWindow()->isVisible());
  EXPECT_EQ(aboutWindow()->windowTitle(), QStringLiteral("О программе"));
  EXPECT_TRUE(aboutWindow()->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(aboutWindow()->isWindow());
  // The client area has a fixed 530 × 339 size, and the window adds the menu bar's height above
  // it.
  EXPECT_EQ(aboutWindow()->client()->size(), QSize(530, 339));
  EXPECT_EQ(aboutWindow()->client()->palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(QFontInfo(aboutWindow()->client()->font()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(aboutWindow()->client()->font().pixelSize(), 11);

  openAbout();
  // The menu bar's top-left is the window's, on the screen; the client area lies below it.
  EXPECT_EQ(aboutWindow()->geometry().topLeft(), QPoint(136, 110));
  // Frame and geometry are equal, so no decoration surrounds the frameless window and the position
  // checked below is that of its menu bar.
  EXPECT_EQ(aboutWindow()->frameGeometry(), aboutWindow()->geometry());
  EXPECT_EQ(about().menuBar()->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(aboutWindow()->client()->geometry(),
            QRect(QPoint(0, about().menuBar()->height()), QSize(530, 339)));
  // For example, a menu bar 20 px high gives a window of 530 × 359.
  EXPECT_EQ(aboutWindow()->size(), QSize(530, about().menuBar()->height() + 339));
  // Equal minimum and maximum sizes keep the window from being resized.
  EXPECT_EQ(aboutWindow()->minimumSize(), aboutWindow()->maximumSize());
}

TEST_F(AboutWindow, ComesUpAtTheSamePlaceAtEveryShowing) {
  openAbout();
  // The next opening must put the window back at 136,110, which shows the position is set at each
  // showing, not once at creation.
  aboutWindow()->move(300, 300);  // as if something had moved it while shown
  triggerAction(aboutWindow(), "N1");
  openAbout();
  EXPECT_EQ(aboutWindow()->pos(), QPoint(136, 110));
}

TEST_F(AboutWindow, MemoHoldsThirtyOneHardLinesAndTheNoteOnSecondaries) {
  const QString memo = about().memo()->toPlainText();
  // toPlainText joins blocks with '\n', so the split counts hard lines, not the lines word wrap
  // makes on screen.
  const QStringList lines = memo.split(QLatin1Char('\n'));
  EXPECT_EQ(lines.size(), 31);
  for (const QString& line : lines) EXPECT_LE(line.size(), 86) << line.toStdString();
  // Index 28 is the 29th of the 31 lines.
  EXPECT_TRUE(lines.at(28).isEmpty()) << "an empty line before the acknowledgment";
  // The note tells the user how to leave a secondary out of the calculation.
  const QString flat = QString(memo).replace(QLatin1Char('\n'), QLatin1Char(' '));
  EXPECT_TRUE(flat.contains(QStringLiteral("одна вторичная обмотка трансформатора Т2")));
  EXPECT_TRUE(flat.contains(QStringLiteral("одна, две или три")));
  EXPECT_TRUE(flat.contains(QStringLiteral("ток и напряжение третьей вторичной обмотки")));
  // The phrases above spell Т2 with a Cyrillic Т; this one uses the Latin T.
  EXPECT_FALSE(flat.contains(QStringLiteral("T2"))) << "Latin T in the transformer's name";
  // No address of any kind: the maintainers are reached through the project.
  EXPECT_FALSE(flat.contains(QLatin1Char('@')));
  EXPECT_FALSE(flat.contains(QStringLiteral("http")));
  EXPECT_FALSE(flat.contains(QStringLiteral("www")));
}

// ---------------------------------------------------------------------------
// The clock

TEST_F(AboutWindow, ClockIsAnEmptyFourByFourSquareUntilTheFirstTick) {
  openAbout();
  EXPECT_EQ(about().clock()->text(), QString());
  // 4 × 4 is the geometry given at creation; with no text yet, nothing has resized the label.
  EXPECT_EQ(about().clock()->geometry(), QRect(208, 288, 4, 4));
  EXPECT_TRUE(about().clock()->isVisible());
}

TEST_F(AboutWindow, TickWritesTheTimeInTheFormatOfTheRegionalSettings) {
  struct Case {
    const char* locale;
    QTime time;
    const char* expected;
  };
  // Fractions of a second are dropped, not rounded: 12:30:59.999 shows 12:30:59. Midnight is 12 AM
  // in en_US but 00 in ru_RU.
  const Case cases[] = {
      {"ru_RU.UTF-8", QTime(9, 5, 7, 500), "09:05:07"},
      {"ru_RU.UTF-8", QTime(21, 5, 7), "21:05:07"},
      {"en_US.UTF-8", QTime(21, 5, 7), "09:05:07 PM"},
      {"en_US.UTF-8", QTime(0, 0, 0), "12:00:00 AM"},
      {"en_US.UTF-8", QTime(12, 30, 59, 999), "12:30:59 PM"},
      {"ru_RU.UTF-8", QTime(0, 0, 0), "00:00:00"},
  };
  RegionalSettings settings("C");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.time.toString().toStdString());
    settings.change(c.locale);  // the next tick writes in the new format
    // Calling showTime directly writes the clock at once, without waiting up to a second for the
    // timer.
    aboutWindow()->setTimeSource([&] { return c.time; });
    aboutWindow()->showTime();
    EXPECT_EQ(about().clock()->text(), QString::fromUtf8(c.expected));
  }
}

TEST_F(AboutWindow, ClockGrowsByOneDigitFrom9_59_59To10_00_00WithLeftAndTopFixed) {
  // The Russian regional defaults of the desktop the program was drawn for: no leading zero.
  aboutWindow()->setTimeFormat(LongTimeFormat{false, ":", false, "am", "pm", false});
  QTime now(9, 59, 59);
  // now is captured by reference, so reassigning it below changes what the next showTime reads.
  aboutWindow()->setTimeSource([&] { return now; });
  aboutWindow()->showTime();
  const QRect before = about().clock()->geometry();
  now = QTime(10, 0, 0);
  aboutWindow()->showTime();
  const QRect after = about().clock()->geometry();

  const QFontMetrics metrics(about().clock()->font());
  EXPECT_EQ(about().clock()->text(), QStringLiteral("10:00:00"));
  // The label is 4 px larger than its text each way. If "9:59:59" were 98 px wide and the font 37
  // px high, the clock would be 102 × 41 at 208,288.
  EXPECT_EQ(before,
            QRect(QPoint(208, 288), QSize(metrics.horizontalAdvance(QStringLiteral("9:59:59")) + 4,
                                          metrics.height() + 4)));
  EXPECT_EQ(after.topLeft(), QPoint(208, 288));
  // "10:00:00" is one character longer than "9:59:59". The difference equals the advance of '1'
  // only when the font's digits share one width.
  EXPECT_EQ(after.width() - before.width(), metrics.horizontalAdvance(QLatin1Char('1')));
  EXPECT_EQ(after.height(), before.height());
}

TEST_F(AboutWindow, ClockKeepsTickingWhileTheWindowIsHidden) {
  // ticks counts calls to the time source. Nothing else calls showTime here, so it counts timer
  // ticks, and the seconds cycle through 0 to 59.
  int ticks = 0;
  aboutWindow()->setTimeSource([&] {
    ++ticks;
    return QTime(8, 0, ticks % 60);
  });
  // qWaitFor gives up after five seconds by default; two ticks 1000 ms apart fit within that.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }));
  EXPECT_FALSE(aboutWindow()->isVisible());
  EXPECT_TRUE(window()->isVisible());
  EXPECT_FALSE(about().clock()->text().isEmpty());
  // Wider than its 4 px start: the label was resized to its text while the window was hidden.
  EXPECT_GT(about().clock()->width(), 4);
}

TEST_F(AboutWindow, ErrorInATickGoesToTheErrorBoxAndTicksGoOnWhileItIsOpen) {
  int ticks = 0;
  int ticksWhileBoxOpen = 0;
  // Only the first tick throws; every later one returns 13:14:15.
  aboutWindow()->setTimeSource([&]() -> QTime {
    ++ticks;
    if (ticks == 1) throw std::runtime_error("Сбой часов");
    return QTime(13, 14, 15);
  });
  // The box stays up for a while: its own event loop runs as a modal box's would.
  boxes.setOnBox([&] {
    const int before = ticks;
    // 2300 ms spans more than two timer intervals, so a tick that is not blocked by the box lands
    // inside the wait.
    QTest::qWait(2300);
    ticksWhileBoxOpen = ticks - before;
  });
  // Waits both for the box to be recorded and for its callback to finish counting.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.empty() && ticksWhileBoxOpen > 0; }));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, QGuiApplication::applicationDisplayName());
  // The box shows the exception's message with a full stop appended.
  EXPECT_EQ(boxes[0].text, QStringLiteral("Сбой часов."));
  EXPECT_GE(ticksWhileBoxOpen, 1);
  EXPECT_TRUE(about().ticker()->isActive());
  EXPECT_FALSE(about().clock()->text().isEmpty());
}

// ---------------------------------------------------------------------------
// Switching and focus

TEST_F(AboutWindow, AboutThenBackReturnsTheMainWindowAsItWas) {
  // Setup to compare after Back: field texts, focus on field 5, a moved window and the visibility
  // of every client child.
  field(1)->setText(QStringLiteral("0,3"));
  field(5)->setText(QStringLiteral("310"));
  field(5)->setFocus();
  // An odd offset, so a position that is kept cannot be mistaken for one reset to a default.
  window()->move(window()->pos() + QPoint(17, 9));
  ASSERT_TRUE(QTest::qWaitFor([this] { return field(5)->hasFocus(); }));
  std::vector<QString> fields;
  for (int n = 1; n <= 12; ++n) fields.push_back(field(n)->text());
  std::vector<bool> shown;
  // findChildren returns the same order on both calls, so the two vectors can be compared element
  // by element.
  for (QWidget* w : window()->client()->findChildren<QWidget*>()) shown.push_back(w->isVisible());
  const QPoint place = window()->pos();

  openAbout();
  EXPECT_FALSE(window()->isVisible());
  EXPECT_TRUE(aboutWindow()->isVisible());
  EXPECT_EQ(focus(), about().memo());

  triggerAction(aboutWindow(), "N1");
  EXPECT_TRUE(window()->isVisible());
  EXPECT_FALSE(aboutWindow()->isVisible());
  // Focus comes back only once the window is active, so activation is awaited before focus is
  // checked.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  EXPECT_EQ(window()->pos(), place);
  EXPECT_EQ(focus(), field(5));
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(field(static_cast<int>(i) + 1)->text(), fields[i]) << i;
  }
  std::vector<bool> shownAfter;
  for (QWidget* w : window()->client()->findChildren<QWidget*>()) {
    shownAfter.push_back(w->isVisible());
  }
  EXPECT_EQ(shownAfter, shown);
}

TEST_F(AboutWindow, MemoKeepsItsScrollAndSelectionAcrossShowings) {
  openAbout();
  QPlainTextEdit* memo = about().memo();
  // Ctrl+End scrolls to the end, and Shift+Up then selects one line upward, giving both a nonzero
  // scroll and a selection.
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Up, Qt::ShiftModifier);
  const int scroll = memo->verticalScrollBar()->value();
  const QString selected = memo->textCursor().selectedText();
  // If the memo fitted without scrolling, the comparison after reopening would prove nothing.
  ASSERT_GT(scroll, 0);
  ASSERT_FALSE(selected.isEmpty());
  triggerAction(aboutWindow(), "N1");
  openAbout();
  EXPECT_EQ(memo->verticalScrollBar()->value(), scroll);
  EXPECT_EQ(memo->textCursor().selectedText(), selected);
}

TEST_F(AboutWindow, MemoIsTheOnlyTabStopAndCannotBeChanged) {
  openAbout();
  QPlainTextEdit* memo = about().memo();
  ASSERT_EQ(focus(), memo);
  const QString before = memo->toPlainText();
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  // The Tab keys must leave focus in the memo; the letter, deletion, Return and paste keys must
  // leave the read-only text as it was.
  const Key keys[] = {{Qt::Key_Tab, Qt::NoModifier},      {Qt::Key_Backtab, Qt::ShiftModifier},
                      {Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_A, Qt::NoModifier},
                      {Qt::Key_Delete, Qt::NoModifier},   {Qt::Key_Backspace, Qt::NoModifier},
                      {Qt::Key_Return, Qt::NoModifier},   {Qt::Key_V, Qt::ControlModifier}};
  for (const Key& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
    // Each key goes to the current focus, so if focus left the memo, later keys land wherever it
    // went and both checks catch it.
    QTest::keyClick(focus(), k.key, k.modifiers);
    EXPECT_EQ(focus(), memo);
  }
  EXPECT_EQ(memo->toPlainText(), before);
  // Selecting and copying work from the keyboard.
  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
  // Ctrl+Home then Shift+End selects the whole first block.
  EXPECT_EQ(memo->textCursor().selectedText(), memo->document()->firstBlock().text());
}

TEST_F(AboutWindow, BackIsReachedByMouseAndByAltOrF10ThenEnter) {
  const NamedAction ways[] = {
      {"mouse", [this] { clickMenuItem(aboutWindow(), "N1"); }},
      {"Alt, Enter",
       [this] {
         QTest::keyClick(focus(), Qt::Key_Alt);
         QTest::keyClick(focus(), Qt::Key_Return);
       }},
      {"F10, Enter",
       [this] {
         QTest::keyClick(focus(), Qt::Key_F10);
         QTest::keyClick(focus(), Qt::Key_Return);
       }},
      {"Alt, Н",
       [this] {
         QTest::keyClick(focus(), Qt::Key_Alt);
         clickKey(focus(), kEn, u("н"));
       }},
  };
  // Each way starts from a freshly opened About window and must end back on the main window.
  for (const NamedAction& way : ways) {
    SCOPED_TRACE(way.name);
    openAbout();
    way.act();
    EXPECT_TRUE(QTest::qWaitFor([this] { return backOnTheMainWindow(); }));
  }
  // Enter alone, with the menu bar not active, stays in the memo.
  openAbout();
  // Return without Alt or F10 first leaves the menu bar inactive, so the key reaches the read-only
  // memo.
  QTest::keyClick(focus(), Qt::Key_Return);
  // The short wait lets any queued switch happen before the check that none did.
  QTest::qWait(50);
  EXPECT_TRUE(aboutWindow()->isVisible());
  EXPECT_FALSE(window()->isVisible());
}

TEST_F(AboutWindow, CloseRequestActsAsBack) {
  const NamedAction ways[] = {
      {"window manager", [this] { aboutWindow()->windowHandle()->close(); }},
      {"close()", [this] { aboutWindow()->close(); }},
      {"Alt+F4 reaching the window",
       [this] { QTest::keyClick(focus(), Qt::Key_F4, Qt::AltModifier); }},
  };
  // Every close request must switch back as Back does and leave the timer running.
  for (const NamedAction& way : ways) {
    SCOPED_TRACE(way.name);
    openAbout();
    way.act();
    EXPECT_TRUE(QTest::qWaitFor([this] { return backOnTheMainWindow(); }));
    EXPECT_TRUE(about().ticker()->isActive());
  }
  // None of the closings may raise an error box.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(AboutWindow, ClosingTheHiddenAboutWindowChangesNothing) {
  // Closing the hidden window must report success and leave the main window shown.
  EXPECT_TRUE(aboutWindow()->close());
  EXPECT_TRUE(window()->isVisible());
  EXPECT_FALSE(aboutWindow()->isVisible());
}

// ---------------------------------------------------------------------------
// The program ends by the main window whatever the About window did

TEST_F(AboutWindow, ExitAndClosingTheMainWindowEndTheProgramWhileOrAfterAboutWasShown) {
  // One way to end the program. Each must make the event loop return 0.
  struct Way {
    const char* name;
    std::function<void()> prepare;  // before the loop runs
    std::function<void()> end;      // inside the loop
  };
  auto aboutThenBack = [this] {
    openAbout();
    triggerAction(aboutWindow(), "N1");
  };
  auto aboutShown = [this] { openAbout(); };
  const Way ways[] = {
      {"Выйти after About, Back", aboutThenBack, [this] { triggerAction(window(), "N2"); }},
      {"main window closed after About, Back", aboutThenBack, [this] { window()->close(); }},
      {"main window closed by the window manager after About, Back", aboutThenBack,
       [this] { window()->windowHandle()->close(); }},
      {"main window closed while About shows (the taskbar's Close)", aboutShown,
       [this] { window()->close(); }},
      {"application quits while About shows", aboutShown, [] { QCoreApplication::quit(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Each way needs fresh windows and a loop that has not been ended yet, so the fixture is torn
    // down and rebuilt by hand. The test framework tears down after the last way.
    TearDown();
    SetUp();
    way.prepare();
    // The end action runs inside the event loop; whichever way ends the program, the exit code
    // must be 0.
    EXPECT_EQ(execWith(way.end), 0);
  }
}

}  // namespace
