// The Calculate command on the real window: fields typed, the command chosen
// from the menu, then the banners, the result slots and the error box.

#include <QAction>
#include <QTest>
#include <array>
#include <utility>

#include "engine/numeric_text.h"
#include "tests/ui/gui_test.h"
#include "tests/ui/platform/heard.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/controls.h"

namespace {

using Fields = std::array<const char*, 12>;
using SlotTexts = std::array<const char*, 15>;

// E1 … E12 of the worked example, with "," as the separator.
constexpr Fields kWorkedExample = {"0,2", "12", "5", "24", "310", "32",
                                   "20",  "9",  "2", "1",  "0,5", "50"};
constexpr SlotTexts kWorkedExampleSlots = {"113,1", "0,35", "71",   "53,3", "0,33",
                                           "41,0",  "153",  "3,14", "0,54", "0,85",
                                           "0,60",  "0,42", "6",    "2",    "11"};

}  // namespace

class Calculate : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (!HasFatalFailure()) window()->setDecimalSeparator(',');
  }

  void typeFields(const Fields& fields) {
    for (int i = 0; i < 12; ++i) typeInto(i + 1, u(fields[i]));
  }

  static Screen adequate(const SlotTexts& texts) {
    Screen expected;
    expected.green = true;
    expected.slotShown.fill(true);
    for (int i = 0; i < 15; ++i) expected.captions[i] = u(texts[i]);
    return expected;
  }

  static Screen tooSmall(const Screen& before) {
    Screen expected = before;
    expected.green = false;
    expected.red2 = expected.red3 = true;
    expected.slotShown.fill(false);
    return expected;
  }

  // The command must end in exactly one box with this text.
  void expectBox(const char* text) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u("Зеловит"));
    EXPECT_EQ(boxes[0].text, u(text));
    boxes.clear();
  }
};

TEST_F(Calculate, WorkedExampleShowsTheGreenBannerAndFifteenResults) {
  typeFields(kWorkedExample);
  clickMenuItem(window(), "N1");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(screen(), adequate(kWorkedExampleSlots));
  // Each slot is exactly as wide as its text, from its fixed left edge.
  EXPECT_EQ(resultSlot(20)->geometry().topLeft(), QPoint(312, 184));
  EXPECT_EQ(resultSlot(20)->width(),
            QFontMetrics(resultSlot(20)->font()).size(Qt::TextSingleLine, u("113,1")).width());
  EXPECT_EQ(resultSlot(34)->geometry().topLeft(), QPoint(560, 425));
  // The fields keep their texts and the focus stays where it was.
  EXPECT_EQ(field(12)->text(), QStringLiteral("50"));
  EXPECT_EQ(QApplication::focusWidget(), field(12));
}

TEST_F(Calculate, TheCommandRunsFromTheKeyboardToo) {
  typeFields(kWorkedExample);
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus, Qt::Key_Alt);
  clickKey(focus, kEr, u("р"));
  EXPECT_EQ(screen(), adequate(kWorkedExampleSlots));
}

TEST_F(Calculate, ACoreTooSmallShowsTheRedBannersAndHidesTheResultsKeepingTheirTexts) {
  Fields small = kWorkedExample;
  small[5] = "16";
  small[6] = "10";
  small[7] = "4,5";
  typeFields(small);
  triggerAction(window(), "N1");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(screen(), tooSmall(Screen{}));

  // Adequate, then too small: the slots go with their texts kept; adequate again: fresh texts.
  typeFields(kWorkedExample);
  triggerAction(window(), "N1");
  EXPECT_EQ(screen(), adequate(kWorkedExampleSlots));
  typeFields(small);
  triggerAction(window(), "N1");
  EXPECT_EQ(screen(), tooSmall(adequate(kWorkedExampleSlots)));
  Fields bigCurrent = kWorkedExample;
  bigCurrent[1] = "5";
  bigCurrent[8] = "500";
  bigCurrent[5] = "100";
  bigCurrent[6] = "60";
  bigCurrent[7] = "30";
  typeFields(bigCurrent);
  triggerAction(window(), "N1");
  const Screen shown = screen();
  EXPECT_TRUE(shown.green);
  EXPECT_FALSE(shown.red2 || shown.red3);
  EXPECT_EQ(shown.captions[9], QStringLiteral("13,40"));  // L29: three significant digits
  EXPECT_EQ(shown.captions[1], QStringLiteral("2,72"));   // L21
  EXPECT_EQ(shown.captions[4], QStringLiteral("20,51"));  // L24
}

