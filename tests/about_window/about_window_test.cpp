// The About window against the real main window: its controls, the clock and
// its timer, the About/Back switching, the keyboard and the close rules.

#include "ui/about_window/about_window.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFontInfo>
#include <QLayout>
#include <QLineEdit>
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

#include "app/startup.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/controls.h"
#include "ui/platform/error_box.h"
#include "ui/platform/menu_bar.h"

namespace {

using about_window::LongTimeFormat;

// One error box as the seam received it; tests read `boxes` to count the boxes shown and to
// compare their caption and text.
struct RecordedBox {
  QString caption;
  QString text;
};

// Runs the event loop until `done` holds or `timeoutMs` passes; returns `done()`.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  // Measures only the time spent in this call, so each wait gets its full timeout however long the
  // test has already run.
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < timeoutMs) QTest::qWait(10);
  // Asks `done` once more instead of trusting the loop's exit, so a condition that came true
  // during the last wait still counts even when the timeout has also passed.
  return done();
}

// Sets LC_ALL for the life of the object and tells the application, as the
// desktop does when the user changes the regional settings.
class RegionalSettings {
 public:
  // `had_` tells an unset LC_ALL from one set to any value, so the destructor can restore exactly
  // the state it found.
  explicit RegionalSettings(const char* locale) {
    if (const char* old = getenv("LC_ALL")) saved_ = old, had_ = true;
    change(locale);
  }
  // Restores before announcing, so the application rereads the regional settings the test started
  // with and the next test sees them unchanged.
  ~RegionalSettings() {
    if (had_)
      setenv("LC_ALL", saved_.c_str(), 1);
    else
      unsetenv("LC_ALL");
    announce();
  }
  void change(const char* locale) {
    setenv("LC_ALL", locale, 1);
    announce();
  }

 private:
  // sendEvent delivers the event synchronously, so the new format is in force before `change`
  // returns and the very next tick can use it.
  static void announce() {
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
  }
  std::string saved_;
  bool had_ = false;
};

// Gives each test a fresh pair of windows. Form1 and Form2 are the program's own window pointers,
// so the code under test and the fixture share them.
class AboutWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Replaces the modal error box. Each box is recorded and `onBox` runs inside the call, so a
    // test can hold the box open by running an event loop there, as a modal box would.
    platform::setErrorBoxSeam([this](const QString& caption, const QString& text) {
      boxes.push_back({caption, text});
      if (onBox) onBox();
    });
    // As start-up makes them: the main window first, shown; the About window hidden.
    Form1 = new TForm1;
    Form1->show();
    // The About window is created only after the main window is active, the order start-up uses.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    Form2 = new TForm2;
  }

  // The About window goes first, then the main window. The pointers are nulled so that repeated
  // TearDown calls, as in the last test, never delete twice. The seam is cleared so no later box
  // is recorded into a finished fixture.
  void TearDown() override {
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
    platform::setErrorBoxSeam({});
  }

  // The action of that name in `window`: it must exist and be enabled; then it is triggered.
  static void triggerAction(QWidget* window, const char* name) {
    // findChild searches all descendants by object name. A failed ASSERT returns from this helper
    // only; the caller goes on.
    auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  }

  // "О программе" on the main window, then waits for the About window to be
  // active with the keyboard focus in its memo.
  void openAbout() {
    // Activation and focus arrive through separate events, so the test waits for each one before
    // it looks at the keyboard focus.
    triggerAction(Form1, "N3");
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    ASSERT_TRUE(waitUntil([] { return QApplication::focusWidget() == Form2->Memo1; }));
  }

  // The focus is the application's, so it is null when no window of the program is active.
  QWidget* focus() const { return QApplication::focusWidget(); }

  // Runs the event loop as start-up does, with `step` posted first; returns its
  // exit code, or 99 when nothing ended it within five seconds.
  static int execWith(const std::function<void()>& step) {
    // A zero-delay timer runs `step` only after exec() has started the loop, so `step` can end
    // that loop.
    QTimer::singleShot(0, qApp, step);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Any way that fails to end the program makes exec() return 99 after five seconds instead of
    // hanging the test run.
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    return QApplication::exec();
  }

  std::vector<RecordedBox> boxes;
  // Runs inside the seam while a box is being recorded; it is empty unless a test sets it.
  std::function<void()> onBox;
};

