// The advisor window, offscreen: the first run, live updates, errors beside
// the fields, the rings table (sorting, selection, the switch), the selected
// ring, the report on the clipboard and in a PDF, and the user's rings file.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <string>

#include "advice/advice.h"
#include "advice/words/text.h"
#include "tests/ui/advisor_window/advisor_test.h"
#include "ui/advisor_window/ring_drawing.h"
#include "ui/advisor_window/tables.h"

namespace {

using advice::RingColumn;
using advisor_window::Field;
using advisor_window::ringSection;

const int kRingColumn = ringSection(RingColumn::ring);
const int kPowerColumn = ringSection(RingColumn::power);
const int kNoteColumn = ringSection(RingColumn::note);
const char* const kRecommended = "TX 25×15×10";  // of the worked example, see the advice's table

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

// The advice the library gives for the form as it stands.
advice::Advice adviceFor(const advisor_window::FormTexts& form) {
  const advisor_window::FormReading reading = advisor_window::readForm(form);
  EXPECT_TRUE(reading.ok());
  return advice::advise(reading.inputs, reading.options, advisor_window::ringsToConsider(form, {}));
}

QString recommendedName(const advice::Advice& a) {
  return a.recommended ? qText(a.rings[*a.recommended].ring.name) : QString();
}

std::vector<double> numbers(const QTableView* view, int column) {
  std::vector<double> values;
  for (int row = 0; row < view->model()->rowCount(); ++row)
    values.push_back(view->model()->index(row, column).data(advisor_window::kSortRole).toDouble());
  return values;
}

// Whether the edit's left border, half way down, is painted red.
bool framedRed(QLineEdit* edit) {
  const QImage image = edit->grab().toImage();
  const QColor left = image.pixelColor(1, image.height() / 2);
  return left.red() > 150 && left.green() < 80 && left.blue() < 80;
}

}  // namespace

TEST_F(AdvisorWindowTest, FirstRunShowsTheWorkedExampleAnswered) {
  const advisor_window::FormTexts defaults = advisor_window::defaultForm();
  const char* const typed[] = {"0,2", "310", "50", "12", "2", "5", "1", "24", "0,5"};
  for (std::size_t i = 0; i < std::size(typed); ++i)
    EXPECT_EQ(field(static_cast<Field>(i))->text(), u(typed[i])) << i;
  EXPECT_EQ(window->windowTitle(), u("Зеловит — подбор кольца"));

  const advice::Advice expected = adviceFor(defaults);
  EXPECT_EQ(recommendedName(expected), u(kRecommended));
  EXPECT_EQ(find<QLabel>("recommendation")->text(), qText(advice::recommendation_text(expected)));
  // The recommended ring is the first row, selected, and shown below.
  EXPECT_EQ(column(rings(), kRingColumn).front(), u(kRecommended));
  EXPECT_EQ(rings()->currentIndex().row(), 0);
  EXPECT_TRUE(rings()->selectionModel()->isRowSelected(0, {}));
  EXPECT_EQ(find<QLabel>("ringTitle")->text(), u("Выбранное кольцо: ") + u(kRecommended));
  EXPECT_EQ(column(windings(), 0),
            QStringList({u("первичная"), u("вторичная 1"), u("вторичная 2"), u("вторичная 3")}));
  EXPECT_EQ(column(windings(), 1), QStringList({"90", "7", "3", "14"}));
  EXPECT_TRUE(find<QLabel>("ringLines")->text().contains(u("B = 0,170 Тл")));
  EXPECT_EQ(find<advisor_window::RingDrawing>("drawing")->drawing().title.left(11),
            u(kRecommended));
}

TEST_F(AdvisorWindowTest, FollowsEveryKeystroke) {
  advisor_window::FormTexts form = advisor_window::defaultForm();
  typeInto(Field::frequency, QString());
  // Each prefix of "100" is a new answer, shown before the next key.
  QString typed;
  for (const QChar key : QStringLiteral("100")) {
    QTest::keyClick(field(Field::frequency), key.toLatin1());
    typed += key;
    form[Field::frequency] = typed.toStdString();
    const advice::Advice expected = adviceFor(form);
    SCOPED_TRACE(typed.toStdString());
    EXPECT_EQ(find<QLabel>("recommendation")->text(), qText(advice::recommendation_text(expected)));
    ASSERT_TRUE(expected.recommended.has_value());
    const advice::RingAdvice& best = expected.rings[*expected.recommended];
    EXPECT_EQ(column(rings(), kRingColumn).front(), qText(best.ring.name));
    EXPECT_EQ(column(windings(), 1).front(), QString::number(best.windings.front().turns));
    EXPECT_TRUE(find<advisor_window::RingDrawing>("drawing")->drawing().title.startsWith(
        qText(best.ring.name)));
  }
  // 1 kHz wants a far bigger ring than 100 kHz.
  EXPECT_NE(recommendedName(window->currentAdvice()), u(kRecommended));
}

