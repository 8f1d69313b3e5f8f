// The report of the advisor window against zelovit-advise: the window's
// clipboard text, the text of its PDF and the command line's text of the same
// design say the same thing, line for line; and a PDF that cannot be written
// says so and leaves the old file as it was.

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolButton>
#include <csignal>

#include "tests/ui/advisor_window/advisor_test.h"

namespace {

using advisor_window::Field;

QString run(const QString& program, const QStringList& args, int* status = nullptr) {
  QProcess process;
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  if (status != nullptr) *status = process.exitCode();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text without the block that follows the inputs' blank line, up to and
// including the next blank line: where the command line lists its rings.
QString withoutRingsTable(const QString& text) {
  const qsizetype start = text.indexOf(QStringLiteral("\n\n")) + 2;
  const qsizetype end = text.indexOf(QStringLiteral("\n\n"), start) + 2;
  return text.left(start) + text.mid(end);
}

// Every run of white space as one space: a PDF lays out its lines and table
// cells with its own spacing, and wraps a long line where a terminal does not.
QString words(QString text) {
  return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// The footer every page of a PDF report ends with: the date, the design, the
// program and its version, and the page's number.
const QRegularExpression kFooter(
    QStringLiteral(
        "\\d\\d\\.\\d\\d\\.\\d{4} · (.+) · Зеловит — подбор кольца %1\\s+стр\\. (\\d+) из (\\d+)")
        .arg(QRegularExpression::escape(QStringLiteral(ZELOVIT_VERSION))));

QString withoutFooters(QString text) {
  return text.replace(kFooter, QString());
}

class ReportTest : public AdvisorWindowTest {
 protected:
  // The design in the window as a user types it, and the same on the command line.
  struct Design {
    const char* name;
    std::vector<std::pair<Field, const char*>> fields;
    const char* material;  // nullptr: none
    bool ownRingOnly;      // the catalogue unticked, one small ring of one's own
    QStringList args;
  };

  void enter(const Design& d) {
    find<QToolButton>("optionsToggle")->setChecked(true);
    for (const auto& [f, text] : d.fields) typeInto(f, u(text));
    if (d.material != nullptr) {
      QComboBox* material = find<QComboBox>("material");
      material->setCurrentIndex(material->findData(QString::fromLatin1(d.material)));
    }
    if (d.ownRingOnly) {
      ASSERT_TRUE(
          window->loadRingsFile(writeFile(QStringLiteral("small.rings"), "small\t10\t6\t3\n")));
      for (const char* series : {"seriesK", "seriesR", "seriesTX"})
        find<QCheckBox>(series)->setChecked(false);
    }
  }

  // The PDF's text in the order it was set, a wrapped table cell's lines
  // together; page `page` alone when given.
  QString pdfText(const QString& pdf, int page = 0) {
    QStringList args = {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-raw")};
    if (page > 0)
      args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
           << QString::number(page);
    return run(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
  }

  // The PDF's word boxes from the windings table's first title on.
  QString tableBoxes(const QString& pdf) {
    const QString boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    return boxes.mid(boxes.indexOf(QStringLiteral(">Обмотка<")));
  }

  int pdfPages(const QString& pdf) {
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
  }
};

TEST_F(ReportTest, CommandLineClipboardAndPdfSayTheSameLineForLine) {
  const QStringList worked = {QStringLiteral("--b=0,2"), QStringLiteral("--supply=310"),
                              QStringLiteral("--load=12:2"), QStringLiteral("--load=5:1"),
                              QStringLiteral("--load=24:0,5")};
  const QString rings = folder.filePath(QStringLiteral("small.rings"));
  const std::vector<Design> designs = {
      {"worked example", {}, nullptr, false, worked + QStringList{QStringLiteral("--freq=50")}},
      {"a too small core",
       {},
       nullptr,
       true,
       worked + QStringList{QStringLiteral("--freq=50"), QStringLiteral("--rings=") + rings}},
      {"no ring within a rise of 1 K",
       {{Field::frequency, "100"}, {Field::maxRise, "1"}},
       "N87",
       false,
       worked + QStringList{QStringLiteral("--freq=100"), QStringLiteral("--material=N87"),
                            QStringLiteral("--max-rise=1")}},
      {"a design the calculator faults on",
       {{Field::load1Voltage, "1e300"},
        {Field::load1Current, "1e300"},
        {Field::load2Voltage, ""},
        {Field::load2Current, ""},
        {Field::load3Voltage, ""},
        {Field::load3Current, ""}},
       nullptr,
       false,
       {QStringLiteral("--b=0,2"), QStringLiteral("--supply=310"), QStringLiteral("--freq=50"),
        QStringLiteral("--load=1e300:1e300")}},
  };
  for (const Design& d : designs) {
    SCOPED_TRACE(d.name);
    window->close();  // each design from the first run's form
    QFile::remove(settingsPath);
    reopen();
    enter(d);
    const QString clipboard = window->reportText();
    int status = 0;
    const QString command = run(QStringLiteral(ZELOVIT_ADVISE), d.args, &status);
    EXPECT_EQ(status, window->currentAdvice().recommended ? 0 : 1);
    EXPECT_EQ(withoutRingsTable(command), clipboard);

    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(window->savePdf(pdf));
    QString printed = words(withoutFooters(pdfText(pdf)));
    // A table that goes on over a page stands under its titles again there.
    const QRegularExpressionMatch titles =
        QRegularExpression(QStringLiteral("^Обмотка .*$"), QRegularExpression::MultilineOption)
            .match(clipboard);
    if (titles.hasMatch()) {
      const QString spaced = QLatin1Char(' ') + words(titles.captured()) + QLatin1Char(' ');
      const qsizetype first = printed.indexOf(spaced);
      for (qsizetype again = printed.indexOf(spaced, first + 1); first >= 0 && again > first;
           again = printed.indexOf(spaced, first + 1))
        printed.remove(again, spaced.size() - 1);
    }
    EXPECT_TRUE(printed.startsWith(words(clipboard)))
        << "clipboard:\n"
        << words(clipboard).toStdString() << "\nPDF:\n"
        << printed.toStdString();
  }
}

// The clipboard text and the PDF's text of three designs, byte for byte as
// the window wrote them before the advice's files moved into rooms (the PDF's
// as the paginated report of 90598f9 wrote it).
TEST_F(ReportTest, ClipboardAndPdfTextAreAsBefore) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> choices;  // a drop-down and its value
    std::vector<std::pair<Field, const char*>> fields;
  };
  const std::vector<Case> cases = {
      {"worked", {}, {}},
      {"n87", {{"material", "N87"}}, {{Field::frequency, "100"}, {Field::maxRise, "1"}}},
      {"pwm_centre_tap",
       {{"regulation", "pwm"}, {"rectifier", "centre-tap"}},
       {{Field::supplyMin, "250"}, {Field::dutyMax, "0,8"}, {Field::diodeDrop, "0,7"}}},
  };
  const auto before = [](const char* name, const char* kind) {
    QFile file(QStringLiteral(ZELOVIT_TEST_DATA "/unchanged/%1.%2.txt")
                   .arg(QLatin1String(name), QLatin1String(kind)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->close();
    QFile::remove(settingsPath);
    reopen();
    find<QToolButton>("optionsToggle")->setChecked(true);
    for (const auto& [name, value] : c.choices) {
      QComboBox* choice = find<QComboBox>(name);
      ASSERT_GE(choice->findData(QString::fromLatin1(value)), 0) << value;
      choice->setCurrentIndex(choice->findData(QString::fromLatin1(value)));
    }
    for (const auto& [f, text] : c.fields) typeInto(f, u(text));
    EXPECT_EQ(window->reportText(), before(c.name, "clipboard"));
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(window->savePdf(pdf));
    // The footer carries the day's date; the rest of every page as before.
    EXPECT_EQ(withoutFooters(pdfText(pdf)), before(c.name, "pdf"));
  }
}

// A report longer than a page flows onto the next: the drawing with its
// caption on some page, never squeezed below a size one can read, a footer on
// every page, and the windings table at 8 pt at least. The worked example and
// a longer report, a PWM converter with a centre tap.
TEST_F(ReportTest, AReportFlowsOntoPagesWithItsDrawingAndAFooterOnEach) {
  const auto check = [&](const QString& name) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(window->currentAdvice().closest.has_value());
    const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
    ASSERT_TRUE(window->savePdf(pdf));
    const int pages = pdfPages(pdf);
    ASSERT_GE(pages, 1);
    int drawnOn = 0;
    for (int page = 1; page <= pages; ++page) {
      SCOPED_TRACE(page);
      const QString text = pdfText(pdf, page);
      const QRegularExpressionMatch footer = kFooter.match(text);
      ASSERT_TRUE(footer.hasMatch()) << text.toStdString();
      EXPECT_EQ(footer.captured(1), QStringLiteral("Без имени"));
      EXPECT_EQ(footer.captured(2).toInt(), page);
      EXPECT_EQ(footer.captured(3).toInt(), pages);
      if (text.contains(QStringLiteral("вид сверху в масштабе"))) drawnOn = page;
    }
    ASSERT_GT(drawnOn, 0);
    // The ring itself, its windings in colour: at 50 dpi, 60 mm at least across.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), QStringLiteral("-f"),
         QString::number(drawnOn), QStringLiteral("-l"), QString::number(drawnOn),
         QStringLiteral("-singlefile"), pdf, folder.filePath(name)});
    const QImage image(folder.filePath(name + QStringLiteral(".png")));
    ASSERT_FALSE(image.isNull());
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width() / 2; ++x)  // the ring's side, not the legend's swatches
        if (QColor(image.pixel(x, y)).hsvSaturation() > 80) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    EXPECT_GE((right - left) * 25.4 / 50, 60) << "coloured from " << left << " to " << right;
    // The first windings row's word box, in points: Liberation Sans's box is
    // 1.106 times the type's size, so 8 pt type makes a box of 8.85.
    const QRegularExpressionMatch first =
        QRegularExpression(
            QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">первичная<"))
            .match(tableBoxes(pdf));
    ASSERT_TRUE(first.hasMatch());
    EXPECT_GE(first.captured(2).toDouble() - first.captured(1).toDouble(), 8.8);
  };
  check(QStringLiteral("worked"));
  enter({"PWM, centre tap, N87",
         {{Field::supplyMin, "141"},
          {Field::supply, "311"},
          {Field::load1Voltage, "24"},
          {Field::load1Current, "3"},
          {Field::load2Voltage, "12"},
          {Field::load2Current, "1"},
          {Field::load3Voltage, ""},
          {Field::load3Current, ""},
          {Field::diodeDrop, "1"}},
         "N87",
         false,
         {}});
  for (const auto& [name, value] : {std::pair("regulation", "pwm"), {"rectifier", "centre-tap"}}) {
    QComboBox* box = find<QComboBox>(name);
    box->setCurrentIndex(box->findData(QString::fromLatin1(value)));
    ASSERT_EQ(box->currentData().toString(), QString::fromLatin1(value));
  }
  check(QStringLiteral("long"));
  EXPECT_GE(pdfPages(folder.filePath(QStringLiteral("long.pdf"))), 2);
}

