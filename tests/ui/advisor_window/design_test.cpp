// Designs in files, in the real window offscreen: saved, reopened and
// compared; a file of an earlier program and of a newer one; a damaged file
// said in Russian with the window left as it was; a failed save that keeps
// the old file; unsaved changes asked about and shown in the title; recent
// designs; and the command line advising on the window's file.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "advice/formats/design_file.h"
#include "tests/ui/advisor_window/advisor_test.h"
#include "ui/advisor_window/tables.h"

namespace {

using advisor_window::Field;
using Answer = advisor_window::AdvisorWindow::Answer;

// The window title when no design is open; a window with a design prefixes it with "<name>[*] — ",
// so the titles checked below are built by joining that prefix to this constant.
const char* const kTitle = "Зеловит — подбор кольца";

// Reads the whole file as raw bytes. A failed open is recorded as a non-fatal failure that names
// the path, and the read then yields an empty array, so the comparison that follows fails visibly
// instead of the test stopping here.
QByteArray contents(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// ZELOVIT_TEST_DATA must expand to a string literal, because it is joined to "/" at compile time
// before the name is appended.
QString fixture(const char* name) {
  return QStringLiteral(ZELOVIT_TEST_DATA "/") + QLatin1String(name);
}

// Adds two readers of live widget state to AdvisorWindowTest; both read what the window shows now,
// so they reflect whatever the last action left behind.
class DesignTest : public AdvisorWindowTest {
 protected:
  // The form's texts and choices as the window shows them.
  advisor_window::FormTexts shown() {
    // Switches the options toggle on before reading, the same step each test takes before it
    // touches the option widgets.
    find<QToolButton>("optionsToggle")->setChecked(true);
    advisor_window::FormTexts form;
    // Texts are stored by Field's numeric order from 0 to kFieldCount - 1, so the cast relies on
    // Field being numbered contiguously from zero.
    for (std::size_t i = 0; i < advisor_window::kFieldCount; ++i)
      form.texts[i] = field(static_cast<Field>(i))->text().toStdString();
    // Grade, material and insulation come from each combo's item data, not its visible label, so
    // the checks compare stored values whatever the translation shows.
    form.grade = find<QComboBox>("grade")->currentData().toInt();
    form.material = find<QComboBox>("material")->currentData().toString().toStdString();
    form.insulation = find<QComboBox>("insulation")->currentData().toString().toStdString();
    // Series is the three check boxes in the fixed order K, R, TX; tests compare the whole triple.
    form.series = {find<QCheckBox>("seriesK")->isChecked(), find<QCheckBox>("seriesR")->isChecked(),
                   find<QCheckBox>("seriesTX")->isChecked()};
    return form;
  }

  // With nothing selected this gives an empty string, which never equals a picked ring's name, so
  // a lost selection fails the comparison instead of dereferencing null.
  QString selectedName() const {
    const advice::RingAdvice* ring = window->selectedRing();
    return ring != nullptr ? QString::fromStdString(ring->ring.name) : QString();
  }
};

TEST_F(DesignTest, SavesReopensAndComparesADesign) {
  EXPECT_EQ(window->windowTitle(), u(kTitle));
  find<QToolButton>("optionsToggle")->setChecked(true);
  typeInto(Field::bMax, QStringLiteral("0,15"));
  typeInto(Field::load3Voltage, QString());
  typeInto(Field::load3Current, QString());
  typeInto(Field::ku, QStringLiteral("0,35"));
  // Index 0 of the grade combo carries data 1: after saving and reopening, the grade reads back as
  // 1.
  find<QComboBox>("grade")->setCurrentIndex(0);
  QComboBox* material = find<QComboBox>("material");
  material->setCurrentIndex(material->findData(QStringLiteral("N87")));
  QComboBox* insulation = find<QComboBox>("insulation");
  insulation->setCurrentIndex(insulation->findData(QStringLiteral("tape")));
  find<QCheckBox>("seriesR")->click();
  // Picks the third ring row (index 2), and its name is kept so the test can check that the chosen
  // ring, and not only the form, is saved and restored.
  clickRow(rings(), 2);
  const QString picked = selectedName();
  EXPECT_EQ(window->windowTitle(), u("Без имени* — ") + u(kTitle));
  const advisor_window::FormTexts before = shown();

  // The answered name has no suffix; the save appends ".zelovit", which is why the expected path
  // adds it.
  nextFileAnswer = folder.filePath(QStringLiteral("блок питания"));  // the suffix is added
  triggerAction("actionSaveAs");
  const QString path = nextFileAnswer + QStringLiteral(".zelovit");
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(window->designFile(), path);
  EXPECT_FALSE(window->isModified());
  EXPECT_EQ(window->windowTitle(), u("блок питания.zelovit — ") + u(kTitle));
  const QByteArray saved = contents(path);
  // The file holds exactly designText() byte for byte, so later checks can compare designText()
  // with the saved bytes.
  EXPECT_EQ(saved.toStdString(), window->designText());

  // Another design, then the file again: the same fields, choices and ring.
  triggerAction("actionNew");
  // New resets the texts to defaultForm(), forgets the file and shows the example note again;
  // opening a file hides the note.
  EXPECT_EQ(shown().texts, advisor_window::defaultForm().texts);
  EXPECT_TRUE(window->designFile().isEmpty());
  EXPECT_TRUE(find<QLabel>("exampleNote")->isVisible());
  nextFileAnswer = path;
  triggerAction("actionOpen");
  const advisor_window::FormTexts after = shown();
  // Grade and series are compared against fixed or captured values, and the restored ring is
  // compared by name.
  EXPECT_EQ(after.texts, before.texts);
  EXPECT_EQ(after.grade, 1);
  EXPECT_EQ(after.material, "N87");
  EXPECT_EQ(after.insulation, "tape");
  EXPECT_EQ(after.series, before.series);
  EXPECT_EQ(selectedName(), picked);
  EXPECT_FALSE(find<QLabel>("exampleNote")->isVisible());
  EXPECT_EQ(window->designText(), saved.toStdString());
  EXPECT_EQ(window->windowTitle(), u("блок питания.zelovit — ") + u(kTitle));

  // A change is a "*" until saved again, in the same file.
  typeInto(Field::frequency, QStringLiteral("60"));
  EXPECT_EQ(window->windowTitle(), u("блок питания.zelovit* — ") + u(kTitle));
  triggerAction("actionSave");
  EXPECT_EQ(window->windowTitle(), u("блок питания.zelovit — ") + u(kTitle));
  // The save rewrote the same path, now with frequency 60, so the contents differ from the first
  // save.
  EXPECT_NE(contents(path), saved);
  // No question about unsaved changes came up in this test, because New and Open each ran on a
  // design that had just been saved.
  EXPECT_TRUE(changesAsked.isEmpty()) << changesAsked.join(u(", ")).toStdString();

  // The next run is on the same design.
  reopen();
  // After the restart the window is back on the last file, with the saved frequency and no "*".
  EXPECT_EQ(window->designFile(), path);
  EXPECT_EQ(field(Field::frequency)->text(), QStringLiteral("60"));
  EXPECT_EQ(window->windowTitle(), u("блок питания.zelovit — ") + u(kTitle));
}

// A file an earlier version wrote (1.0.0.2, before the tolerance of the
// outputs was an option) opens with every value it holds, and written again
// keeps them all; the option it lacks takes its default. A file without the
// options at all takes theirs.
TEST_F(DesignTest, OpensFilesOfEarlierProgramsWithTheirValuesAndDefaults) {
  find<QToolButton>("optionsToggle")->setChecked(true);
  const QString written = fixture("written-by-1.0.0.2.zelovit");
  // Both sides are parsed with read_design rather than compared as text, so formatting and key
  // order may differ. Each option the old file holds must still be present with the same texts.
  ASSERT_TRUE(window->openDesign(written));
  const advice::DesignFile old = advice::read_design(contents(written).toStdString(), "old");
  const advice::DesignFile now = advice::read_design(window->designText(), "now");
  ASSERT_FALSE(old.error || now.error);
  for (const advice::DesignOption& option : old.design.options) {
    ASSERT_NE(now.design.option(option.name), nullptr) << option.name;
    EXPECT_EQ(now.design.option(option.name)->texts, option.texts) << option.name;
  }
  // The chosen ring must match exactly; for the ring list, only the number of rings is compared.
  EXPECT_EQ(now.design.ring, old.design.ring);
  EXPECT_EQ(now.design.rings.size(), old.design.rings.size());
  // Tolerance is the option this old file lacks, so it shows the default form's value.
  EXPECT_EQ(field(Field::tolerance)->text().toStdString(),
            advisor_window::defaultForm()[Field::tolerance]);
  EXPECT_EQ(field(Field::bMax)->text(), QStringLiteral("0,18"));
  EXPECT_EQ(field(Field::load2Current)->text(), QStringLiteral("1,5"));
  EXPECT_EQ(field(Field::load3Voltage)->text(), QString());
  EXPECT_EQ(find<QComboBox>("material")->currentData().toString(), QStringLiteral("N87"));
  EXPECT_FALSE(find<QCheckBox>("seriesR")->isChecked());
  // Opening an older file raises no message at all.
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u("\n")).toStdString();
  // The ring it brought is the user's, marked as such.
  bool own = false;
  // The ring carried in the file must appear among the advised rings, found by its name together
  // with a quantity of 2.
  for (const advice::RingAdvice& ring : window->currentAdvice().rings)
    own = own || (ring.ring.name == "из старого блока" && ring.ring.quantity == 2);
  EXPECT_TRUE(own);

  // This file has field values but no options block. The listed option fields, the grade and the
  // series all fall back to the default form.
  ASSERT_TRUE(window->openDesign(fixture("without-options.zelovit")));
  const advisor_window::FormTexts form = shown();
  const advisor_window::FormTexts defaults = advisor_window::defaultForm();
  EXPECT_EQ(form[Field::bMax], "0,15");
  EXPECT_EQ(form[Field::load1Current], "3");
  EXPECT_EQ(form[Field::load2Voltage], "");
  for (const Field f : {Field::ku, Field::windingTemp, Field::coat, Field::ambient, Field::maxRise})
    EXPECT_EQ(form[f], defaults[f]) << advisor_window::kFieldNames[advisor_window::index(f)];
  EXPECT_EQ(form.grade, defaults.grade);
  EXPECT_EQ(form.series, defaults.series);
  EXPECT_TRUE(messages.isEmpty());
}

// A newer program's keys are named and kept: written back, they are there.
TEST_F(DesignTest, KeysOfANewerProgramAreNamedAndWrittenBack) {
  ASSERT_TRUE(window->openDesign(fixture("newer.zelovit")));
  // Unknown keys are reported in the status bar rather than as a message, with "(2)" giving the
  // file's version and the keys named by their full paths.
  EXPECT_EQ(window->statusBar()->currentMessage(),
            u("Файл «newer.zelovit» записан более новой версией программы (2): пропущено "
              "«window», «options.colour», «options.snubber»"));
  EXPECT_TRUE(messages.isEmpty());
  // Saving to a copy shows that the unknown options "colour" and "snubber" are written back under
  // options with their texts unchanged.
  const QString copy = folder.filePath(QStringLiteral("copy.zelovit"));
  ASSERT_TRUE(window->saveDesign(copy));
  const advice::DesignFile again = advice::read_design(contents(copy).toStdString(), "copy");
  ASSERT_FALSE(again.error.has_value());
  ASSERT_NE(again.design.option("colour"), nullptr);
  EXPECT_EQ(again.design.option("colour")->texts, std::vector<std::string>{"red"});
  EXPECT_EQ(again.design.option("snubber")->texts, std::vector<std::string>{"rc"});
}

TEST_F(DesignTest, ADamagedFileIsSaidInRussianAndTheWindowStaysAsItWas) {
  typeInto(Field::bMax, QStringLiteral("0,17"));
  const std::string before = window->designText();
  const QString title = window->windowTitle();
  // Each case gives a file name, its bytes and the exact expected message. They cover JSON that
  // breaks off, a wrong format tag, a number where strings are required, a grade outside 1..2, and
  // an inner diameter d that is not smaller than D.
  const struct {
    const char* name;
    QByteArray content;
    const char* message;
  } cases[] = {
      {"обрыв.zelovit", "{\"format\": \"zelovit-design\", \"version\": 1, \"options\": {",
       "Файл «обрыв.zelovit»: не JSON: строка 1, позиция 56: текст обрывается"},
      {"чужой.zelovit", "{\"format\": \"something else\"}",
       "Файл «чужой.zelovit»: это не проект Зеловита (нет \"format\": \"zelovit-design\")"},
      {"тип.zelovit", "{\"format\": \"zelovit-design\", \"version\": 1, \"options\": {\"b\": 0.2}}",
       "Файл «тип.zelovit»: «options.b» — нужна строка или список строк, а здесь число"},
      {"эмаль.zelovit",
       "{\"format\": \"zelovit-design\", \"version\": 1, \"options\": {\"grade\": \"3\"}}",
       "Файл «эмаль.zelovit»: «options.grade»: «3» — нужно 1 или 2"},
      {"кольцо.zelovit",
       "{\"format\": \"zelovit-design\", \"version\": 1, \"rings\": [{\"name\": \"x\", \"D\": 10, "
       "\"d\": 12, \"h\": 4}]}",
       "Файл «кольцо.zelovit»: «rings[0].d» — должно быть меньше D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    // Each failed open must raise exactly one message and leave the design text, the title and the
    // typed bMax untouched, so a bad file changes nothing in the window.
    EXPECT_FALSE(window->openDesign(writeFile(u(c.name), c.content)));
    EXPECT_EQ(messages, QStringList{u(c.message)});
    EXPECT_EQ(window->designText(), before);
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(field(Field::bMax)->text(), QStringLiteral("0,17"));
  }
  messages.clear();
  // For a file that does not exist, only the message's prefix is checked, since the reason text
  // after it comes from the system.
  EXPECT_FALSE(window->openDesign(folder.filePath(QStringLiteral("нет.zelovit"))));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.front().startsWith(u("Не удалось открыть проект «нет.zelovit»: ")));
  EXPECT_EQ(window->designText(), before);
}

TEST_F(DesignTest, AFailedSaveSaysWhyAndKeepsTheOldFile) {
  // The target already exists with content that is not a design; a failed save must leave those
  // bytes intact.
  const QString old = writeFile(QStringLiteral("old.zelovit"), "the old design");
  // A device that fills up half way: no file may grow beyond a few hundred bytes.
  const bool saved = withFilesNoLargerThan(100, [&] { return window->saveDesign(old); });
  EXPECT_FALSE(saved);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.front().startsWith(u("Не удалось сохранить проект «") + old + u("»: ")))
      << messages.front().toStdString();
  EXPECT_EQ(contents(old), "the old design");
  // Only old.zelovit itself may match "old.zelovit*", so no temporary file may remain beside it.
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("old.zelovit*")}, QDir::Files),
            QStringList({QStringLiteral("old.zelovit")}))
      << "no temporary file is left behind";
  // A failed save does not adopt the path as the window's file.
  EXPECT_TRUE(window->designFile().isEmpty());
  // A path inside a folder that does not exist also fails to save.
  EXPECT_FALSE(window->saveDesign(folder.filePath(QStringLiteral("нет папки/a.zelovit"))));
  // And one that can be written replaces it.
  EXPECT_TRUE(window->saveDesign(old));
  EXPECT_EQ(contents(old).toStdString(), window->designText());
}

