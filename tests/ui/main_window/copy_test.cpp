// Copying from the main window: the whole window as plain text by Ctrl+Shift+C
// or "Копировать всё", and one caption, result or banner by "Копировать".

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "tests/ui/gui_test.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/controls.h"

namespace {

// The texts E1 … E12 go in field order. Each must survive typeInto unchanged, including the
// decimal comma.
const char* const kWorkedExample[12] = {"0,2", "12", "5", "24", "310", "32",
                                        "20",  "9",  "2", "1",  "0,5", "50"};

// These are the report's first six lines, one per input group. Fields of a group are joined with
// "; ", e.g. E2 … E4 as "12; 5; 24", and values keep the comma as typed. Tests append the verdict
// and the results, or use replace() to alter a group.
const char* const kInputLines =
    "Максимальное значение индукции магнитопровода Bмакс., Тесла: 0,2\n"
    "Напряжение(я) подводимое(ые) к нагрузке Uн, В: 12; 5; 24\n"
    "Постоянное напряжение, питающее преобразователь Uпит, В: 310\n"
    "Типоразмер тороидального трансформатора, мм: 32; 20; 9\n"
    "Ток(и), потребляемый(ые) нагрузкой, Iн, А: 2; 1; 0,5\n"
    "Частота преобразования F, кГц: 50\n";

class Copying : public GuiTest {
 protected:
  // Skips the rest when the base setup failed fatally.
  void SetUp() override {
    GuiTest::SetUp();
    if (HasFatalFailure()) return;
    // The comma separator lets the worked example's "0,2" parse. The clipboard is cleared so that
    // text from an earlier test cannot satisfy an expectation.
    window()->setDecimalSeparator(',');
    QGuiApplication::clipboard()->clear();
  }

  // The array reference fixes the count at exactly twelve at compile time.
  void typeDesign(const char* const (&texts)[12]) {
    for (int i = 0; i < 12; ++i) typeInto(i + 1, u(texts[i]));
  }

  static QString clipboard() { return QGuiApplication::clipboard()->text(); }

