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
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <set>

#include "advice/words/report.h"
#include "tests/ui/advisor_window/advisor_test.h"
#include "ui/advisor_window/tables.h"
#include "ui/platform/mnemonic_keys.h"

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
  const QStringList expected = {
      "bMax",         "supply",        "frequency",    "load1Voltage", "load1Current",
      "load2Voltage", "load2Current",  "load3Voltage", "load3Current", "optionsToggle",
      "ku",           "tolerance",     "grade",        "windingTemp",  "coat",
      "material",     "ownMaterials",  "ambient",      "maxRise",      "insulation",
      "tapeLayers",   "tapeThickness", "leads",        "supplyMin",    "regulation",
      "dutyMax",      "rectifier",     "diodeDrop",    "seriesK",      "seriesR",
      "seriesTX",     "ownRings",      "drawer",       "showFailing",  "order",
      "rings",        "windings",      "copyReport",   "savePdf",      "bMax"};
  QStringList visited = {QApplication::focusWidget()->objectName()};
  for (int i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  // "Убрать" is skipped while there is no rings file to take away, and "Только мои
  // кольца" while there are no rings of one's own.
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

  // In each menu too, each letter is one item's, or the letter only moves to it.
  for (QAction* title : window->menuBar()->actions()) {
    std::set<int> items;
    for (QAction* item : title->menu()->actions()) {
      const int key = mnemonicKey(item->text());
      if (key == 0) continue;
      EXPECT_TRUE(items.insert(key).second) << item->text().toStdString();
    }
  }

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

// The key of a Russian letter, told by its scan code where there is one,
// else by the letter it types in the US layout.
TEST(PhysicalKeys, AKeyIsTheRussianLetterItCarries) {
  const struct {
    quint32 scan;  // X11 key code: the evdev code + 8
    const char* text;
    QChar letter;
  } cases[] = {
      {56, "b", u'И'},
      {56, "", u'И'},
      {0, "b", u'И'},
      {0, "B", u'И'},
      {0, "f", u'А'},
      {0, "и", u'И'},
      {24, "q", u'Й'},
      {0, ";", u'Ж'},
      {0, "`", u'Ё'},
      {0, "1", QChar()},
      {41, "q", u'А'},  // the F key where the layout types q:
                        // the key's place wins
      {0, "щ", u'Щ'},
      {38, "", u'Ф'},
      {0, "", QChar()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.scan));
    const QKeyEvent event(QEvent::KeyPress, 0, Qt::AltModifier, c.scan, 0, 0, u(c.text));
    EXPECT_EQ(platform::russianLetter(event), c.letter);
  }
}

// In the Latin layout, Alt with the key of a caption's Russian letter puts the
// cursor in its field, and types nothing into the field that had it.
TEST_F(AdvisorWindowTest, MnemonicsWorkByTheKeysPlaceInALatinLayout) {
  const struct {
    Qt::Key key;
    char latin;
    const char* target;
  } cases[] = {
      {Qt::Key_B, 'b', "bMax"},       // &Индукция
      {Qt::Key_Y, 'y', "supply"},     // &Напряжение
      {Qt::Key_X, 'x', "frequency"},  // &Частота
      {Qt::Key_R, 'r', "rings"},      // &Кольца
      {Qt::Key_E, 'e', "order"},      // &Упорядочить
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    QLineEdit* typing = field(Field::load2Current);
    typing->setFocus();
    const QString before = typing->text();
    QTest::keyClick(typing, c.key, Qt::AltModifier);  // the text a Latin layout gives: the letter
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.target));
    EXPECT_EQ(typing->text(), before);
  }
  // A key whose Russian letter marks nothing types as Qt types it: no mnemonic is made up.
  QLineEdit* supply = field(Field::supply);
  supply->setFocus();
  QTest::keyClick(supply, Qt::Key_I, Qt::AltModifier);  // Ш
  EXPECT_EQ(QApplication::focusWidget(), supply);

  // The menu bar by its Russian letter (Ф on the A key), and in the open menu
  // an item by its own (Н on the Y key).
  typeInto(Field::frequency, QStringLiteral("70"));
  QTest::keyClick(supply, Qt::Key_A, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), u("&Файл"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));  // its items laid out
  QTest::keyClick(menu, Qt::Key_Y);
  EXPECT_EQ(field(Field::frequency)->text(), QStringLiteral("50"))
      << "«Новый» took the example back";
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Alt with the key by its scan code, as X11 reports it, whatever text the layout gave.
TEST_F(AdvisorWindowTest, MnemonicsWorkByScanCode) {
  QLineEdit* typing = field(Field::load1Voltage);
  typing->setFocus();
  // The B key (evdev 48, X11 56) in a layout where it types "x".
  QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, 56, 0, 0, QStringLiteral("x"));
  QApplication::sendEvent(typing, &press);
  EXPECT_EQ(QApplication::focusWidget(), field(Field::bMax));
  EXPECT_EQ(typing->text(), QStringLiteral("12"));
}

TEST_F(AdvisorWindowTest, HelpHasAGuideAndAnAboutBox) {
  triggerAction("actionGuide");
  auto* guide = find<QDialog>("helpDialog");
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_FALSE(guide->isModal());
  const QString text = guide->findChild<QTextBrowser*>(QStringLiteral("helpText"))->toPlainText();
  // What each result means, in the advice's own words.
  for (const advice::RingColumn column : advisor_window::kRingColumns) {
    EXPECT_TRUE(text.contains(u(advice::ring_column(column).title.data())));
    EXPECT_TRUE(text.contains(u(advice::ring_column_description(column).data())));
  }
  for (const advice::WindingColumn column : advisor_window::kWindingColumns)
    EXPECT_TRUE(text.contains(u(advice::winding_column_description(column).data())));
  EXPECT_TRUE(text.contains(u("zelovit-advise --design")));
  triggerAction("actionAbout");
  auto* about = find<QDialog>("aboutDialog");
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->findChild<QTextBrowser*>(QStringLiteral("aboutText"))
                  ->toPlainText()
                  .contains(u("Версия ") + QStringLiteral(ZELOVIT_VERSION)));
  // F1 opens the guide from anywhere in the window.
  guide->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  field(Field::bMax)->setFocus();
  QTest::keyClick(field(Field::bMax), Qt::Key_F1);
  EXPECT_EQ(window->findChildren<QDialog*>(QStringLiteral("helpDialog")).size(), 1);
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
