#include "ui/advisor_window/pdf_report.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <vector>

namespace advisor_window {

namespace {

constexpr int kDotsPerInch = 300;
constexpr double kMarginMm = 15;
constexpr double kLargestDrawingMm = 120;
// Below this the ring and its legend are too small to read: the drawing goes
// to a page of its own instead.
constexpr double kSmallestDrawingMm = 75;
constexpr double kTablePoints = 8.5;
constexpr double kSmallestTablePoints = 8;
const QColor kWarningColor(0xc0, 0x1c, 0x28);

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

QStringList qLines(const std::vector<std::string>& texts) {
  QStringList lines;
  for (const std::string& text : texts) lines << qText(text);
  return lines;
}

QFont pointFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  // On paper kerning shows; the window may do without it, the report not.
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

double dots(double mm) {
  return mm / 25.4 * kDotsPerInch;
}

// What stands at the foot of every page but the page's number.
QString footerText(const PdfFooter& footer) {
  return footer.date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" · ") +
         footer.design + QStringLiteral(" · ") + footer.program;
}

// The report flowing down A4 pages: what does not fit below `y` goes to the
// top of the next page. Laid out twice: once to count the pages, once to
// paint them, each with its footer and "стр. N из M".
class PageFlow {
 public:
  PageFlow(QPainter& painter, QPdfWriter& writer, const PdfFooter& footer, int pages)
      : painter_(painter),
        writer_(writer),
        footer_(footer),
        pages_(pages),
        footerFont_(pointFont(kFooterPoints)),
        bottom_(writer.height() - QFontMetricsF(footerFont_, &writer).lineSpacing() * 2) {}

  bool painting() const { return pages_ > 0; }
  int page() const { return page_; }
  double width() const { return writer_.width(); }
  double bottom() const { return bottom_; }
  double y = 0;

  // Room for `height` below y, on a new page when this one lacks it (and has
  // something on it already).
  void reserve(double height) {
    if (y > 0 && y + height > bottom_) nextPage();
  }

  void nextPage() {
    finishPage();
    if (painting()) writer_.newPage();
    ++page_;
    y = 0;
  }

  // The footer of the page in hand; the painter's font and pen as they were.
  void finishPage() {
    if (!painting()) return;
    painter_.save();
    painter_.setFont(footerFont_);
    painter_.setPen(Qt::black);
    const QRectF line(0, writer_.height() - QFontMetricsF(footerFont_, &writer_).lineSpacing(),
                      width(), QFontMetricsF(footerFont_, &writer_).lineSpacing());
    painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, footerText(footer_));
    painter_.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("стр. %1 из %2").arg(page_).arg(pages_));
    painter_.restore();
  }

  // Wrapped text across the page, kept whole on one page.
  void paragraph(const QString& text, double after = 0) {
    const QRectF box(0, 0, width(), 1e6);
    const double height = painter_.boundingRect(box, Qt::TextWordWrap, text).height();
    reserve(height);
    if (painting()) painter_.drawText(box.translated(0, y), Qt::TextWordWrap, text);
    y += height + after;
  }

  QPainter& painter() { return painter_; }

 private:
  static constexpr double kFooterPoints = 8;
  QPainter& painter_;
  QPdfWriter& writer_;
  const PdfFooter& footer_;
  int pages_;  // 0 while counting
  QFont footerFont_;
  double bottom_;  // where the body of a page ends, above its footer
  int page_ = 1;
};

// The widths of the columns in the painter's font: the widest cell of each,
// the titles in bold, with `pad` on either side; `least` gets the widest word
// of each column, which a cell cannot be narrower than.
std::vector<double> columnWidths(const QFont& font, const QStringList& titles,
                                 const std::vector<QStringList>& rows, double pad,
                                 std::vector<double>& least) {
  QFont bold = font;
  bold.setBold(true);
  const QFontMetricsF plainMetrics(font);
  const QFontMetricsF boldMetrics(bold);
  std::vector<double> widths(static_cast<std::size_t>(titles.size()), 0);
  least.assign(widths.size(), 0);
  auto measure = [&](const QStringList& row, const QFontMetricsF& metrics) {
    for (qsizetype c = 0; c < row.size() && c < titles.size(); ++c) {
      const auto k = static_cast<std::size_t>(c);
      widths[k] = std::max(widths[k], metrics.horizontalAdvance(row[c]) + 2 * pad);
      for (const QString& word : row[c].split(QLatin1Char(' ')))
        least[k] = std::max(least[k], metrics.horizontalAdvance(word) + 2 * pad);
    }
  };
  measure(titles, boldMetrics);
  for (const QStringList& row : rows) measure(row, plainMetrics);
  return widths;
}

// Columns that share out `width`: each at its widest cell when they all fit,
// else each narrowed toward its widest word, the same share of the room it
// could give up, and its cells wrapped.
std::vector<double> fitColumns(std::vector<double> widths, const std::vector<double>& least,
                               double width) {
  const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
  if (total <= width) {
    for (double& w : widths) w *= width / total;
    return widths;
  }
  const double floor = std::accumulate(least.begin(), least.end(), 0.0);
  const double share = total > floor ? std::max(0.0, width - floor) / (total - floor) : 0;
  for (std::size_t c = 0; c < widths.size(); ++c)
    widths[c] = least[c] + (widths[c] - least[c]) * share;
  return widths;
}

