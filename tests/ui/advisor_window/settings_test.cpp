// What the advisor window remembers: the inputs, the options and the window's
// geometry come back in the next window; a damaged settings file gives the
// defaults and a working window.

#include "ui/advisor_window/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

#include "tests/ui/advisor_window/advisor_test.h"
#include "ui/advisor_window/tables.h"

namespace {

using advisor_window::Field;

}  // namespace

// Each value is moved off what it had before (both load3 fields emptied, grade at index 0, seriesR
// clicked off), so reading the same value back after reopen proves it was stored; the
// recommendation must also match, since it follows from the same inputs.
TEST_F(AdvisorWindowTest, RemembersInputsOptionsAndGeometry) {
  find<QToolButton>("optionsToggle")->click();
  typeInto(Field::bMax, QStringLiteral("0.15"));
  typeInto(Field::load3Voltage, QString());
  typeInto(Field::load3Current, QString());
  typeInto(Field::ku, QStringLiteral("0,35"));
  typeInto(Field::coat, QStringLiteral("0,2"));
  find<QComboBox>("grade")->setCurrentIndex(0);
  QComboBox* material = find<QComboBox>("material");
  material->setCurrentIndex(material->findData(QStringLiteral("3C90")));
  typeInto(Field::ambient, QStringLiteral("55"));
  find<QCheckBox>("seriesR")->click();
  find<QCheckBox>("showFailing")->click();
  window->resize(1150, 720);
  const QString recommendation = find<QLabel>("recommendation")->text();

  reopen();
  EXPECT_EQ(field(Field::bMax)->text(), QStringLiteral("0.15"));
  EXPECT_EQ(field(Field::load3Voltage)->text(), QString());
  EXPECT_EQ(field(Field::load3Current)->text(), QString());
  EXPECT_EQ(field(Field::ku)->text(), QStringLiteral("0,35"));
  EXPECT_EQ(field(Field::coat)->text(), QStringLiteral("0,2"));
  EXPECT_EQ(field(Field::supply)->text(), QStringLiteral("310"));
  // Index 0 of the grade box carries data 1, which is what comes back.
  EXPECT_EQ(find<QComboBox>("grade")->currentData().toInt(), 1);
  EXPECT_EQ(find<QComboBox>("material")->currentData().toString(), QStringLiteral("3C90"));
  EXPECT_EQ(field(Field::ambient)->text(), QStringLiteral("55"));
  EXPECT_TRUE(find<QCheckBox>("seriesK")->isChecked());
  EXPECT_FALSE(find<QCheckBox>("seriesR")->isChecked());
  EXPECT_TRUE(find<QCheckBox>("showFailing")->isChecked());
  EXPECT_TRUE(find<QToolButton>("optionsToggle")->isChecked());
  // ku shows only because optionsToggle came back checked and the options unfolded.
  EXPECT_TRUE(field(Field::ku)->isVisible());
  EXPECT_EQ(window->size(), QSize(1150, 720));
  EXPECT_EQ(find<QLabel>("recommendation")->text(), recommendation);
}

TEST_F(AdvisorWindowTest, ADamagedSettingsFileGivesTheDefaults) {
  QByteArray noise(4096, '\0');
  // A fixed seed gives the same noise on every run, so a failure repeats.
  QRandomGenerator random(20240614);
  for (char& byte : noise) byte = static_cast<char>(random.bounded(256));
  const struct {
    const char* what;
    QByteArray content;
  } files[] = {
      {"random bytes", noise},
      {"half a file", QByteArray("[General]\nformat=1\nbMax=\"0,")},
      {"another format", QByteArray("[General]\nformat=7\nbMax=0.5\n")},
      {"values of the wrong kind",
       QByteArray("[General]\nformat=1\nbMax=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10QPoint)\n"
                  "supply=a, b, c\nfrequency=") +
           QByteArray(500, '9') +
           QByteArray("\nku=\"\\x1b[2J\"\ngrade=7\nmaterial=N88\nseriesK=maybe\noptionsShown=2\n"
                      "geometry=@ByteArray(not a geometry)\nringsFile=@Rect(1 2 3 4)\n")},
  };
  // The defaults are taken once, and each damaged case is compared with them field by field.
  const advisor_window::FormTexts defaults = advisor_window::defaultForm();
  for (const auto& file : files) {
    SCOPED_TRACE(file.what);
    // Each case overwrites advisor.conf, and reopen builds a new window that reads it.
    writeFile(QStringLiteral("advisor.conf"), file.content);
    reopen();
    EXPECT_FALSE(find<QToolButton>("optionsToggle")->isChecked());
    EXPECT_TRUE(find<QLabel>("recommendation")->text().startsWith(u("Рекомендуется TX 25×15×10")));
    // The fields are unfolded only to read their texts, then folded again for the next case.
    find<QToolButton>("optionsToggle")->click();
    for (std::size_t i = 0; i < advisor_window::kFieldCount; ++i)
      EXPECT_EQ(field(static_cast<Field>(i))->text().toStdString(), defaults.texts[i]) << i;
    EXPECT_EQ(find<QComboBox>("grade")->currentData().toInt(), 2);
    EXPECT_EQ(find<QComboBox>("material")->currentIndex(), 0);
    EXPECT_TRUE(find<QCheckBox>("seriesK")->isChecked());
    find<QToolButton>("optionsToggle")->click();
    // The width check shows the damaged geometry entry did not leave a collapsed window.
    EXPECT_GT(window->width(), 600);
  }
  // And the window writes a good file over the damaged one.
  window->close();
  // Closing writes the settings, so reading the file back must give default texts and not the last
  // damaged content.
  EXPECT_EQ(advisor_window::loadState(settingsPath).form.texts, defaults.texts);
}