// ---------------------------------------------------------------------------
// Layout

TEST_F(AboutWindowTest, HasItsControlsInCreationOrderWithTheirSettings) {
  struct Control {
    const char* name;
    QRect geometry;  // in the client area
  };
  // The expected order is the creation order: Bevel1, then ST1, then Memo1.
  const Control controls[] = {
      {"Bevel1", QRect(8, 8, 513, 265)},
      {"ST1", QRect(208, 288, 4, 4)},
      {"Memo1", QRect(16, 16, 497, 249)},
  };
  QWidget* client = Form2->client();
  std::vector<QString> created;
  // children() lists objects in creation order. Non-widget children are skipped so they cannot
  // shift the indices compared below.
  for (QObject* child : client->children())
    if (child->isWidgetType()) created.push_back(child->objectName());
  // A fatal check on the count keeps `created[i]` in range in the loop below.
  ASSERT_EQ(created.size(), std::size(controls));
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    SCOPED_TRACE(controls[i].name);
    EXPECT_EQ(created[i], QString::fromLatin1(controls[i].name));
    auto* widget = client->findChild<QWidget*>(QString::fromLatin1(controls[i].name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), controls[i].geometry);
  }

  // qobject_cast yields null unless Bevel1 really is a platform::Bevel.
  EXPECT_NE(qobject_cast<platform::Bevel*>(Form2->Bevel1), nullptr);
  EXPECT_EQ(Form2->Bevel1->shape(), platform::Bevel::Shape::lowered);
  // The bevel spans the memo's area, and mouse events pass through it.
  EXPECT_TRUE(Form2->Bevel1->testAttribute(Qt::WA_TransparentForMouseEvents));

  // The memo: read-only, vertical scroll bar always, word wrap, the window font.
  QPlainTextEdit* memo = Form2->Memo1;
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(memo->focusPolicy(), Qt::StrongFocus);
  // QFontInfo reports the family actually resolved, so this fails when Liberation Sans is not
  // installed, even though the font was requested.
  EXPECT_EQ(QFontInfo(memo->font()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(memo->font().pixelSize(), 11);
  EXPECT_EQ(memo->toolTip(), QString());

  // The clock: yellow, its own font, its hint, no tab stop, empty.
  auto* clock = Form2->ST1;
  EXPECT_EQ(clock->text(), QString());
  // Without autoFillBackground the palette's yellow would not be painted behind the text.
  EXPECT_EQ(clock->palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_TRUE(clock->autoFillBackground());
  EXPECT_EQ(QFontInfo(clock->font()).family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(clock->font().pixelSize(), 32);
  EXPECT_FALSE(clock->font().bold());
  EXPECT_FALSE(clock->font().italic());
  EXPECT_EQ(clock->toolTip(), QStringLiteral("Текущее время"));
  EXPECT_EQ(clock->focusPolicy(), Qt::NoFocus);

  // The menu bar: "Назад" alone, with its picture and its hint.
  ASSERT_EQ(Form2->MainMenu1, Form2->menuBar());
  ASSERT_EQ(Form2->MainMenu1->actions().size(), 1);
  QAction* back = Form2->MainMenu1->actions().front();
  EXPECT_EQ(back, Form2->N1);
  EXPECT_EQ(back->objectName(), QStringLiteral("N1"));
  EXPECT_EQ(back->text(), QStringLiteral("Назад"));
  EXPECT_EQ(back->property("hint").toString(), QStringLiteral("Назад"));
  EXPECT_FALSE(back->icon().isNull());
  // A top-level action with no drop-down acts as soon as it is chosen on the bar.
  EXPECT_TRUE(back->menu() == nullptr);

  // The timer: the window's own, 1000 ms, running from creation.
  EXPECT_EQ(Form2->Timer1->objectName(), QStringLiteral("Timer1"));
  EXPECT_EQ(Form2->Timer1->parent(), Form2);
  EXPECT_EQ(Form2->Timer1->interval(), 1000);
  // Running from creation means the clock ticks even before the window is first shown.
  EXPECT_TRUE(Form2->Timer1->isActive());
  EXPECT_FALSE(Form2->Timer1->isSingleShot());
}

TEST_F(AboutWindowTest, IsABorderlessWindowWithAFixedSilverClientAreaAtItsPlace) {
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(Form2->windowTitle(), QStringLiteral("О программе"));
  EXPECT_TRUE(Form2->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(Form2->isWindow());
  // The client area is fixed at 530×339. The menu bar sits above it, so the whole window is 339
  // plus the bar's height tall.
  EXPECT_EQ(Form2->client()->size(), QSize(530, 339));
  EXPECT_EQ(Form2->client()->palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(QFontInfo(Form2->client()->font()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(Form2->client()->font().pixelSize(), 11);

  openAbout();
  // The menu bar's top-left is the window's, on the screen; the client area lies below it.
  EXPECT_EQ(Form2->geometry().topLeft(), QPoint(136, 110));
  // The window is frameless, so its frame adds nothing to its geometry.
  EXPECT_EQ(Form2->frameGeometry(), Form2->geometry());
  EXPECT_EQ(Form2->MainMenu1->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(Form2->client()->geometry(),
            QRect(QPoint(0, Form2->MainMenu1->height()), QSize(530, 339)));
  EXPECT_EQ(Form2->size(), QSize(530, Form2->MainMenu1->height() + 339));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(Form2->minimumSize(), Form2->maximumSize());
}

TEST_F(AboutWindowTest, ComesUpAtTheSamePlaceAtEveryShowing) {
  openAbout();
  // Moves the window while it is shown. The next showing must put it back at 136,110.
  Form2->move(300, 300);  // as if something had moved it while shown
  triggerAction(Form2, "N1");
  openAbout();
  EXPECT_EQ(Form2->pos(), QPoint(136, 110));
}

TEST_F(AboutWindowTest, MemoHoldsThirtyOneHardLinesAndTheNoteOnSecondaries) {
  const QString memo = Form2->Memo1->toPlainText();
  // 31 parts means 30 newlines. A trailing newline would make an empty 32nd part.
  const QStringList lines = memo.split(QLatin1Char('\n'));
  EXPECT_EQ(lines.size(), 31);
  for (const QString& line : lines) EXPECT_LE(line.size(), 86) << line.toStdString();
  // Index 28 is the 29th line: an empty line, then the two lines of the acknowledgment.
  EXPECT_TRUE(lines.at(28).isEmpty()) << "an empty line before the acknowledgment";
  // The note tells the user how to leave a secondary out of the calculation.
  const QString flat = QString(memo).replace(QLatin1Char('\n'), QLatin1Char(' '));
  EXPECT_TRUE(flat.contains(QStringLiteral("одна вторичная обмотка трансформатора Т2")));
  EXPECT_TRUE(flat.contains(QStringLiteral("одна, две или три")));
  EXPECT_TRUE(flat.contains(QStringLiteral("ток и напряжение третьей вторичной обмотки")));
  // The transformer's name must use the Cyrillic Т; the Latin T would look the same on screen.
  EXPECT_FALSE(flat.contains(QStringLiteral("T2"))) << "Latin T in the transformer's name";
  // No address of any kind: the maintainers are reached through the project.
  EXPECT_FALSE(flat.contains(QLatin1Char('@')));
  EXPECT_FALSE(flat.contains(QStringLiteral("http")));
  EXPECT_FALSE(flat.contains(QStringLiteral("www")));
}

// ---------------------------------------------------------------------------
// The clock

TEST_F(AboutWindowTest, ClockIsAnEmptyFourByFourSquareUntilTheFirstTick) {
  openAbout();
  EXPECT_EQ(Form2->ST1->text(), QString());
  // The 4×4 size is the label's bare border. After each tick the label grows by the text's size,
  // as the next tests show.
  EXPECT_EQ(Form2->ST1->geometry(), QRect(208, 288, 4, 4));
  EXPECT_TRUE(Form2->ST1->isVisible());
}

TEST_F(AboutWindowTest, TickWritesTheTimeInTheFormatOfTheRegionalSettings) {
  struct Case {
    const char* locale;
    QTime time;
    const char* expected;
  };
  // The cases cover dropped milliseconds (12:30:59.999 stays 12:30:59), midnight as 12 AM under
  // en_US and 00 under ru_RU, and a 12- against a 24-hour clock.
  const Case cases[] = {
      {"ru_RU.UTF-8", QTime(9, 5, 7, 500), "09:05:07"},
      {"ru_RU.UTF-8", QTime(21, 5, 7), "21:05:07"},
      {"en_US.UTF-8", QTime(21, 5, 7), "09:05:07 PM"},
      {"en_US.UTF-8", QTime(0, 0, 0), "12:00:00 AM"},
      {"en_US.UTF-8", QTime(12, 30, 59, 999), "12:30:59 PM"},
      {"ru_RU.UTF-8", QTime(0, 0, 0), "00:00:00"},
  };
  // Starts from the C locale. The destructor puts back the caller's LC_ALL when the test ends.
  RegionalSettings settings("C");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.time.toString().toStdString());
    settings.change(c.locale);  // the next tick writes in the new format
    // The source returns the case's fixed time, so each direct call to Timer1Timer writes a known
    // text.
    Form2->setTimeSource([&] { return c.time; });
    Form2->Timer1Timer();
    EXPECT_EQ(Form2->ST1->text(), QString::fromUtf8(c.expected));
  }
}

TEST_F(AboutWindowTest, ClockGrowsByOneDigitFrom9_59_59To10_00_00WithLeftAndTopFixed) {
  // The Russian regional defaults of the desktop the program was drawn for: no leading zero.
  Form2->setTimeFormat(LongTimeFormat{false, ":", false, "am", "pm", false});
  QTime now(9, 59, 59);
  Form2->setTimeSource([&] { return now; });
  Form2->Timer1Timer();
  const QRect before = Form2->ST1->geometry();
  now = QTime(10, 0, 0);
  Form2->Timer1Timer();
  const QRect after = Form2->ST1->geometry();

  const QFontMetrics metrics(Form2->ST1->font());
  EXPECT_EQ(Form2->ST1->text(), QStringLiteral("10:00:00"));
  // Worked: the label is the text's advance plus 4 wide and the font's height plus 4 high, the 4
  // px already seen on the empty clock.
  EXPECT_EQ(before,
            QRect(QPoint(208, 288), QSize(metrics.horizontalAdvance(QStringLiteral("9:59:59")) + 4,
                                          metrics.height() + 4)));
  EXPECT_EQ(after.topLeft(), QPoint(208, 288));
  // The text gains one character, so the width is expected to grow by exactly the advance of "1",
  // with the left and top edges unchanged.
  EXPECT_EQ(after.width() - before.width(), metrics.horizontalAdvance(QLatin1Char('1')));
  EXPECT_EQ(after.height(), before.height());
}

TEST_F(AboutWindowTest, ClockKeepsTickingWhileTheWindowIsHidden) {
  int ticks = 0;
  // Counts the real timer's calls. The seconds change on each call, so each tick writes new text.
  Form2->setTimeSource([&] {
    ++ticks;
    return QTime(8, 0, ticks % 60);
  });
  // With the 1000 ms interval, two ticks come within the 5 s wait while the window has never been
  // shown.
  ASSERT_TRUE(waitUntil([&] { return ticks >= 2; }));
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form2->ST1->text().isEmpty());
  // A width above 4 shows the label was resized to its text while hidden.
  EXPECT_GT(Form2->ST1->width(), 4);
}

TEST_F(AboutWindowTest, ErrorInATickGoesToTheErrorBoxAndTicksGoOnWhileItIsOpen) {
  int ticks = 0;
  int ticksWhileBoxOpen = 0;
  Form2->setTimeSource([&]() -> QTime {
    ++ticks;
    // Only the first call throws, so exactly one box is expected.
    if (ticks == 1) throw std::runtime_error("Сбой часов");
    return QTime(13, 14, 15);
  });
  // The box stays up for a while: its own event loop runs as a modal box's would.
  onBox = [&] {
    const int before = ticks;
    // 2300 ms spans more than two timer intervals, so at least one tick must run while the box is
    // open if the timer keeps going.
    QTest::qWait(2300);
    ticksWhileBoxOpen = ticks - before;
  };
  // The default 5 s covers the first tick after about 1 s plus the 2.3 s held inside the box.
  ASSERT_TRUE(waitUntil([&] { return !boxes.empty() && ticksWhileBoxOpen > 0; }));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, QGuiApplication::applicationDisplayName());
  // The box text is the exception's message with a full stop added.
  EXPECT_EQ(boxes[0].text, QStringLiteral("Сбой часов."));
  EXPECT_GE(ticksWhileBoxOpen, 1);
  EXPECT_TRUE(Form2->Timer1->isActive());
  EXPECT_FALSE(Form2->ST1->text().isEmpty());
}

// ---------------------------------------------------------------------------
// Switching and focus

TEST_F(AboutWindowTest, AboutThenBackReturnsTheMainWindowAsItWas) {
  // "0,3" uses the comma separator. The texts must survive the round trip unchanged.
  Form1->E[0]->setText(QStringLiteral("0,3"));
  Form1->E[4]->setText(QStringLiteral("310"));
  Form1->E[4]->setFocus();
  // The window is moved so that its place after Back proves it was restored, not merely left at a
  // default.
  Form1->move(Form1->pos() + QPoint(17, 9));
  ASSERT_TRUE(waitUntil([&] { return Form1->E[4]->hasFocus(); }));
  std::vector<QString> fields;
  for (auto* field : Form1->E) fields.push_back(field->text());
  std::vector<bool> shown;
  // Records the visibility of every widget in the client area in findChildren order. The same walk
  // after Back must give the identical vector.
  for (QWidget* w : Form1->client()->findChildren<QWidget*>()) shown.push_back(w->isVisible());
  const QPoint place = Form1->pos();

  openAbout();
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_TRUE(Form2->isVisible());
  EXPECT_EQ(focus(), Form2->Memo1);

  triggerAction(Form2, "N1");
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form2->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  EXPECT_EQ(Form1->pos(), place);
  EXPECT_EQ(focus(), Form1->E[4]);
  for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(Form1->E[i]->text(), fields[i]) << i;
  std::vector<bool> shownAfter;
  for (QWidget* w : Form1->client()->findChildren<QWidget*>()) shownAfter.push_back(w->isVisible());
  EXPECT_EQ(shownAfter, shown);
}

TEST_F(AboutWindowTest, MemoKeepsItsScrollAndSelectionAcrossShowings) {
  openAbout();
  QPlainTextEdit* memo = Form2->Memo1;
  // Ctrl+End moves to the end of the text and scrolls down. Shift+Up then selects back one line,
  // so both the scroll and the selection are nonzero before the round trip.
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Up, Qt::ShiftModifier);
  const int scroll = memo->verticalScrollBar()->value();
  const QString selected = memo->textCursor().selectedText();
  ASSERT_GT(scroll, 0);
  ASSERT_FALSE(selected.isEmpty());
  triggerAction(Form2, "N1");
  openAbout();
  EXPECT_EQ(memo->verticalScrollBar()->value(), scroll);
  EXPECT_EQ(memo->textCursor().selectedText(), selected);
}

TEST_F(AboutWindowTest, MemoIsTheOnlyTabStopAndCannotBeChanged) {
  openAbout();
  QPlainTextEdit* memo = Form2->Memo1;
  ASSERT_EQ(focus(), memo);
  const QString before = memo->toPlainText();
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  // Tab variants must not leave the memo, the only tab stop. Typing, deleting, Return and paste
  // must not change its read-only text.
  const Key keys[] = {{Qt::Key_Tab, Qt::NoModifier},      {Qt::Key_Backtab, Qt::ShiftModifier},
                      {Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_A, Qt::NoModifier},
                      {Qt::Key_Delete, Qt::NoModifier},   {Qt::Key_Backspace, Qt::NoModifier},
                      {Qt::Key_Return, Qt::NoModifier},   {Qt::Key_V, Qt::ControlModifier}};
  for (const Key& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
    // Sends each key to the current focus, so a key that moved the focus would be caught by the
    // next check.
    QTest::keyClick(focus(), k.key, k.modifiers);
    EXPECT_EQ(focus(), memo);
  }
  EXPECT_EQ(memo->toPlainText(), before);
  // Selecting and copying work from the keyboard.
  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
  // A block is one hard line, so Ctrl+Home then Shift+End selects exactly the first line.
  EXPECT_EQ(memo->textCursor().selectedText(), memo->document()->firstBlock().text());
}

TEST_F(AboutWindowTest, BackIsReachedByMouseAndByAltOrF10ThenEnter) {
  struct Way {
    const char* name;
    std::function<void()> choose;
  };
  const Way ways[] = {
      {"mouse",
       [] {
         // Clicks the centre of the rectangle the menu bar gives the Back action.
         QTest::mouseClick(Form2->MainMenu1, Qt::LeftButton, {},
                           Form2->MainMenu1->actionGeometry(Form2->N1).center());
       }},
      {"Alt, Enter",
       [this] {
         // Alt alone activates the menu bar. Return then chooses its only action, Back.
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
         // The letter н is sent as a key with its text, as a Russian keyboard layout delivers it.
         QTest::sendKeyEvent(QTest::Click, focus(), Qt::Key(0x041D), QStringLiteral("н"),
                             Qt::NoModifier);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Each way ends on the main window, so the About window is opened again before each one.
    openAbout();
    way.choose();
    EXPECT_TRUE(waitUntil([] { return Form1->isVisible() && !Form2->isVisible(); }));
  }
  // Enter alone, with the menu bar not active, stays in the memo.
  openAbout();
  // Return with the menu bar inactive goes to the read-only memo. The short wait lets any queued
  // switch happen before the checks.
  QTest::keyClick(focus(), Qt::Key_Return);
  QTest::qWait(50);
  EXPECT_TRUE(Form2->isVisible());
  EXPECT_FALSE(Form1->isVisible());
}

TEST_F(AboutWindowTest, CloseRequestActsAsBack) {
  struct Way {
    const char* name;
    std::function<void()> close;
  };
  const Way ways[] = {
      {"window manager", [] { Form2->windowHandle()->close(); }},
      {"close()", [] { Form2->close(); }},
      {"Alt+F4 reaching the window",
       [this] { QTest::keyClick(focus(), Qt::Key_F4, Qt::AltModifier); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    openAbout();
    way.close();
    EXPECT_TRUE(waitUntil([] { return Form1->isVisible() && !Form2->isVisible(); }));
    // Closing only hides the window: its timer keeps running for the next showing.
    EXPECT_TRUE(Form2->Timer1->isActive());
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(AboutWindowTest, ClosingTheHiddenAboutWindowChangesNothing) {
  // close() on the hidden window is accepted and returns true, and the main window is not touched.
  EXPECT_TRUE(Form2->close());
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form2->isVisible());
}

// ---------------------------------------------------------------------------
// The program ends by the main window whatever the About window did

TEST_F(AboutWindowTest, ExitAndClosingTheMainWindowEndTheProgramWhileOrAfterAboutWasShown) {
  struct Way {
    const char* name;
    // Runs before exec(), while `end` runs inside the loop started by execWith.
    std::function<void()> prepare;  // before the loop runs
    std::function<void()> end;      // inside the loop
  };
  // Leaves the main window shown after a full About and Back round trip.
  auto aboutThenBack = [this] {
    openAbout();
    triggerAction(Form2, "N1");
  };
  auto aboutShown = [this] { openAbout(); };
  const Way ways[] = {
      {"Выйти after About, Back", aboutThenBack, [] { triggerAction(Form1, "N2"); }},
      {"main window closed after About, Back", aboutThenBack, [] { Form1->close(); }},
      {"main window closed by the window manager after About, Back", aboutThenBack,
       [] { Form1->windowHandle()->close(); }},
      {"main window closed while About shows (the taskbar's Close)", aboutShown,
       [] { Form1->close(); }},
      {"application quits while About shows", aboutShown, [] { QCoreApplication::quit(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Each way starts from fresh windows made as start-up makes them. Nulled pointers make the
    // extra TearDown harmless.
    TearDown();
    SetUp();
    way.prepare();
    // Exit code 0 is a normal end of the program. 99 would mean the watchdog ended a loop that
    // nothing else ended.
    EXPECT_EQ(execWith(way.end), 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest runs first and takes its own flags out of argv. The QApplication must exist
  // before any widget is created.
  QApplication application(argc, argv);
  // The application-wide setup runs once, before any test creates windows.
  app::setUpApplication();
  return RUN_ALL_TESTS();
}