// The window's text goes unshaped for speed; the printed report is set as
// any shaped text is, kerned, whatever the window does.
TEST_F(ReportTest, ThePdfIsTypesetAsIfTheWindowShapedItsText) {
  const auto page = [&](QFont::StyleStrategy strategy, const QString& name) {
    QFont font = QApplication::font();
    font.setStyleStrategy(strategy);
    QApplication::setFont(font);
    const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
    EXPECT_TRUE(window->savePdf(pdf));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, folder.filePath(name)});
    return QImage(folder.filePath(name + QStringLiteral(".png")));
  };
  const QFont::StyleStrategy asStarted = QApplication::font().styleStrategy();
  ASSERT_EQ(asStarted, QFont::PreferNoShaping);
  const QImage shaped = page(QFont::PreferDefault, QStringLiteral("shaped"));
  const QImage asInTheWindow = page(asStarted, QStringLiteral("window"));
  ASSERT_FALSE(shaped.isNull());
  EXPECT_TRUE(asInTheWindow == shaped);
}

TEST_F(ReportTest, AFailedSaveSaysWhyAndKeepsTheOldFile) {
  const QString old = writeFile(QStringLiteral("old.pdf"), "the old report");
  const auto saveFails = [&](const QString& path) {
    EXPECT_FALSE(window->savePdf(path)) << path.toStdString();
    EXPECT_TRUE(
        window->statusBar()->currentMessage().startsWith(u("Не удалось сохранить PDF «") + path))
        << window->statusBar()->currentMessage().toStdString();
  };
  // A folder that is not there, and one the program may not write into (root
  // may write anywhere, so that one only for other users): the temporary file
  // the page goes to first cannot be made.
  saveFails(folder.filePath(QStringLiteral("no such folder/report.pdf")));
  if (geteuid() != 0) {
    const QString locked = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString lockedPdf = writeFile(QStringLiteral("locked/old.pdf"), "the old report");
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    saveFails(lockedPdf);
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile kept(lockedPdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the old report");
  }

  // A device that fills up half way: no file may grow beyond a few kilobytes
  // while the page is written, as on a full disk.
  const bool saved = withFilesNoLargerThan(2048, [&] { return window->savePdf(old); });
  EXPECT_FALSE(saved);
  EXPECT_TRUE(
      window->statusBar()->currentMessage().startsWith(u("Не удалось сохранить PDF «") + old))
      << window->statusBar()->currentMessage().toStdString();
  const auto contents = [&] {
    QFile file(old);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  };
  EXPECT_EQ(contents(), "the old report");
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("old.pdf*")}, QDir::Files),
            QStringList({QStringLiteral("old.pdf")}))
      << "no temporary file is left behind";

  // And a save that can be written replaces the old file.
  EXPECT_TRUE(window->savePdf(old));
  EXPECT_TRUE(contents().startsWith("%PDF-"));
}

}  // namespace