TEST_F(DesignTest, AsksBeforeLeavingUnsavedChanges) {
  // Nothing changed: nothing to ask.
  window->close();
  EXPECT_TRUE(changesAsked.isEmpty());
  reopen();
  typeInto(Field::supply, QStringLiteral("300"));
  // Answering cancel makes close() return false and keeps the window visible. The question is
  // asked once and names the unnamed design.
  changesAnswer = Answer::cancel;
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(changesAsked, QStringList{u("Без имени")});
  triggerAction("actionNew");  // cancelled as well: the change stays
  EXPECT_EQ(field(Field::supply)->text(), QStringLiteral("300"));

  // "Save" asks for a name, and a cancelled name keeps the window open.
  changesAnswer = Answer::save;
  // A cleared file answer stands for a cancelled name dialog: the save does not happen, so close()
  // is refused. Once a name is given, the file is written and the window closes.
  nextFileAnswer.clear();
  EXPECT_FALSE(window->close());
  nextFileAnswer = folder.filePath(QStringLiteral("сохранённый.zelovit"));
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(QFile::exists(nextFileAnswer));

  // "Don't save" closes; the window still remembers what was typed, as unsaved.
  reopen();
  typeInto(Field::supply, QStringLiteral("280"));
  // Discard closes without writing, so the file still holds 300, yet the next run shows 280 with a
  // "*" on the saved file's name.
  changesAnswer = Answer::discard;
  EXPECT_TRUE(window->close());
  reopen();
  EXPECT_EQ(field(Field::supply)->text(), QStringLiteral("280"));
  EXPECT_EQ(window->windowTitle(), u("сохранённый.zelovit* — ") + u(kTitle));
}