TEST_F(Calculate, ScreenReadersHearEachVerdictAndOnRequestTheReportWhileTheFocusStays) {
  Heard heard(control<platform::Announcer>(window(), "announcer"));
  Fields small = kWorkedExample;
  small[5] = "10";
  small[6] = "6";
  small[7] = "3";
  const QString green = u("Условие Pгаб > Pисп выполняется");
  const QString red = u("Pгаб < Pисп\nПримените другой магнитопровод");
  const std::pair<const Fields*, QString> runs[] = {
      {&kWorkedExample, green}, {&small, red}, {&small, red}, {&kWorkedExample, green}};
  QStringList expected;
  for (const auto& [fields, verdict] : runs) {
    typeFields(*fields);
    triggerAction(window(), "N1");
    expected << verdict;  // said again when it has not changed: the command ran
    EXPECT_EQ(heard.said, expected);
    EXPECT_EQ(QApplication::focusWidget(), field(12));
  }
  // A failed command has the error box, which screen readers read; no verdict.
  typeInto(1, u("1.5"));
  triggerAction(window(), "N1");
  expectBox("'1.5' is not a valid floating point value.");
  EXPECT_EQ(heard.said, expected);
  typeInto(1, u("0,2"));
  QTest::keyClick(field(1), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  expected << window()->report();
  EXPECT_EQ(heard.said, expected);
  EXPECT_EQ(QApplication::focusWidget(), field(1));
}

TEST_F(Calculate, NoLoadAtAllIsAdequateWithZerosAndNegativeTurns) {
  typeFields({"0,2", "0", "0", "0", "0", "32", "20", "9", "0", "0", "0", "50"});
  triggerAction(window(), "N1");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(screen(), adequate({"113,1", "0,00", "-1", "0,0", "0,00", "0,0", "-2", "3,14", "0,54",
                                "0,00", "0,00", "0,00", "0", "0", "0"}));
}

TEST_F(Calculate, EveryFieldAtZeroFaultsInTheWindingsAfterHidingTheRedBanners) {
  // On a fresh window: nothing at all shows.
  triggerAction(window(), "N1");
  expectBox("Floating point division by zero.");
  EXPECT_EQ(screen(), Screen{});

  // After a too-small result: the red banners go, nothing else shows.
  Fields small = kWorkedExample;
  small[7] = "1";
  typeFields(small);
  triggerAction(window(), "N1");
  ASSERT_TRUE(screen().red2);
  typeFields({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
  triggerAction(window(), "N1");
  expectBox("Floating point division by zero.");
  EXPECT_EQ(screen(), Screen{});

  // After an adequate result: it stays on screen with its green banner.
  typeFields(kWorkedExample);
  triggerAction(window(), "N1");
  typeFields({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
  triggerAction(window(), "N1");
  expectBox("Floating point division by zero.");
  EXPECT_EQ(screen(), adequate(kWorkedExampleSlots));
}

TEST_F(Calculate, ABadFieldStopsTheCommandThereAndChangesNothingOnScreen) {
  typeFields(kWorkedExample);
  triggerAction(window(), "N1");
  const Screen before = screen();
  struct Row {
    int field;
    const char* text;
    const char* box;
  };
  const Row rows[] = {
      {5, "", "'' is not a valid floating point value."},
      {1, "1.5", "'1.5' is not a valid floating point value."},
      {9, " 2 A", "' 2 A' is not a valid floating point value."},
      {12, "1e400", "Floating point overflow."},
      {3, "<b>5</b>", "'<b>5</b>' is not a valid floating point value."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    typeFields(kWorkedExample);
    typeInto(row.field, u(row.text));
    // The fields after the bad one hold something else: they must not be read.
    const double unread = window()->designInputs().f_khz;
    if (row.field < 12) {
      typeInto(12, QStringLiteral("77"));
    }
    triggerAction(window(), "N1");
    expectBox(row.box);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(window()->designInputs().f_khz, unread);
    if (row.field > 1) {
      EXPECT_EQ(window()->designInputs().b_max, 0.2);  // read before it
    }
  }
  // And the window goes on: the next command runs.
  typeFields(kWorkedExample);
  triggerAction(window(), "N1");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(screen(), before);
}

TEST_F(Calculate, AHugeFieldTextReachesTheBoxWhole) {
  const QString huge(1 << 20, QLatin1Char('9'));
  field(4)->setText(huge + u("ж"));
  triggerAction(window(), "N1");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u("'") + huge + u("ж' is not a valid floating point value."));
  EXPECT_EQ(field(4)->text().size(), huge.size() + 1);
}

TEST_F(Calculate, ASeparatorChangeTakesEffectFromTheNextCommand) {
  typeFields(kWorkedExample);
  triggerAction(window(), "N1");
  EXPECT_EQ(resultSlot(20)->caption(), QStringLiteral("113,1"));

  window()->setDecimalSeparator('.');
  triggerAction(window(), "N1");
  expectBox("'0,2' is not a valid floating point value.");
  typeInto(1, QStringLiteral("0.2"));
  typeInto(11, QStringLiteral("0.5"));
  triggerAction(window(), "N1");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(resultSlot(20)->caption(), QStringLiteral("113.1"));
  EXPECT_EQ(resultSlot(21)->caption(), QStringLiteral("0.35"));
}

TEST_F(Calculate, TheWindowRereadsTheSeparatorWhenTheLocaleChanges) {
  const std::pair<const char*, char> changes[] = {
      {"ru_RU.UTF-8", ','}, {"en_US.UTF-8", '.'}, {"ru_RU.UTF-8", ','}};
  RegionalSettings settings("C");
  for (const auto& [locale, separator] : changes) {
    SCOPED_TRACE(locale);
    settings.change(locale);
    EXPECT_EQ(window()->decimalSeparator(), separator);
  }
}
