// The user's rings in the real window offscreen: the drawer's round trip
// (typed in, written, read back by the next window, exported and imported),
// a value that is not a ring's refused with the reason, "Только мои кольца",
// an own ring of a standard size listed once as the user's, and a rings file
// read again when it changes on disk.

#include "ui/advisor_window/ring_box.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "advice/words/typed_text.h"
#include "tests/ui/advisor_window/advisor_test.h"
#include "ui/advisor_window/tables.h"

namespace {

using advisor_window::RingBoxModel;

const int kRingColumn = advisor_window::ringSection(advice::RingColumn::ring);

class DrawerTest : public AdvisorWindowTest {
 protected:
  QDialog* openDrawer() {
    triggerAction("actionDrawer");
    auto* dialog = find<QDialog>("drawerDialog");
    EXPECT_TRUE(dialog != nullptr && dialog->isVisible());
    return dialog;
  }

  // Types a new ring into the fields under the drawer's table and adds it.
  bool addRing(const QStringList& texts) {
    static const char* const kFields[] = {"drawerName",   "drawerOuter",    "drawerInner",
                                          "drawerHeight", "drawerQuantity", "drawerMaterial",
                                          "drawerMu",     "drawerTestL",    "drawerTestN"};
    for (int i = 0; i < texts.size(); ++i) {
      QLineEdit* edit = find<QLineEdit>(kFields[i]);
      edit->setFocus();
      edit->selectAll();
      typeText(edit, texts[i]);
    }
    const int before = window->drawer()->rowCount();
    find<QPushButton>("drawerAdd")->click();
    return window->drawer()->rowCount() == before + 1;
  }

  QString drawerMessage() const { return find<QLabel>("drawerMessage")->text(); }