// A ruled table, each column aligned as the report says, in the painter's
// font but no smaller than kSmallestTablePoints: a table wider than the page
// wraps its cells. Rows are kept whole; a page break repeats the titles.
void paintTable(PageFlow& flow, const advice::TextTable& table) {
  QPainter& painter = flow.painter();
  const QStringList titles = qLines(table.titles);
  std::vector<QStringList> rows;
  for (const std::vector<std::string>& row : table.rows) rows.push_back(qLines(row));
  QFont font = painter.font();
  double pad = QFontMetricsF(font).averageCharWidth();
  std::vector<double> least;
  std::vector<double> natural = columnWidths(font, titles, rows, pad, least);
  const double total = std::accumulate(natural.begin(), natural.end(), 0.0);
  if (total > flow.width()) {
    font.setPointSizeF(std::max(kSmallestTablePoints, font.pointSizeF() * flow.width() / total));
    pad = QFontMetricsF(font).averageCharWidth();
    natural = columnWidths(font, titles, rows, pad, least);
  }
  const std::vector<double> widths = fitColumns(natural, least, flow.width());
  const double lineHeight = QFontMetricsF(font).lineSpacing();
  const auto rowHeight = [&](const QStringList& row, bool bold) {
    QFont cellFont = font;
    cellFont.setBold(bold);
    const QFontMetricsF metrics(cellFont);
    double lines = 1;
    for (qsizetype c = 0; c < row.size() && c < titles.size(); ++c) {
      const double inner = widths[static_cast<std::size_t>(c)] - 2 * pad;
      lines = std::max(
          lines, metrics.boundingRect(QRectF(0, 0, inner, 1e6), Qt::TextWordWrap, row[c]).height() /
                     lineHeight);
    }
    return lineHeight * (lines + 0.5);
  };
  const auto paintRow = [&](const QStringList& row, bool bold, double height) {
    if (flow.painting()) {
      QFont cellFont = font;
      cellFont.setBold(bold);
      painter.setFont(cellFont);
      double x = 0;
      for (qsizetype c = 0; c < row.size() && c < titles.size(); ++c) {
        const QRectF cell(x, flow.y, widths[static_cast<std::size_t>(c)], height);
        painter.drawRect(cell);
        const char letter = table.align[static_cast<std::size_t>(c)];
        const int align = (letter == 'r'   ? Qt::AlignRight
                           : letter == 'c' ? Qt::AlignHCenter
                                           : Qt::AlignLeft) |
                          Qt::AlignVCenter | Qt::TextWordWrap;
        painter.drawText(cell.adjusted(pad, 0, -pad, 0), align, row[c]);
        x += cell.width();
      }
    }
    flow.y += height;
  };
  const double titlesHeight = rowHeight(titles, true);
  painter.setPen(QPen(Qt::black, dots(0.15)));
  flow.reserve(titlesHeight + (rows.empty() ? 0 : rowHeight(rows.front(), false)));
  paintRow(titles, true, titlesHeight);
  for (const QStringList& row : rows) {
    const double height = rowHeight(row, false);
    if (flow.y + height > flow.bottom()) {
      flow.nextPage();
      paintRow(titles, true, titlesHeight);
    }
    paintRow(row, false, height);
  }
  painter.setFont(font);
}

// The report from the top of the first page; the drawing where it has room
// enough to be read, else at the top of a page of its own.
void layOut(PageFlow& flow, const advice::RingReport& report, const Drawing& drawing) {
  QPainter& painter = flow.painter();
  const double gap = dots(3);
  painter.setFont(pointFont(15, true));
  flow.paragraph(qText(report.title), gap);
  painter.setFont(pointFont(10));
  // The inputs, the recommendation and the ring, a little apart as in the text.
  for (const QStringList& part :
       {qLines(report.inputs), QStringList{qText(report.recommendation)}, qLines(report.ring)}) {
    for (const QString& paragraph : part) flow.paragraph(paragraph, gap / 3);
    flow.y += gap / 2;
  }
  painter.setPen(kWarningColor);
  for (const QString& warning : qLines(report.warnings)) flow.paragraph(warning, gap / 3);
  painter.setPen(Qt::black);
  if (!report.construction.empty()) flow.y += gap / 2;
  for (const QString& line : qLines(report.construction)) flow.paragraph(line, gap / 3);
  if (!report.windings.rows.empty()) {
    painter.setFont(pointFont(kTablePoints));
    flow.y += gap;
    paintTable(flow, report.windings);
    flow.y += gap / 2;
  }
  painter.setFont(pointFont(9));
  for (const QString& note : qLines(report.notes)) flow.paragraph(note);
  if (drawing.empty) return;
  painter.setPen(Qt::black);
  flow.y += gap;
  flow.reserve(dots(kSmallestDrawingMm));
  const double height = std::min(flow.bottom() - flow.y, dots(kLargestDrawingMm));
  if (flow.painting()) paintDrawing(painter, QRectF(0, flow.y, flow.width(), height), drawing);
  flow.y += height;
}

// Paints the pages; false when the painter could not start on the writer.
bool paintPages(QPdfWriter& writer, const advice::RingReport& report, const Drawing& drawing,
                const PdfFooter& footer) {
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  PageFlow count(painter, writer, footer, 0);
  layOut(count, report, drawing);
  PageFlow flow(painter, writer, footer, count.page());
  layOut(flow, report, drawing);
  flow.finishPage();
  return painter.end();
}

}  // namespace

bool writePdf(const QString& path, const advice::RingReport& report, const Drawing& drawing,
              const PdfFooter& footer, QString& error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  {
    QPdfWriter writer(&file);
    const QString title = qText(report.title);
    writer.setTitle(title);
    writer.setCreator(title);
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    if (!paintPages(writer, report, drawing, footer)) {
      file.cancelWriting();
      error = file.error() != QFileDevice::NoError
                  ? file.errorString()
                  : QStringLiteral("не удалось нарисовать страницы");
      return false;
    }
  }
  if (!file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace advisor_window