TEST_F(AdvisorWindowTest, ABadFieldIsFramedAndExplainedAndTheLastResultsStay) {
  const struct {
    Field field;
    const char* text;
    const char* message;
  } cases[] = {
      {Field::bMax, "0,2x", "«0,2x» — не число"},
      {Field::supply, "", "Введите число"},
      {Field::frequency, "-5", "«-5» — должно быть больше нуля"},
      {Field::load2Current, "1.2.3", "Ток «1.2.3» — не число"},
      {Field::ku, "0,9", "«0,9» — допустимо от 0,05 до 0,7"},
  };
  find<QToolButton>("optionsToggle")->setChecked(true);
  QLabel* recommendation = find<QLabel>("recommendation");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QLineEdit* edit = field(c.field);
    const QString good = edit->text();
    EXPECT_FALSE(framedRed(edit));
    // Key by key: a prefix that reads ("1.2" of "1.2.3") is answered at once.
    typeInto(c.field, QString());
    QStringList ringsBefore = column(rings(), kRingColumn);
    QString recommendationBefore = recommendation->text();
    for (const QChar key : u(c.text)) {
      if (!message(c.field)->isVisible()) {
        ringsBefore = column(rings(), kRingColumn);
        recommendationBefore = recommendation->text();
      }
      QTest::keyClicks(edit, QString(key));
    }
    EXPECT_TRUE(message(c.field)->isVisible());
    EXPECT_EQ(message(c.field)->text(), u(c.message));
    EXPECT_TRUE(framedRed(edit));
    EXPECT_EQ(edit->accessibleDescription(), u(c.message));
    EXPECT_TRUE(find<QLabel>("staleNote")->isVisible());
    // Nothing modal, and the answer to the last good inputs stays.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(column(rings(), kRingColumn), ringsBefore);
    EXPECT_EQ(recommendation->text(), recommendationBefore);
    typeInto(c.field, good);
    EXPECT_FALSE(message(c.field)->isVisible());
    EXPECT_FALSE(framedRed(edit));
    EXPECT_FALSE(find<QLabel>("staleNote")->isVisible());
    EXPECT_TRUE(recommendation->text().startsWith(u("Рекомендуется ") + u(kRecommended)));
  }
}

// The results shown are those of the last inputs that could be used: while a
// field is wrong the report cannot be copied or saved, as if it were of the
// inputs on screen, and the note says what to correct.
TEST_F(AdvisorWindowTest, WhileAFieldIsWrongTheReportWaitsAndTheNoteSaysWhy) {
  QLabel* note = find<QLabel>("staleNote");
  const auto reportReady = [this](bool ready) {
    for (const char* name : {"actionCopyReport", "actionSavePdf"})
      EXPECT_EQ(window->findChild<QAction*>(QLatin1String(name))->isEnabled(), ready) << name;
    for (const char* name : {"copyReport", "savePdf"})
      EXPECT_EQ(find<QPushButton>(name)->isEnabled(), ready) << name;
  };
  reportReady(true);
  EXPECT_FALSE(note->isVisible());
  typeInto(Field::frequency, QStringLiteral("1e400"));
  EXPECT_EQ(message(Field::frequency)->text(), u("«1e400» — слишком большое число"));
  reportReady(false);
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(note->text().contains(u("отмеченные красным")));
  typeInto(Field::frequency, QStringLiteral("50"));
  reportReady(true);

  // No series and no rings of one's own: no field is red, and the note does not say one is.
  find<QToolButton>("optionsToggle")->setChecked(true);
  for (const char* name : {"seriesK", "seriesR", "seriesTX"}) find<QCheckBox>(name)->click();
  EXPECT_TRUE(note->isVisible());
  EXPECT_FALSE(note->text().contains(u("красным"))) << note->text().toStdString();
  EXPECT_TRUE(note->text().contains(u("серию")));
  reportReady(false);
  find<QCheckBox>("seriesR")->click();
  EXPECT_FALSE(note->isVisible());
  reportReady(true);
}

