// The advisor window for a keyboard and a screen reader: the tab order, the
// mnemonics and shortcuts, the names and descriptions a screen reader reads,
// the hints on the options, and a window that resizes with its layouts.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <set>

#include "tests/ui/advisor_window/advisor_test.h"

namespace {

using advisor_window::Field;

QString accessibleText(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face != nullptr ? face->text(kind) : QString();
}

// The key that a "&" in `text` marks, 0 when there is none.
int mnemonicKey(const QString& text) {
  const QKeySequence keys = QKeySequence::mnemonic(text);
  return keys.isEmpty() ? 0 : keys[0].key();
}

// Alt and the letter the "&" in `text` marks, as the keyboard sends it.
void pressMnemonic(const QString& text) {
  const int key = mnemonicKey(text);
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(key),
                      QString(QChar(key)).toLower(), Qt::AltModifier);
}

}  // namespace

TEST_F(AdvisorWindowTest, TabVisitsEveryControlInReadingOrder) {
  find<QToolButton>("optionsToggle")->setChecked(true);
  field(Field::bMax)->setFocus();
  const QStringList expected = {"bMax",          "supply",        "frequency",    "load1Voltage",
                                "load1Current",  "load2Voltage",  "load2Current", "load3Voltage",
                                "load3Current",  "optionsToggle", "ku",           "tolerance",
                                "grade",         "windingTemp",   "coat",         "material",
                                "ambient",       "maxRise",       "insulation",   "tapeLayers",
                                "tapeThickness", "leads",         "supplyMin",    "regulation",
                                "dutyMax",       "rectifier",     "diodeDrop",    "seriesK",
                                "seriesR",       "seriesTX",      "ownRings",     "showFailing",
                                "order",         "rings",         "windings",     "copyReport",
                                "savePdf",       "bMax"};
  QStringList visited = {QApplication::focusWidget()->objectName()};
  for (int i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  // "Убрать" is skipped while there are no rings of one's own to take away.
  EXPECT_EQ(visited, expected);
}

TEST_F(AdvisorWindowTest, EachMnemonicIsUniqueAndReachesItsControl) {
  find<QToolButton>("optionsToggle")->setChecked(true);
  std::map<int, QString> seen;
  auto note = [&](const QString& text) {
    const int key = mnemonicKey(text);
    if (key == 0) return;
    EXPECT_EQ(seen.count(key), 0u) << text.toStdString() << " and " << seen[key].toStdString();
    seen[key] = text;
  };
  for (QAction* menu : window->menuBar()->actions()) note(menu->text());
  std::vector<QLabel*> captions;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->buddy() == nullptr || !label->isVisible()) continue;
    note(label->text());
    captions.push_back(label);
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->isVisible()) note(button->text());
  EXPECT_GE(seen.size(), 16u);

  // Alt and a caption's letter puts the cursor in its field.
  for (QLabel* caption : captions) {
    SCOPED_TRACE(caption->text().toStdString());
    window->activateWindow();
    find<QCheckBox>("showFailing")->setFocus();
    pressMnemonic(caption->text());
    EXPECT_EQ(QApplication::focusWidget(), caption->buddy());
  }
  // And a check box's letter ticks it (as a click shown for a moment).
  QCheckBox* all = find<QCheckBox>("showFailing");
  pressMnemonic(all->text());
  EXPECT_TRUE(QTest::qWaitFor([all] { return all->isChecked(); }, 2000));
}

TEST_F(AdvisorWindowTest, ShortcutsWorkTheCommands) {
  QApplication::clipboard()->clear();
  rings()->setFocus();
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), window->reportText());
  nextFileAnswer.clear();  // the question is cancelled: nothing happens
  QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(window->isVisible());
  // The fold opens from the keyboard.
  QToolButton* fold = find<QToolButton>("optionsToggle");
  fold->setFocus();
  QTest::keyClick(fold, Qt::Key_Space);
  EXPECT_TRUE(field(Field::ku)->isVisible());
  QTest::keyClick(fold, Qt::Key_Space);
  EXPECT_FALSE(field(Field::ku)->isVisible());
}

TEST_F(AdvisorWindowTest, EveryControlHasANameAndADescription) {
  find<QToolButton>("optionsToggle")->setChecked(true);
  int controls = 0;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus)) continue;
    if (widget->objectName().isEmpty()) continue;  // a part of a control, e.g. a scroll bar
    SCOPED_TRACE(widget->objectName().toStdString());
    ++controls;
    EXPECT_FALSE(accessibleText(widget, QAccessible::Name).isEmpty());
    EXPECT_FALSE(accessibleText(widget, QAccessible::Description).isEmpty());
  }
  EXPECT_GE(controls, 24);
  EXPECT_EQ(accessibleText(field(Field::bMax), QAccessible::Name), u("Индукция Bмакс, Тл"));
  EXPECT_EQ(accessibleText(field(Field::frequency), QAccessible::Name), u("Частота, кГц"));
  EXPECT_EQ(accessibleText(field(Field::load2Current), QAccessible::Name), u("Ток нагрузки 2, А"));
  EXPECT_TRUE(accessibleText(find<QWidget>("drawing"), QAccessible::Description)
                  .contains(u("первичная: 90 витков, 0,355 мм, 1 слой")));
}

TEST_F(AdvisorWindowTest, OptionsExplainThemselvesInOneSentence) {
  find<QToolButton>("optionsToggle")->click();
  for (const char* name :
       {"ku",         "grade",      "windingTemp", "coat",          "material", "ambient",
        "maxRise",    "insulation", "tapeLayers",  "tapeThickness", "leads",    "supplyMin",
        "regulation", "dutyMax",    "rectifier",   "diodeDrop",     "seriesK",  "seriesR",
        "seriesTX",   "ownRings",   "forgetRings"}) {
    SCOPED_TRACE(name);
    const QString hint = find<QWidget>(name)->toolTip();
    EXPECT_TRUE(hint.endsWith(QLatin1Char('.')));
    EXPECT_EQ(hint.count(QStringLiteral(". ")), 0);
    EXPECT_GT(hint.size(), 20);
  }
}

TEST_F(AdvisorWindowTest, AScreenReaderReadsTheRecommendationAndTheWindings) {
  EXPECT_TRUE(accessibleText(find<QLabel>("recommendation"), QAccessible::Name)
                  .startsWith(u("Рекомендуется TX 25×15×10")));
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(windings());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->text(QAccessible::Name), u("Обмотки выбранного кольца"));
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->rowCount(), 4);
  EXPECT_EQ(cells->columnDescription(1), u("Витки"));
  EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), u("первичная"));
  EXPECT_EQ(cells->cellAt(0, 1)->text(QAccessible::Name), u("90"));
  EXPECT_EQ(cells->cellAt(1, 5)->text(QAccessible::Name), u("TIW 3 × 0,574"));
}

TEST_F(AdvisorWindowTest, ResizesWithItsLayouts) {
  EXPECT_LE(window->minimumSizeHint().width(), 1024);
  EXPECT_LE(window->minimumSizeHint().height(), 700);
  window->resize(1024, 700);
  QApplication::processEvents();
  const int narrow = rings()->width();
  window->resize(1400, 900);
  QApplication::processEvents();
  EXPECT_GT(rings()->width(), narrow);
  EXPECT_GT(window->maximumWidth(), 1400);
}