TEST_F(DesignTest, RecentDesignsOpenFromTheFileMenu) {
  const QString first = folder.filePath(QStringLiteral("первый.zelovit"));
  const QString second = folder.filePath(QStringLiteral("второй.zelovit"));
  typeInto(Field::frequency, QStringLiteral("40"));
  ASSERT_TRUE(window->saveDesign(first));
  typeInto(Field::frequency, QStringLiteral("70"));
  ASSERT_TRUE(window->saveDesign(second));
  auto* recent = find<QMenu>("recentMenu");
  // The list holds one entry per saved file, newest first, numbered from 1 with "&" mnemonics.
  ASSERT_EQ(recent->actions().size(), 2);
  EXPECT_EQ(recent->actions()[0]->text(), u("&1 второй.zelovit"));
  EXPECT_EQ(recent->actions()[1]->text(), u("&2 первый.zelovit"));
  // Opening the older entry loads its frequency of 40 and makes it the window's file. After a
  // restart it leads the list, so opening moves a design to the top and the order outlives the
  // run.
  recent->actions()[1]->trigger();
  EXPECT_EQ(field(Field::frequency)->text(), QStringLiteral("40"));
  EXPECT_EQ(window->designFile(), first);
  reopen();
  EXPECT_EQ(find<QMenu>("recentMenu")->actions()[0]->text(), u("&1 первый.zelovit"));
}