TEST_F(AdvisorWindowTest, SaysWhatItShowsAndWhatItDoesNot) {
  // The first start says its values are an example, until one is changed.
  EXPECT_TRUE(find<QLabel>("exampleNote")->isVisible());
  EXPECT_TRUE(find<QLabel>("exampleNote")->text().startsWith(u("Пример: ")));
  typeInto(Field::supply, QStringLiteral("300"));
  EXPECT_FALSE(find<QLabel>("exampleNote")->isVisible());
  typeInto(Field::supply, QStringLiteral("310"));
  // The skin depth and the load's power, in the window.
  const advice::Advice& a = window->currentAdvice();
  EXPECT_EQ(
      find<QLabel>("designFacts")->text(),
      qText(advice::capitalized(advice::skin_depth_text(a)) + "; " + advice::load_power_text(a)));
  // Without a material: what is not estimated, and how to have it.
  QLabel* loss = find<QLabel>("lossNote");
  EXPECT_TRUE(loss->isVisible());
  EXPECT_TRUE(loss->text().startsWith(qText(std::string(advice::no_material_text()))));
  EXPECT_TRUE(loss->text().contains(u("«Материал»")));
  // Each column's title explains it.
  for (std::size_t c = 0; c < advisor_window::kRingColumns.size(); ++c)
    EXPECT_TRUE(rings()
                    ->model()
                    ->headerData(static_cast<int>(c), Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .startsWith(qText(std::string(
                        advice::ring_column_description(advisor_window::kRingColumns[c])))))
        << c;
  EXPECT_EQ(windings()->model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
            qText(std::string(advice::winding_column_description(advice::WindingColumn::turns))));
}

// The tables measure their titles once, yet a larger font still gets a taller header.
TEST_F(AdvisorWindowTest, TheTitlesFollowTheFont) {
  for (QTableView* view : {rings(), windings()}) {
    QHeaderView* header = view->horizontalHeader();
    const int before = header->sizeHint().height();
    QFont larger = view->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    view->setFont(larger);
    EXPECT_GT(header->sizeHint().height(), before * 3 / 2) << view->objectName().toStdString();
    EXPECT_GE(header->height(), header->sizeHint().height());
  }
}

TEST_F(AdvisorWindowTest, SortsByTheNumbersAndComesBackToTheAdvisedOrder) {
  const QStringList advised = column(rings(), kRingColumn);
  clickHeader(kPowerColumn);
  std::vector<double> power = numbers(rings(), kPowerColumn);
  EXPECT_TRUE(std::is_sorted(power.begin(), power.end()));
  clickHeader(kPowerColumn);
  power = numbers(rings(), kPowerColumn);
  EXPECT_TRUE(std::is_sorted(power.rbegin(), power.rend()));
  EXPECT_EQ(column(rings(), kRingColumn).front(), u("R 102×65.8×15"));  // 6154.9 W, the largest
  EXPECT_EQ(find<QComboBox>("order")->currentText(), u("Pгаб, Вт, по убыванию"));
  // The selection stays on its ring whatever the order.
  EXPECT_EQ(find<QLabel>("ringTitle")->text(), u("Выбранное кольцо: ") + u(kRecommended));
  EXPECT_EQ(rings()->currentIndex().data().toString(), u(kRecommended));

  // Names in the order people count: К10… before К100…, К65 before К100.
  find<QCheckBox>("showFailing")->setChecked(true);
  QComboBox* order = find<QComboBox>("order");
  order->setFocus();
  order->setCurrentIndex(1);  // "Кольцо, по возрастанию"
  emit order->activated(1);
  const QStringList names = column(rings(), kRingColumn);
  EXPECT_LT(names.indexOf(u("К10×6×3")), names.indexOf(u("К12×8×3")));
  EXPECT_LT(names.indexOf(u("К65×40×9")), names.indexOf(u("К100×60×15")));
  EXPECT_EQ(rings()->horizontalHeader()->sortIndicatorSection(), kRingColumn);

  // A cell without a number (a ring too small to wind) sorts below every number.
  int withoutNumber = 0;
  for (int section = 1; section < rings()->model()->columnCount(); ++section) {
    SCOPED_TRACE(section);
    rings()->sortByColumn(section, Qt::AscendingOrder);
    const std::vector<double> values = numbers(rings(), section);
    const auto firstNumber =
        std::find_if(values.begin(), values.end(), [](double v) { return !std::isnan(v); });
    withoutNumber += static_cast<int>(firstNumber - values.begin());
    EXPECT_TRUE(std::none_of(firstNumber, values.end(), [](double v) { return std::isnan(v); }));
    EXPECT_TRUE(std::is_sorted(firstNumber, values.end()));
  }
  EXPECT_GT(withoutNumber, 0);

  order->setCurrentIndex(0);
  emit order->activated(0);
  find<QCheckBox>("showFailing")->setChecked(false);
  EXPECT_EQ(column(rings(), kRingColumn), advised);
}

TEST_F(AdvisorWindowTest, ShowsTheRingThatIsPickedAndKeepsItWhileTyping) {
  clickRow(rings(), 3);
  const QString picked = column(rings(), kRingColumn)[3];
  EXPECT_EQ(find<QLabel>("ringTitle")->text(), u("Выбранное кольцо: ") + picked);
  const advice::RingAdvice* ring = window->selectedRing();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(qText(ring->ring.name), picked);
  EXPECT_EQ(column(windings(), 1).front(), QString::number(ring->windings.front().turns));

  // A new input keeps the ring the user picked.
  typeInto(Field::load1Current, QStringLiteral("2,5"));
  EXPECT_EQ(qText(window->selectedRing()->ring.name), picked);
  EXPECT_EQ(rings()->currentIndex().data().toString(), picked);

  // Down arrow on the table picks the next ring; picking the recommended ring
  // again makes the selection follow the recommendation.
  rings()->setFocus();
  const int row = rings()->currentIndex().row();
  QTest::keyClick(rings(), Qt::Key_Down);
  EXPECT_EQ(qText(window->selectedRing()->ring.name), column(rings(), kRingColumn)[row + 1]);
  clickRow(rings(), 0);
  typeInto(Field::frequency, QStringLiteral("100"));
  EXPECT_EQ(qText(window->selectedRing()->ring.name), recommendedName(window->currentAdvice()));
}

TEST_F(AdvisorWindowTest, TheSwitchShowsFailingRingsGreyedWithTheReason) {
  const advice::Advice& a = window->currentAdvice();
  const auto adequate = std::count_if(a.rings.begin(), a.rings.end(), [](const auto& r) {
    return r.verdict == advice::Verdict::adequate;
  });
  QCheckBox* all = find<QCheckBox>("showFailing");
  EXPECT_FALSE(all->isChecked());
  EXPECT_EQ(rings()->model()->rowCount(), adequate);
  all->setFocus();
  QTest::keyClick(all, Qt::Key_Space);
  EXPECT_TRUE(all->isChecked());
  const QAbstractItemModel* model = rings()->model();
  ASSERT_EQ(model->rowCount(), static_cast<int>(a.rings.size()));
  // Adequate rings first; then the others. A ring that cannot be used is greyed
  // and its note says why.
  const QBrush grey = QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
  int greyed = 0;
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex note = model->index(row, kNoteColumn);
    SCOPED_TRACE(model->index(row, 0).data().toString().toStdString());
    const QString why = note.data().toString();
    if (why.isEmpty() || why == u("рекомендуется")) {
      EXPECT_FALSE(note.data(Qt::ForegroundRole).isValid());
    } else {
      EXPECT_EQ(note.data(Qt::ForegroundRole).value<QBrush>(), grey);
      ++greyed;
    }
    if (row >= adequate) {
      EXPECT_TRUE(why.startsWith(u("сердечник мал: Pгаб ")));
    }
  }
  EXPECT_GE(greyed, model->rowCount() - adequate);
  // The selection stays on the recommended ring.
  EXPECT_EQ(qText(window->selectedRing()->ring.name), u(kRecommended));
  QTest::keyClick(all, Qt::Key_Space);
  EXPECT_EQ(rings()->model()->rowCount(), adequate);
}

