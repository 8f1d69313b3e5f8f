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

// Paints wrapped text from `y` across `width`; returns the y below it.
double paintParagraph(QPainter& painter, double y, double width, const QString& text) {
  const QRectF box(0, y, width, 1e6);
  const QRectF used = painter.boundingRect(box, Qt::TextWordWrap, text);
  painter.drawText(box, Qt::TextWordWrap, text);
  return y + used.height();
}

// The widths of the columns in the painter's font: the widest cell of each,
// the titles in bold, with `pad` on either side.
std::vector<double> columnWidths(const QFont& font, const QStringList& titles,
                                 const std::vector<QStringList>& rows, double pad) {
  QFont bold = font;
  bold.setBold(true);
  const QFontMetricsF plainMetrics(font);
  const QFontMetricsF boldMetrics(bold);
  std::vector<double> widths(static_cast<std::size_t>(titles.size()), 0);
  auto measure = [&](const QStringList& row, const QFontMetricsF& metrics) {
    for (qsizetype c = 0; c < row.size() && c < titles.size(); ++c)
      widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)],
                                                     metrics.horizontalAdvance(row[c]) + 2 * pad);
  };
  measure(titles, boldMetrics);
  for (const QStringList& row : rows) measure(row, plainMetrics);
  return widths;
}

// A ruled table, each column aligned as the report says, every cell whole: a
// table wider than the page gets a smaller font. Returns the y below it.
double paintTable(QPainter& painter, double y, double width, const advice::TextTable& table) {
  const QStringList titles = qLines(table.titles);
  std::vector<QStringList> rows;
  for (const std::vector<std::string>& row : table.rows) rows.push_back(qLines(row));
  QFont font = painter.font();
  double pad = QFontMetricsF(font).averageCharWidth();
  std::vector<double> widths = columnWidths(font, titles, rows, pad);
  double total = std::accumulate(widths.begin(), widths.end(), 0.0);
  if (total > width) {
    font.setPointSizeF(font.pointSizeF() * width / total * 0.98);
    painter.setFont(font);
    pad = QFontMetricsF(font).averageCharWidth();
    widths = columnWidths(font, titles, rows, pad);
    total = std::accumulate(widths.begin(), widths.end(), 0.0);
  }
  const double stretch = total > 0 ? width / total : 1;
  const double rowHeight = QFontMetricsF(font).lineSpacing() * 1.5;
  auto paintRow = [&](const QStringList& row, bool bold) {
    QFont cellFont = font;
    cellFont.setBold(bold);
    painter.setFont(cellFont);
    double x = 0;
    for (qsizetype c = 0; c < row.size() && c < titles.size(); ++c) {
      const QRectF cell(x, y, widths[static_cast<std::size_t>(c)] * stretch, rowHeight);
      painter.drawRect(cell);
      const char letter = table.align[static_cast<std::size_t>(c)];
      const int align = (letter == 'r'   ? Qt::AlignRight
                         : letter == 'c' ? Qt::AlignHCenter
                                         : Qt::AlignLeft) |
                        Qt::AlignVCenter;
      painter.drawText(cell.adjusted(pad, 0, -pad, 0), align, row[c]);
      x += cell.width();
    }
    y += rowHeight;
  };
  painter.setPen(QPen(Qt::black, dots(0.15)));
  paintRow(titles, true);
  for (const QStringList& row : rows) paintRow(row, false);
  return y;
}

// Paints the page; false when the painter could not start on the writer.
bool paintPage(QPdfWriter& writer, const advice::RingReport& report, const Drawing& drawing) {
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  const double width = writer.width();
  const double gap = dots(3);
  painter.setFont(pointFont(15, true));
  double y = paintParagraph(painter, 0, width, qText(report.title)) + gap;
  painter.setFont(pointFont(10));
  // The inputs, the recommendation and the ring, a little apart as in the text.
  for (const QStringList& part :
       {qLines(report.inputs), QStringList{qText(report.recommendation)}, qLines(report.ring)}) {
    for (const QString& paragraph : part)
      y = paintParagraph(painter, y, width, paragraph) + gap / 3;
    y += gap / 2;
  }
  painter.setPen(kWarningColor);
  for (const QString& warning : qLines(report.warnings))
    y = paintParagraph(painter, y, width, warning) + gap / 3;
  painter.setPen(Qt::black);
  if (!report.construction.empty()) y += gap / 2;
  for (const QString& line : qLines(report.construction))
    y = paintParagraph(painter, y, width, line) + gap / 3;
  if (!report.windings.rows.empty()) {
    painter.setFont(pointFont(8.5));
    y = paintTable(painter, y + gap, width, report.windings) + gap / 2;
  }
  painter.setFont(pointFont(9));
  for (const QString& note : qLines(report.notes)) y = paintParagraph(painter, y, width, note);
  const double height = std::min(writer.height() - y - gap, dots(kLargestDrawingMm));
  painter.setPen(Qt::black);
  if (!drawing.empty && height > dots(30))
    paintDrawing(painter, QRectF(0, y + gap, width, height), drawing);
  return painter.end();
}

}  // namespace

bool writePdf(const QString& path, const advice::RingReport& report, const Drawing& drawing,
              QString& error) {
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
    if (!paintPage(writer, report, drawing)) {
      file.cancelWriting();
      error = file.error() != QFileDevice::NoError
                  ? file.errorString()
                  : QStringLiteral("не удалось нарисовать страницу");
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