// The window's file is what zelovit-advise reads: the same recommendation.
TEST_F(DesignTest, TheCommandLineAdvisesOnTheWindowsDesign) {
  find<QToolButton>("optionsToggle")->setChecked(true);
  QComboBox* material = find<QComboBox>("material");
  material->setCurrentIndex(material->findData(QStringLiteral("N87")));
  typeInto(Field::frequency, QStringLiteral("100"));
  typeInto(Field::maxRise, QStringLiteral("30"));
  find<QCheckBox>("seriesK")->click();
  const QString path = folder.filePath(QStringLiteral("для командной строки.zelovit"));
  ASSERT_TRUE(window->saveDesign(path));
  QProcess advise;
  // Runs the command-line tool from ZELOVIT_ADVISE on the saved path and waits at most 20000 ms
  // for it to finish.
  advise.start(QStringLiteral(ZELOVIT_ADVISE), {QStringLiteral("--design=") + path});
  ASSERT_TRUE(advise.waitForFinished(20000));
  const QString out = QString::fromUtf8(advise.readAllStandardOutput());
  // The tool must write nothing to standard error.
  EXPECT_EQ(QString::fromUtf8(advise.readAllStandardError()), QString());
  const QString recommendation = find<QLabel>("recommendation")->text();
  EXPECT_TRUE(recommendation.startsWith(u("Рекомендуется ")));
  // The window's recommendation text must equal one whole line of the tool's output, not just
  // appear inside it.
  EXPECT_TRUE(out.split(QLatin1Char('\n')).contains(recommendation)) << out.toStdString();
}

}  // namespace