TEST_F(AdvisorWindowTest, CopiesTheReportOfTheSelectedRing) {
  QApplication::clipboard()->clear();
  triggerAction("actionCopyReport");
  const QString text = QApplication::clipboard()->text();
  EXPECT_EQ(text, window->reportText());
  EXPECT_TRUE(text.startsWith(u("Зеловит — подбор кольца для трансформатора T2\n")));
  EXPECT_TRUE(text.contains(u("Bмакс 0,2 Тл; Uпит 310 В; F 50 кГц")));
  EXPECT_TRUE(text.contains(u("Рекомендуется ") + u(kRecommended)));
  // Every winding's row as the window shows it stands, in its order, on that
  // winding's line of the report (which carries the calculator's figures too).
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int row = 0; row < windings()->model()->rowCount(); ++row) {
    QStringList cells;
    for (int c = 0; c < windings()->model()->columnCount(); ++c)
      if (advisor_window::kWindingColumns[static_cast<std::size_t>(c)] !=
          advice::WindingColumn::enamel)
        cells << QRegularExpression::escape(windings()->model()->index(row, c).data().toString());
    const QRegularExpression line(u("^") + cells.join(u(" .* ")) + u("$"));
    EXPECT_EQ(lines.filter(line).size(), 1) << cells.join(u("|")).toStdString();
  }
  EXPECT_TRUE(window->statusBar()->currentMessage().contains(u("скопирован")));
}