  // The context menu a right click at `at` (client coordinates) brings up, or null.
  QMenu* contextMenuAt(QPoint at) {
    // Built like hintAt: the child under the point, or the client area itself. sendEvent returns
    // after the handler, so the menu is found through activePopupWidget, which is null where
    // nothing opened a popup.
    QWidget* client = window()->client();
    QWidget* under = client->childAt(at);
    if (under == nullptr) under = client;
    QContextMenuEvent event(QContextMenuEvent::Mouse, under->mapFrom(client, at),
                            client->mapToGlobal(at));
    QApplication::sendEvent(under, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  // Chooses the item of that text in the open menu.
  static void choose(QMenu* menu, const char* text) {
    // Items are matched by their exact text. The menu is closed after triggering so that the next
    // contextMenuAt does not find a stale popup; a missing item is a non-fatal failure.
    for (QAction* item : menu->actions()) {
      if (item->text() == u(text)) {
        ASSERT_TRUE(item->isEnabled()) << text;
        item->trigger();
        menu->close();
        return;
      }
    }
    ADD_FAILURE() << "no item " << text;
  }
};

}  // namespace

// Ctrl+Shift+C is sent to field 3, so the window's command must work while a field has the focus.
// The expected text is the inputs, a blank line, the verdict, a blank line, then eleven result
// lines, with the three secondaries joined by "; ".
TEST_F(Copying, CtrlShiftCPutsInputsVerdictAndResultsOnTheClipboard) {
  typeDesign(kWorkedExample);
  triggerAction(window(), "N1");
  QTest::keyClick(field(3), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(
      clipboard(),
      u(kInputLines) + u("\nУсловие Pгаб > Pисп выполняется\n"
                         "\nГабаритная мощность трансформатора Pгаб, Вт: 113,1\n"
                         "Диаметр провода первичной обмотки Т2, мм: 0,35\n"
                         "Число витков первичной обмотки Т2 w1, витков: 71\n"
                         "Используемая мощность трансформатора Т2 Pисп, Вт: 53,3\n"
                         "Максимальный ток первичной обмотки Т2 I1, А: 0,33\n"
                         "Мощность, потребляемая нагрузкой, Pн, Вт: 41,0\n"
                         "Напряжение на первичной обмотке Т2 U1, B: 153\n"
                         "Площадь окна выбранного магнитопровода So, см2: 3,14\n"
                         "Площадь сечения выбранного магнитопровода Sc, см2: 0,54\n"
                         "Диаметр провода(ов) вторичной(ых) обмотки(ок) Т2, мм: 0,85; 0,60; 0,42\n"
                         "Число витков вторичной(ых) обмотки(ок) Т2 w2, витков: 6; 2; 11\n"));
  EXPECT_TRUE(boxes.empty());
  // The field's own Ctrl+C is untouched: it copies the field's selection.
  field(3)->selectAll();
  // Plain Ctrl+C copies the field's selection, "5", over the report.
  QTest::keyClick(field(3), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard(), QStringLiteral("5"));
}

TEST_F(Copying, TheReportHoldsWhatTheWindowShowsAndNothingHidden) {
  // Before any command: the fields alone.
  QTest::keyClick(field(1), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboard(), u("Максимальное значение индукции магнитопровода Bмакс., Тесла: 0\n"
                           "Напряжение(я) подводимое(ые) к нагрузке Uн, В: 0; 0; 0\n"
                           "Постоянное напряжение, питающее преобразователь Uпит, В: 0\n"
                           "Типоразмер тороидального трансформатора, мм: 0; 0; 0\n"
                           "Ток(и), потребляемый(ые) нагрузкой, Iн, А: 0; 0; 0\n"
                           "Частота преобразования F, кГц: 0\n"));
  // A core too small: both red banners top to bottom, no results.
  typeDesign(kWorkedExample);
  triggerAction(window(), "N1");
  // The first command is adequate; shrinking the ring in fields 6 … 8 then makes it too small. The
  // report drops the results the window still holds hidden and lists the two red banner lines.
  typeInto(6, QStringLiteral("20"));
  typeInto(7, QStringLiteral("12"));
  typeInto(8, QStringLiteral("6"));
  triggerAction(window(), "N1");
  // Called directly, this gives the same text as the shortcut.
  window()->copyAll();
  EXPECT_EQ(clipboard(), u(kInputLines).replace(u("32; 20; 9"), u("20; 12; 6")) +
                             u("\nPгаб < Pисп\nПримените другой магнитопровод\n"));
}

TEST_F(Copying, ContextMenuOfTheResultsBlockCopiesOneTextOrAll) {
  typeDesign(kWorkedExample);
  triggerAction(window(), "N1");
  struct Case {
    const char* what;
    QPoint at;
    const char* copied;  // nullptr: "Копировать" is disabled there
  };
  // Points are in client coordinates; {314, 186} lies inside L20, whose top left corner is (312,
  // 184). Every case expects the same four entries, with only the first one's enabled state
  // varying.
  const Case cases[] = {
      {"a result slot", {314, 186}, "113,1"},
      {"a secondary's slot", {442, 402}, "0,60"},
      {"a caption", {20, 186}, "Габаритная мощность трансформатора Pгаб, Вт"},
      {"the green banner", {430, 198}, "Условие Pгаб > Pисп выполняется"},
      {"the schematic", {500, 300}, nullptr},
      {"the frame's empty space", {680, 440}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case so that every copy is checked on its own.
    QGuiApplication::clipboard()->clear();
    QMenu* menu = contextMenuAt(c.at);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions()[0]->text(), u("Копировать"));
    EXPECT_EQ(menu->actions()[1]->text(), u("Копировать всё"));
    EXPECT_TRUE(menu->actions()[2]->isSeparator());
    EXPECT_EQ(menu->actions()[3]->text(), u("Подобрать кольцо…"));
    if (c.copied == nullptr) {
      EXPECT_FALSE(menu->actions()[0]->isEnabled());
      menu->close();
      continue;
    }
    choose(menu, "Копировать");
    EXPECT_EQ(clipboard(), u(c.copied));
  }
  // "Копировать всё" from a slot gives the whole report: it begins with the input lines and ends
  // with the w2 line.
  choose(contextMenuAt({314, 186}), "Копировать всё");
  EXPECT_TRUE(clipboard().startsWith(u(kInputLines)));
  EXPECT_TRUE(clipboard().endsWith(u("обмотки(ок) Т2 w2, витков: 6; 2; 11\n")));
}

// «Подобрать кольцо…» asks for the advisor on the design as typed: B, the
// supply, the frequency and the loads that are not 0 V and 0 A, and the ring.
TEST_F(Copying, TheRingAdvisorIsAskedForWithTheDesignAsTyped) {
  // E3 and E10 at 0 make the second load 0 V and 0 A, so it is left out, leaving --load=12:2 and
  // --load=24:0,5. Values keep the typed comma.
  const char* const withTwoLoads[12] = {"0,2", "12", "0", "24", "310", "32",
                                        "20",  "9",  "2", "0",  "0,5", "50"};
  typeDesign(withTwoLoads);
  QStringList options, ring;
  // The lambda writes into the test's locals, so the signal is expected to arrive before choose
  // returns, as the checks right after assume.
  QObject::connect(window(), &main_window::MainWindow::ringAdviceRequested, window(),
                   [&](const QStringList& o, const QStringList& r) { options = o, ring = r; });
  choose(contextMenuAt({314, 186}), "Подобрать кольцо…");
  EXPECT_EQ(options, QStringList({u("--b=0,2"), u("--supply=310"), u("--freq=50"), u("--load=12:2"),
                                  u("--load=24:0,5")}));
  EXPECT_EQ(ring, QStringList({u("32"), u("20"), u("9")}));
}

TEST_F(Copying, TheInputBlockKeepsItsOwnMenus) {
  // Over an input caption no copy menu comes up; a field keeps its edit menu.
  EXPECT_EQ(contextMenuAt({20, 18}), nullptr);
  QMenu* fieldMenu = contextMenuAt({390, 20});
  ASSERT_NE(fieldMenu, nullptr);
  EXPECT_GT(fieldMenu->actions().size(), 2);
  fieldMenu->close();
}
