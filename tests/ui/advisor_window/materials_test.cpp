// The user's own materials in the real window offscreen: «Мои материалы…»
// loads a materials file, whose materials the material list has first and
// marked; a bad file is said as the file's message and changes nothing; the
// settings remember the file and read it again at start and when it changes;
// a design names its material, and one naming a material not loaded says so.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include "tests/ui/advisor_window/advisor_test.h"

namespace {

// Two materials, the second standing in for the catalogue's N87.
const char* const kMaterials =
    "# из справочника\n"
    "material\tМой\t0,35\t2000\t20\t120\tСправочник, табл. 1\n"
    "loss\t10\t200\t2,5\t1,3\t2,6\t100\n"
    "material\tN87\t0,39\t2200\t20\t120\tмой замер\n";

QByteArray withSource(const char* source) {
  return QByteArray("material\tМой\t0,35\t2000\t20\t120\t") + source +
         "\nloss\t10\t200\t2,5\t1,3\t2,6\t100\n";
}

class MaterialsTest : public AdvisorWindowTest {
 protected:
  QComboBox* materials() {
    find<QToolButton>("optionsToggle")->setChecked(true);
    return find<QComboBox>("material");
  }
  void choose(const char* name) {
    QComboBox* list = materials();
    const int item = list->findData(u(name));
    ASSERT_GE(item, 0) << name;
    list->setCurrentIndex(item);
  }
  QStringList items() {
    QStringList texts;
    for (int i = 0; i < materials()->count(); ++i) texts << materials()->itemText(i);
    return texts;
  }
  // The source of the material the advice used, or "" without one.
  std::string adviceSource() const {
    const std::optional<advice::Ferrite>& material = window->currentAdvice().options.material;
    return material ? material->source : std::string();
  }
  QString materialMessage() {
    QLabel* label = find<QLabel>("materialMessage");
    return label->isVisible() ? label->text() : QString();
  }
};

TEST_F(MaterialsTest, TheUsersMaterialsComeFirstMarkedAndStandInForTheCatalogues) {
  nextFileAnswer = writeFile(QStringLiteral("мои.tsv"), kMaterials);
  triggerAction("actionOwnMaterials");
  const QStringList listed = items();
  ASSERT_GE(listed.size(), 3);
  EXPECT_EQ(listed.mid(0, 3),
            QStringList({u("не задан"), u("мой: Мой"), u("мой: N87 (нет данных о потерях)")}));
  EXPECT_EQ(listed.filter(QStringLiteral("N87")), QStringList{u("мой: N87 (нет данных о потерях)")})
      << "the catalogue's N87 is the user's now";
  EXPECT_TRUE(listed.contains(QStringLiteral("N97")));
  EXPECT_EQ(find<QLabel>("materialsFile")->text(), u("мои.tsv: 2 материала"));

  choose("Мой");
  EXPECT_EQ(adviceSource(), "Справочник, табл. 1");
  EXPECT_TRUE(window->reportText().contains(u("Данные материала: Справочник, табл. 1")));
  choose("N87");
  EXPECT_EQ(adviceSource(), "мой замер");
}

TEST_F(MaterialsTest, ABadFileIsSaidAsItsMessageAndChangesNothing) {
  ASSERT_TRUE(window->loadMaterialsFile(writeFile(QStringLiteral("мои.tsv"), kMaterials)));
  choose("Мой");
  const QStringList before = items();
  const struct {
    const char* name;
    QByteArray content;
    const char* message;
  } cases[] = {
      {"плохие.tsv", "material\tМой\t0,35\t2000\t20\t120\tx\nloss\t10\t200\tx\t1,3\t2,6\t100\n",
       "Файл «плохие.tsv», строка 2, поле k: «x» — не число"},
      {"пустой.tsv", "# ничего\n", "Файл «пустой.tsv»: нет ни одной строки material"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(window->loadMaterialsFile(writeFile(u(c.name), c.content)));
    EXPECT_EQ(materialMessage(), u(c.message));
    EXPECT_EQ(items(), before);
    EXPECT_EQ(adviceSource(), "Справочник, табл. 1");
  }
  EXPECT_FALSE(window->loadMaterialsFile(folder.filePath(QStringLiteral("нет.tsv"))));
  EXPECT_TRUE(materialMessage().startsWith(u("Не удалось открыть «нет.tsv»: ")))
      << materialMessage().toStdString();
  // A good file again clears the message.
  EXPECT_TRUE(window->loadMaterialsFile(folder.filePath(QStringLiteral("мои.tsv"))));
  EXPECT_EQ(materialMessage(), QString());
}

TEST_F(MaterialsTest, TheFileIsRememberedAndReadAgainAtStartAndWhenItChanges) {
  const QString path = writeFile(QStringLiteral("мои.tsv"), withSource("табл. 1"));
  ASSERT_TRUE(window->loadMaterialsFile(path));
  choose("Мой");
  window->close();
  writeFile(QStringLiteral("мои.tsv"), withSource("табл. 2"));  // changed between runs
  reopen();
  EXPECT_EQ(adviceSource(), "табл. 2");
  EXPECT_EQ(materials()->currentText(), u("мой: Мой"));
  // Changed while the window is open: read again.
  writeFile(QStringLiteral("мои.tsv"), withSource("табл. 3"));
  EXPECT_TRUE(QTest::qWaitFor([this] { return adviceSource() == "табл. 3"; }, 5000))
      << adviceSource();
  // Another file, without the material chosen: the last results stay, their
  // material with them (the sanitizer build sees a material freed under them).
  ASSERT_TRUE(window->loadMaterialsFile(
      writeFile(QStringLiteral("другие.tsv"), "material\tДругой\t-\t-\t20\t120\tзамер\n")));
  EXPECT_EQ(materialMessage(),
            u("Материал «Мой» не загружен: откройте файл своих материалов («Мои материалы…»)"));
  EXPECT_EQ(adviceSource(), "табл. 3");
  EXPECT_TRUE(window->reportText().contains(u("Данные материала: табл. 3")));
}

TEST_F(MaterialsTest, ADesignNamesItsMaterialAndSaysWhenItIsNotLoaded) {
  ASSERT_TRUE(window->loadMaterialsFile(writeFile(QStringLiteral("мои.tsv"), kMaterials)));
  choose("Мой");
  const QString design = folder.filePath(QStringLiteral("свой.zelovit"));
  ASSERT_TRUE(window->saveDesign(design));
  const std::string saved = window->designText();
  EXPECT_NE(saved.find("\"material\": \"Мой\""), std::string::npos) << saved;

  // Another user's settings: no materials file.
  settingsPath = folder.filePath(QStringLiteral("другой.conf"));
  reopen();
  ASSERT_TRUE(window->openDesign(design));
  EXPECT_EQ(materials()->currentText(), u("Мой — не загружен"));
  EXPECT_EQ(materialMessage(),
            u("Материал «Мой» не загружен: откройте файл своих материалов («Мои материалы…»)"));
  EXPECT_FALSE(find<QAction>("actionCopyReport")->isEnabled());
  EXPECT_EQ(window->designText(), saved) << "the name is kept while it is not loaded";

  ASSERT_TRUE(window->loadMaterialsFile(folder.filePath(QStringLiteral("мои.tsv"))));
  EXPECT_EQ(materialMessage(), QString());
  EXPECT_EQ(materials()->currentText(), u("мой: Мой"));
  EXPECT_EQ(adviceSource(), "Справочник, табл. 1");
  EXPECT_TRUE(find<QAction>("actionCopyReport")->isEnabled());
}

}  // namespace