  // The rows of the rings table with the ring of that name.
  QList<int> rowsNamed(const QString& name) const {
    QList<int> found;
    const QStringList names = column(rings(), kRingColumn);
    for (int row = 0; row < names.size(); ++row)
      if (names[row] == name) found << row;
    return found;
  }
};

TEST_F(DrawerTest, WhatIsTypedInIsWrittenAndReadBackByTheNextWindow) {
  openDrawer();
  EXPECT_TRUE(addRing({u("моё"), QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("9"),
                       QStringLiteral("2"), QStringLiteral("N87"), QString(),
                       QStringLiteral("186,121"), QStringLiteral("10")}));
  EXPECT_EQ(drawerMessage(), u("Кольцо «моё» добавлено"));
  EXPECT_TRUE(addRing({u("запасное"), QStringLiteral("25,3"), QStringLiteral("14,8"),
                       QStringLiteral("10"), QString(), u("неизвестен"), QStringLiteral("2300")}));
  RingBoxModel* drawer = window->drawer();
  ASSERT_EQ(drawer->rowCount(), 2);
  // μ of the test winding, by hand: 186,121 µH on 10 turns of К32×20×9 is μ 2200 (own_rings.h).
  EXPECT_EQ(drawer->index(0, RingBoxModel::mu).data().toString(), QStringLiteral("2200"));
  EXPECT_FALSE(drawer->flags(drawer->index(0, RingBoxModel::mu)) & Qt::ItemIsEditable);
  EXPECT_EQ(drawer->index(1, RingBoxModel::material).data().toString(), QString());

  // The file holds them as the rings file does; the next window reads them back.
  QFile file(drawerPath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("\nмоё\t32\t20\t9\t2\tN87\t-\t186,121\t10\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\nзапасное\t25,3\t14,8\t10\t-\t-\t2300\n")) << text.toStdString();
  reopen();
  drawer = window->drawer();
  ASSERT_EQ(drawer->rowCount(), 2);
  EXPECT_EQ(drawer->rings()[0].name, "моё");
  EXPECT_EQ(drawer->rings()[0].quantity, 2);
  EXPECT_EQ(drawer->rings()[0].material, "N87");
  EXPECT_NEAR(drawer->rings()[0].mu, 2200, 0.01);
  EXPECT_EQ(drawer->tests()[0].turns, 10);
  EXPECT_EQ(drawer->rings()[1].mu, 2300);

  // Out to a file and into another window's drawer.
  openDrawer();
  nextFileAnswer = folder.filePath(QStringLiteral("мои кольца.tsv"));
  find<QPushButton>("drawerExport")->click();
  EXPECT_EQ(drawerMessage(), u("Кольца ящика сохранены в «мои кольца.tsv»"));
  QFile::remove(drawerPath);
  reopen();
  EXPECT_EQ(window->drawer()->rowCount(), 0);
  openDrawer();
  find<QPushButton>("drawerImport")->click();
  EXPECT_EQ(drawerMessage(), u("Добавлено из «мои кольца.tsv»: 2 кольца"));
  ASSERT_EQ(window->drawer()->rowCount(), 2);
  EXPECT_EQ(window->drawer()->rings()[1].name, "запасное");
  find<QPushButton>("drawerImport")->click();  // the same rings again: none added
  EXPECT_EQ(window->drawer()->rowCount(), 2);

  // Taken out of the drawer, gone from the file too.
  find<QTableView>("drawerTable")->selectRow(0);
  find<QPushButton>("drawerRemove")->click();
  reopen();
  ASSERT_EQ(window->drawer()->rowCount(), 1);
  EXPECT_EQ(window->drawer()->rings()[0].name, "запасное");
}

TEST_F(DrawerTest, AValueThatIsNotARingsIsRefusedWithTheReason) {
  openDrawer();
  const struct {
    QStringList texts;
    const char* message;
  } cases[] = {
      {{u("a"), QStringLiteral("x"), QStringLiteral("20"), QStringLiteral("9")},
       "D, мм: «x» — не число"},
      {{u("a"), QStringLiteral("32"), QStringLiteral("32"), QStringLiteral("9")},
       "d, мм: должно быть меньше D"},
      {{u("#1"), QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("9")},
       "Название: не может начинаться с «#»: так в файле колец начинается примечание"},
      {{u("a"), QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("9"),
        QStringLiteral("1,5")},
       "Штук: «1,5» — нужно целое число"},
      {{u("a"), QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("9"), QString(),
        QString(), QStringLiteral("2000"), QStringLiteral("100"), QStringLiteral("10")},
       "μ: μ следует из пробной обмотки: поставьте «-»"},
      {{u("a"), QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("9"), QString(),
        QString(), QString(), QStringLiteral("100")},
       "нужны и индуктивность пробной обмотки, и её витки"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    for (QLineEdit* edit : find<QDialog>("drawerDialog")->findChildren<QLineEdit*>()) edit->clear();
    EXPECT_FALSE(addRing(c.texts));
    EXPECT_EQ(drawerMessage(), u(c.message));
  }
  EXPECT_EQ(window->drawer()->rowCount(), 0);
  EXPECT_FALSE(QFile::exists(drawerPath));

  // A cell changed in place: a wrong value stays out, a good one goes in.
  for (QLineEdit* edit : find<QDialog>("drawerDialog")->findChildren<QLineEdit*>()) edit->clear();
  ASSERT_TRUE(addRing({u("b"), QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("9")}));
  RingBoxModel* drawer = window->drawer();
  EXPECT_FALSE(
      drawer->setData(drawer->index(0, RingBoxModel::outer), QStringLiteral("15"), Qt::EditRole));
  EXPECT_EQ(drawer->refusal(), u("должно быть меньше D"));
  EXPECT_EQ(drawer->rings()[0].outer_d_mm, 32);
  EXPECT_TRUE(
      drawer->setData(drawer->index(0, RingBoxModel::outer), QStringLiteral("33"), Qt::EditRole));
  EXPECT_EQ(drawer->rings()[0].outer_d_mm, 33);
  // Half a test winding waits for its other half; then μ follows.
  EXPECT_TRUE(drawer->setData(drawer->index(0, RingBoxModel::testL), QStringLiteral("186,121"),
                              Qt::EditRole));
  EXPECT_EQ(drawer->refusal(), u("нужны и индуктивность пробной обмотки, и её витки"));
  EXPECT_EQ(drawer->rings()[0].mu, 0);
  EXPECT_TRUE(
      drawer->setData(drawer->index(0, RingBoxModel::testN), QStringLiteral("10"), Qt::EditRole));
  EXPECT_EQ(drawer->refusal(), QString());
  EXPECT_GT(drawer->rings()[0].mu, 2000);
}

// The issue as it was met: five rings of one's own loaded, and the
// recommendation a catalogue ring nobody had. With the switch, one's own.
TEST_F(DrawerTest, OnlyOwnRingsRecommendsOneOfTheUsersRings) {
  nextFileAnswer = writeFile(QStringLiteral("мои.txt"),
                             "маленькое\t16\t9,6\t6,3\n"
                             "R 25.3×14.8×10\t25,3\t14,8\t10\n"
                             "большое\t40\t24\t16\t1\tN87\n"
                             "среднее\t32\t20\t9\t3\n"
                             "кривое\t29,5\t19\t14,9\n");
  triggerAction("actionOwnRings");
  auto* onlyOwn = find<QCheckBox>("onlyOwn");
  EXPECT_TRUE(onlyOwn->isEnabled());
  const advice::Advice& every = window->currentAdvice();
  ASSERT_TRUE(every.recommended.has_value());
  EXPECT_EQ(every.rings[*every.recommended].ring.name, "TX 25×15×10");

  onlyOwn->click();
  const advice::Advice& own = window->currentAdvice();
  ASSERT_TRUE(own.recommended.has_value());
  const advice::Ring& best = own.rings[*own.recommended].ring;
  EXPECT_EQ(best.series, advice::Series::user);
  EXPECT_EQ(best.name, "R 25.3×14.8×10");  // the smallest of the five that will do
  for (const advice::RingAdvice& ring : own.rings)
    EXPECT_EQ(ring.ring.series, advice::Series::user) << ring.ring.name;
  EXPECT_EQ(own.rings.size(), 5u);
  EXPECT_TRUE(find<QLabel>("recommendation")->text().startsWith(u("Рекомендуется R 25.3×14.8×10")));
  // Saved and reopened, the design still considers only one's own.
  ASSERT_TRUE(window->saveDesign(folder.filePath(QStringLiteral("свои.zelovit"))));
  onlyOwn->click();
  ASSERT_TRUE(window->openDesign(folder.filePath(QStringLiteral("свои.zelovit"))));
  EXPECT_TRUE(find<QCheckBox>("onlyOwn")->isChecked());
  EXPECT_EQ(window->currentAdvice().rings.size(), 5u);
}

TEST_F(DrawerTest, AnOwnRingOfAStandardSizeIsListedOnceAsTheUsers) {
  nextFileAnswer = writeFile(QStringLiteral("мои.txt"), "R 25.3×14.8×10\t25,3\t14,8\t10\t4\n");
  triggerAction("actionOwnRings");
  openDrawer();
  ASSERT_TRUE(addRing(
      {u("R 25.3×14.8×10"), QStringLiteral("25,3"), QStringLiteral("14,8"), QStringLiteral("10")}));
  ASSERT_TRUE(
      addRing({u("моё под К32"), QStringLiteral("32"), QStringLiteral("20"), QStringLiteral("9")}));
  find<QCheckBox>("showFailing")->setChecked(true);
  const QList<int> rows = rowsNamed(u("R 25.3×14.8×10"));
  ASSERT_EQ(rows.size(), 1);
  const QModelIndex cell = rings()->model()->index(rows.front(), kRingColumn);
  EXPECT_TRUE(cell.data(Qt::DecorationRole).isValid()) << "marked as the user's";
  // The drawer's ring and the file's are one: the drawer's, which comes first.
  EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().contains(u("Ваше кольцо")));
  // Another name of a standard size: the user's name, and the catalogue's said beside it.
  EXPECT_TRUE(rowsNamed(u("К32×20×9")).isEmpty());
  const QList<int> mine = rowsNamed(u("моё под К32"));
  ASSERT_EQ(mine.size(), 1);
  EXPECT_TRUE(rings()
                  ->model()
                  ->index(mine.front(), kRingColumn)
                  .data(Qt::ToolTipRole)
                  .toString()
                  .contains(u("размеры как у К32×20×9")));
  // A catalogue ring is not marked.
  const QList<int> standard = rowsNamed(u("TX 25×15×10"));
  ASSERT_EQ(standard.size(), 1);
  EXPECT_FALSE(
      rings()->model()->index(standard.front(), kRingColumn).data(Qt::DecorationRole).isValid());
  EXPECT_EQ(column(rings(), kRingColumn).size(), 60 - 2 + 2);
}

TEST_F(DrawerTest, ARingsFileThatChangesOnDiskIsReadAgain) {
  const QString path = writeFile(QStringLiteral("живой.txt"), "первое\t32\t20\t9\n");
  ASSERT_TRUE(window->loadRingsFile(path));
  find<QToolButton>("optionsToggle")->setChecked(true);
  EXPECT_EQ(find<QLabel>("ringsFile")->text(), u("живой.txt: 1 кольцо"));
  // Written anew, as an editor saves: a new file put in the old one's place.
  const QString replacement =
      writeFile(QStringLiteral("живой.txt.new"),
                "первое\t32\t20\t9\nвторое\t40\t24\t16\nтретье\t45\t28\t12\n");
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QFile::rename(replacement, path));
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return find<QLabel>("ringsFile")->text() == u("живой.txt: 3 кольца"); }, 5000))
      << find<QLabel>("ringsFile")->text().toStdString();
  find<QCheckBox>("showFailing")->setChecked(true);
  EXPECT_EQ(rowsNamed(u("третье")).size(), 1);
  // And changed in place once more.
  writeFile(QStringLiteral("живой.txt"), "одно\t32\t20\t9\n");
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return find<QLabel>("ringsFile")->text() == u("живой.txt: 1 кольцо"); }, 5000));
  EXPECT_EQ(rowsNamed(u("третье")).size(), 0);
  EXPECT_EQ(rowsNamed(u("одно")).size(), 1);
}

}  // namespace