// The options are built only when they unfold: folded, their values still
// count and are kept, and one that cannot be used unfolds them to be seen.
TEST_F(AdvisorWindowTest, FoldedOptionsKeepTheirValuesAndAWrongOneUnfolds) {
  // The state is written straight to the file, so the window sees these options folded at its
  // first start.
  advisor_window::WindowState state;
  state.form[Field::ku] = "0,2";
  state.form.grade = 1;
  state.form.material = "N87";
  // The middle flag is the one the loop below expects: only R-series rings in the advice.
  state.form.series = {false, true, false};
  window.reset();  // gone without saving over the file
  ASSERT_TRUE(advisor_window::saveState(settingsPath, state));
  reopen();
  EXPECT_FALSE(find<QToolButton>("optionsToggle")->isChecked());
  // Only the R series, and with a material the loss is shown.
  ASSERT_FALSE(window->currentAdvice().rings.empty());
  for (const advice::RingAdvice& ring : window->currentAdvice().rings)
    EXPECT_EQ(ring.ring.series, advice::Series::r) << ring.ring.name;
  // With a material set, the total_loss column is shown even though the options were never
  // unfolded.
  EXPECT_FALSE(
      rings()->isColumnHidden(advisor_window::ringSection(advice::RingColumn::total_loss)));
  typeInto(Field::bMax, QStringLiteral("0,15"));
  window->close();
  // Only bMax was typed; the folded options must still be saved with the values they were loaded
  // with.
  const advisor_window::WindowState saved = advisor_window::loadState(settingsPath);
  EXPECT_EQ(saved.form[Field::bMax], "0,15");
  EXPECT_EQ(saved.form[Field::ku], "0,2");
  EXPECT_EQ(saved.form.grade, 1);
  EXPECT_EQ(saved.form.material, "N87");
  EXPECT_EQ(saved.form.series, state.form.series);

  // 0,9 lies outside 0,05 to 0,7, so the next window must unfold the options to show why it is
  // refused.
  state.form[Field::ku] = "0,9";
  window.reset();
  ASSERT_TRUE(advisor_window::saveState(settingsPath, state));
  reopen();
  EXPECT_TRUE(find<QToolButton>("optionsToggle")->isChecked());
  EXPECT_TRUE(message(Field::ku)->isVisible());
  EXPECT_EQ(message(Field::ku)->text(), u("«0,9» — допустимо от 0,05 до 0,7"));
}

TEST_F(AdvisorWindowTest, AnUnwritableSettingsPlaceIsNoCrash) {
  // The path runs through "no", which the next line makes a plain file, and holds a control
  // character, so the settings cannot be written there.
  settingsPath = folder.filePath(QStringLiteral("no/such/folder/\x01/advisor.conf"));
  writeFile(QStringLiteral("no"), "a file where a folder should be");
  reopen();
  typeInto(Field::bMax, QStringLiteral("0,1"));
  window->close();
  reopen();
  // The typed 0,1 was never saved, so the next window shows bMax as it was before the typing.
  EXPECT_EQ(field(Field::bMax)->text(), QStringLiteral("0,2"));
}