TEST_F(AdvisorWindowTest, SavesAnA4PdfWithTheRingItsWindingsAndDrawing) {
  clickRow(rings(), 2);
  const QString ring = column(rings(), kRingColumn)[2];
  nextFileAnswer = folder.filePath(QStringLiteral("отчёт"));  // the suffix is added
  triggerAction("actionSavePdf");
  const QString pdf = nextFileAnswer + QStringLiteral(".pdf");
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");

  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished(20000));
  const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_EQ(info.exitCode(), 0) << info.readAllStandardError().toStdString();
  EXPECT_TRUE(infoText.contains(QStringLiteral("(A4)"))) << infoText.toStdString();
  // The drawing may stand on a page of its own (the report test shows how they flow).
  EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Pages: +[12]\n"))));

  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                           QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(20000));
  // A table cell too narrow for its text wraps it: every run of white space as one space.
  const QString words = QString::fromUtf8(text.readAllStandardOutput())
                            .replace(QRegularExpression(QStringLiteral("\\s+")), u(" "));
  EXPECT_EQ(text.exitCode(), 0);
  for (const QString& part : {u("Зеловит — подбор кольца"), ring + u(": D "), u("Bмакс 0,2 Тл"),
                              u("первичная"), u("вторичная 3"), u("Отрезать, м"),
                              ring + u(", вид сверху в масштабе"), u("свободное отверстие")})
    EXPECT_TRUE(words.contains(part)) << part.toStdString() << "\n" << words.toStdString();
  const QString primaryTurns = column(windings(), 1).front();
  EXPECT_TRUE(words.contains(QRegularExpression(u("первичная +") + primaryTurns + u(" "))));
}

