#include "ui/advisor_window/pdf_report.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace advisor {

namespace {

constexpr int kDotsPerInch = 300;
constexpr double kMarginMm = 15;
constexpr double kLargestDrawingMm = 120;

QFont pointFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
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

// A ruled table, the first column left, the others right; returns the y below it.
double paintTable(QPainter& painter, double y, double width, const QStringList& titles,
                  const std::vector<QStringList>& rows) {
  const QFontMetricsF metrics(painter.font());
  const double pad = metrics.averageCharWidth();
  std::vector<double> widths(static_cast<std::size_t>(titles.size()), 0);
  auto measure = [&](const QStringList& row) {
    for (qsizetype c = 0; c < row.size() && c < titles.size(); ++c)
      widths[c] = std::max(widths[c], metrics.horizontalAdvance(row[c]) + 2 * pad);
  };
  measure(titles);
  for (const QStringList& row : rows) measure(row);
  double total = 0;
  for (const double w : widths) total += w;
  const double stretch = total > 0 ? width / total : 1;
  const double rowHeight = metrics.lineSpacing() * 1.5;
  auto paintRow = [&](const QStringList& row, bool bold) {
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
    double x = 0;
    for (qsizetype c = 0; c < row.size() && c < titles.size(); ++c) {
      const QRectF cell(x, y, widths[c] * stretch, rowHeight);
      painter.drawRect(cell);
      const int align = (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
      painter.drawText(cell.adjusted(pad, 0, -pad, 0), align, row[c]);
      x += cell.width();
    }
    y += rowHeight;
  };
  painter.setPen(QPen(Qt::black, dots(0.15)));
  paintRow(titles, true);
  for (const QStringList& row : rows) paintRow(row, false);
  QFont plain = painter.font();
  plain.setBold(false);
  painter.setFont(plain);
  return y;
}

}  // namespace

bool writePdf(const QString& path, const PdfReport& report, QString& error) {
  QFile probe(path);
  if (!probe.open(QIODevice::WriteOnly)) {
    error = probe.errorString();
    return false;
  }
  probe.close();
  QPdfWriter writer(path);
  writer.setTitle(report.title);
  writer.setCreator(report.title);
  writer.setResolution(kDotsPerInch);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&writer)) {
    error = QStringLiteral("не удалось начать страницу");
    return false;
  }
  const double width = writer.width();
  const double gap = dots(3);
  painter.setFont(pointFont(15, true));
  double y = paintParagraph(painter, 0, width, report.title) + gap;
  painter.setFont(pointFont(10));
  for (const QString& paragraph : report.paragraphs)
    y = paintParagraph(painter, y, width, paragraph) + gap / 3;
  if (!report.tableRows.empty()) {
    painter.setFont(pointFont(8.5));
    y = paintTable(painter, y + gap, width, report.tableTitles, report.tableRows) + gap / 2;
  }
  painter.setFont(pointFont(9));
  for (const QString& note : report.notes) y = paintParagraph(painter, y, width, note);
  const double height = std::min(writer.height() - y - gap, dots(kLargestDrawingMm));
  painter.setPen(Qt::black);
  if (height > dots(30)) paintDrawing(painter, QRectF(0, y + gap, width, height), report.drawing);
  painter.end();
  return true;
}

}  // namespace advisor