TEST_F(AdvisorWindowTest, ReadsTheUsersRingsAndSaysWhatIsWrongWithABadFile) {
  nextFileAnswer = writeFile(QStringLiteral("мои.txt"),
                             "# from the drawer\nмоё большое\t26\t15,5\t11\nмоё малое\t12\t7\t4\n");
  find<QToolButton>("optionsToggle")->click();
  find<QPushButton>("ownRings")->click();
  EXPECT_EQ(find<QLabel>("ringsFile")->text(), u("мои.txt: 2 кольца"));
  EXPECT_FALSE(find<QLabel>("ringsMessage")->isVisible());
  find<QCheckBox>("showFailing")->setChecked(true);
  const QStringList names = column(rings(), kRingColumn);
  EXPECT_TRUE(names.contains(u("моё большое")));
  EXPECT_TRUE(names.contains(u("моё малое")));
  EXPECT_EQ(names.size(), 60 + 2);

  nextFileAnswer = writeFile(QStringLiteral("плохой.txt"), "a\t32\t20\t9\nb\t32\t2O\t9\n");
  triggerAction("actionOwnRings");
  QLabel* problem = find<QLabel>("ringsMessage");
  EXPECT_TRUE(problem->isVisible());
  EXPECT_EQ(problem->text(),
            u("Файл «плохой.txt», строка 2, поле d (внутренний диаметр): «2O» — не число"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The rings loaded before stay.
  EXPECT_EQ(column(rings(), kRingColumn), names);

  EXPECT_FALSE(window->loadRingsFile(folder.filePath(QStringLiteral("нет такого"))));
  EXPECT_TRUE(problem->text().startsWith(u("Не удалось открыть «нет такого»")));

  find<QPushButton>("forgetRings")->click();
  EXPECT_EQ(column(rings(), kRingColumn).size(), 60);
  EXPECT_EQ(find<QLabel>("ringsFile")->text(), u("не загружены"));
}

TEST_F(AdvisorWindowTest, AsksForSomeSeriesWhenNoneIsChosen) {
  find<QToolButton>("optionsToggle")->setChecked(true);
  for (const char* name : {"seriesK", "seriesR"}) find<QCheckBox>(name)->click();
  const QStringList tx = column(rings(), kRingColumn);
  EXPECT_EQ(tx.size(), 8);  // of the eleven TX rings, those adequate for the worked example
  for (const QString& name : tx)
    EXPECT_TRUE(name.startsWith(QStringLiteral("TX "))) << name.toStdString();
  find<QCheckBox>("seriesTX")->click();
  EXPECT_TRUE(find<QLabel>("seriesMessage")->isVisible());
  EXPECT_EQ(column(rings(), kRingColumn), tx);
  find<QCheckBox>("seriesR")->click();
  EXPECT_FALSE(find<QLabel>("seriesMessage")->isVisible());
  for (const QString& name : column(rings(), kRingColumn))
    EXPECT_TRUE(name.startsWith(QStringLiteral("R "))) << name.toStdString();
}

// The converter from the keyboard: a supply range, PWM with its duty, a
// centre tap; the windings show both halves and the report the converter.
TEST_F(AdvisorWindowTest, TheConverterIsChosenFromTheKeyboard) {
  find<QToolButton>("optionsToggle")->setChecked(true);
  typeInto(Field::supplyMin, QStringLiteral("141"));
  QComboBox* regulation = find<QComboBox>("regulation");
  regulation->setFocus();
  QTest::keyClick(regulation, Qt::Key_Down);
  EXPECT_EQ(regulation->currentData().toString(), QStringLiteral("pwm"));
  EXPECT_EQ(window->currentAdvice().options.converter.duty_max, 0.9);  // the default, until typed
  typeInto(Field::dutyMax, QStringLiteral("0,98"));
  QComboBox* rectifier = find<QComboBox>("rectifier");
  rectifier->setFocus();
  QTest::keyClick(rectifier, Qt::Key_Down);
  QTest::keyClick(rectifier, Qt::Key_Down);
  EXPECT_EQ(rectifier->currentData().toString(), QStringLiteral("centre-tap"));

  const advice::Advice& a = window->currentAdvice();
  EXPECT_EQ(a.options.converter.supply_min_v, 141);
  EXPECT_EQ(a.options.converter.duty_max, 0.98);
  ASSERT_TRUE(a.recommended.has_value());
  const advice::RingAdvice& best = a.rings[*a.recommended];
  const QStringList turns = column(windings(), 1);
  ASSERT_EQ(turns.size(), 4);
  EXPECT_EQ(turns[1], QStringLiteral("2 × %1 (отвод от середины)").arg(best.windings[1].turns));
  EXPECT_TRUE(window->reportText().contains(
      u("Преобразователь: питание от 141 до 310 В, полумост с ШИМ-регулированием")));
  EXPECT_TRUE(find<QLabel>("ringLines")->text().contains(u("ШИМ снижает выходы")));
}

TEST_F(AdvisorWindowTest, WithAMaterialShowsLossTemperatureAndWarnings) {
  const int kLoss = ringSection(RingColumn::total_loss);
  const int kTemperature = ringSection(RingColumn::core_temp);
  EXPECT_TRUE(rings()->isColumnHidden(kLoss));
  EXPECT_TRUE(rings()->isColumnHidden(kTemperature));
  find<QToolButton>("optionsToggle")->setChecked(true);
  QComboBox* material = find<QComboBox>("material");
  material->setCurrentIndex(material->findData(QStringLiteral("N87")));
  typeInto(Field::frequency, QStringLiteral("100"));
  EXPECT_FALSE(rings()->isColumnHidden(kLoss));
  EXPECT_FALSE(rings()->isColumnHidden(kTemperature));
  EXPECT_EQ(rings()->model()->headerData(kLoss, Qt::Horizontal).toString(), u("Потери, Вт"));
  EXPECT_EQ(rings()->model()->headerData(kTemperature, Qt::Horizontal).toString(), u("T, °C"));

  // Each row shows the advice's own loss and temperature.
  const advice::Advice& a = window->currentAdvice();
  ASSERT_TRUE(a.recommended.has_value());
  const advice::RingAdvice& best = a.rings[*a.recommended];
  EXPECT_EQ(column(rings(), kRingColumn).front(), qText(best.ring.name));
  EXPECT_EQ(numbers(rings(), kLoss).front(), best.thermal->total_loss_w);
  EXPECT_EQ(numbers(rings(), kTemperature).front(), best.thermal->core_temp_c);
  // Beside the selected ring: its loss and its rise, and no warning while it stays cool.
  EXPECT_TRUE(find<QLabel>("ringLines")->text().contains(u("Сердечник N87: le ")));
  QLabel* warnings = find<QLabel>("ringWarnings");
  EXPECT_FALSE(warnings->isVisible());
  const QString report = window->reportText();
  EXPECT_TRUE(report.contains(u("Материал N87: вокруг 40 °C, допустимый нагрев 40 K")));

  // A tighter allowed rise sets the hot rings aside and recommends a cooler one.
  typeInto(Field::maxRise, QStringLiteral("7"));
  const advice::Advice& cooler = window->currentAdvice();
  ASSERT_TRUE(cooler.recommended.has_value());
  EXPECT_LE(cooler.rings[*cooler.recommended].thermal->delta_t_k, 7);
  int hot = 0;
  for (int row = 0; row < rings()->model()->rowCount(); ++row) {
    const QModelIndex note = rings()->model()->index(row, kNoteColumn);
    if (note.data().toString().startsWith(u("перегрев"))) {
      EXPECT_TRUE(note.data(Qt::ForegroundRole).isValid()) << row;
      ++hot;
    }
  }
  EXPECT_GT(hot, 0);

  // Allowed 1 K, no ring will do: the nearest is shown with its warning, in red
  // beside it and in the report.
  typeInto(Field::maxRise, QStringLiteral("1"));
  EXPECT_FALSE(window->currentAdvice().recommended.has_value());
  EXPECT_TRUE(warnings->isVisible());
  EXPECT_TRUE(warnings->text().startsWith(u("Внимание: перегрев: нагрев ")))
      << warnings->text().toStdString();
  EXPECT_TRUE(window->reportText().contains(warnings->text()));

  // The warnings whole: a short mark in their column, every sentence in the row's hint.
  const int kWarnings = ringSection(RingColumn::warnings);
  EXPECT_FALSE(rings()->isColumnHidden(kWarnings));
  int warned = 0;
  for (int row = 0; row < rings()->model()->rowCount(); ++row) {
    const QString mark = rings()->model()->index(row, kWarnings).data().toString();
    const QString hint = rings()->model()->index(row, 0).data(Qt::ToolTipRole).toString();
    const std::string name = rings()->model()->index(row, 0).data().toString().toStdString();
    const advice::Advice& shown = window->currentAdvice();
    const auto ring =
        std::find_if(shown.rings.begin(), shown.rings.end(),
                     [&](const advice::RingAdvice& r) { return r.ring.name == name; });
    ASSERT_NE(ring, shown.rings.end()) << name;
    const std::vector<std::string> sentences = advice::warning_texts(*ring, shown);
    if (sentences.empty()) continue;
    ++warned;
    EXPECT_LE(mark.size(), 20) << mark.toStdString();
    for (const std::string& sentence : sentences)
      EXPECT_TRUE(hint.contains(qText(sentence))) << hint.toStdString();
  }
  EXPECT_GT(warned, 0);
  EXPECT_FALSE(find<QLabel>("lossNote")->isVisible());

  material->setCurrentIndex(0);
  EXPECT_TRUE(rings()->isColumnHidden(kLoss));
  EXPECT_TRUE(rings()->isColumnHidden(kWarnings));
  EXPECT_FALSE(find<QLabel>("ringWarnings")->isVisible());
}

// Start-up as the test's main ran it: the program's names and Qt's own texts in Russian.
TEST(AdvisorStartUp, NamesTheProgramAndSpeaksRussianInQtsOwnDialogs) {
  EXPECT_EQ(QCoreApplication::applicationName(), u("Зеловит — подбор кольца"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), u("Зеловит — подбор кольца"));
  EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(ZELOVIT_VERSION));
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("example.zelovit.advisor"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u("Отмена"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), u("&Имя файла:"));
}
