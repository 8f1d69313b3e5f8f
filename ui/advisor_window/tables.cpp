#include "ui/advisor_window/tables.h"

#include <QApplication>
#include <QCollator>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "advice/text.h"

namespace advisor_window {

namespace {

const QColor kDeviationColor(0xc0, 0x1c, 0x28);

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

QVariant alignment(char letter) {
  const Qt::Alignment horizontal = letter == 'r'   ? Qt::AlignRight
                                   : letter == 'c' ? Qt::AlignHCenter
                                                   : Qt::AlignLeft;
  return QVariant::fromValue(horizontal | Qt::AlignVCenter);
}

QVariant cellData(const advice::Cell& cell, int column, char align, int role) {
  switch (role) {
    case Qt::DisplayRole:
      return qText(cell.text);
    case kSortRole:
      return column == 0 ? QVariant(qText(cell.text)) : QVariant(cell.key);
    case Qt::TextAlignmentRole:
      return alignment(align);
    default:
      return {};
  }
}

template <typename Column, std::size_t N>
QVariant title(const std::array<Column, N>& columns, advice::Column (*describe)(Column),
               std::string_view (*explain)(Column), int section, Qt::Orientation orientation,
               int role) {
  if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(N)) return {};
  const Column column = columns[static_cast<std::size_t>(section)];
  std::string_view text;
  if (role == Qt::DisplayRole) text = describe(column).title;
  if (role == Qt::ToolTipRole) text = explain(column);
  if (text.empty()) return {};
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The mark of a ring of the user's: a small filled disc in the palette's highlight.
QPixmap ownMark() {
  const int size = QFontMetrics(QApplication::font()).height() / 2;
  const qreal scale = qApp->devicePixelRatio();
  QPixmap mark(QSize(size, size) * scale);
  mark.setDevicePixelRatio(scale);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QApplication::palette().color(QPalette::Highlight));
  painter.drawEllipse(QRectF(0, 0, size, size));
  return mark;
}

// The row's hint: why it fails (or that it is recommended), its warnings in
// full, and what the user said of a ring of their own.
QString rowHint(const advice::RingAdvice& ring, const advice::Advice& advice, bool recommended,
                const QString& reason) {
  QStringList lines;
  if (recommended)
    lines << QStringLiteral("Рекомендуемое кольцо");
  else if (!reason.isEmpty())
    lines << reason;
  for (const std::string& warning : advice::warning_texts(ring, advice)) lines << qText(warning);
  if (const std::string own = advice::own_ring_text(ring.ring); !own.empty()) lines << qText(own);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

int ringSection(advice::RingColumn column) {
  const auto found = std::find(kRingColumns.begin(), kRingColumns.end(), column);
  return found == kRingColumns.end() ? -1 : static_cast<int>(found - kRingColumns.begin());
}

void RingsModel::setAdvice(const advice::Advice* advice) {
  beginResetModel();
  advice_ = advice;
  rows_.clear();
  const std::size_t count = advice->rings.size();
  rows_.reserve(count);
  // Adequate rings first, each group in the advice's order (smallest power up).
  for (const bool adequateFirst : {true, false}) {
    for (std::size_t i = 0; i < count; ++i) {
      const advice::RingAdvice& r = advice->rings[i];
      if ((r.verdict == advice::Verdict::adequate) != adequateFirst) continue;
      std::vector<advice::Cell> cells;
      const bool recommended = advice->recommended == i;
      for (const advice::RingColumn column : kRingColumns)
        cells.push_back(advice::ring_cell(r, column, *advice, recommended));
      QString reason = qText(advice::fail_reason(r, *advice));
      QString hint = rowHint(r, *advice, recommended, reason);
      rows_.push_back({i, std::move(cells), std::move(reason), std::move(hint)});
    }
  }
  endResetModel();
}

int RingsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RingsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kRingColumns.size());
}

QVariant RingsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  const bool recommended = advice_->recommended == row.ring;
  switch (role) {
    case Qt::ForegroundRole: {
      // An output beyond the tolerance stands out in red, whatever else is wrong.
      const advice::RingAdvice& r = advice_->rings[row.ring];
      if (kRingColumns[static_cast<std::size_t>(index.column())] == advice::RingColumn::deviation &&
          r.wound && !r.within_tolerance)
        return QBrush(kDeviationColor);
      if (!row.reason.isEmpty())
        return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
      return {};
    }
    case Qt::FontRole: {
      if (!recommended) return {};
      QFont bold = QApplication::font();
      bold.setBold(true);
      return bold;
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
      return row.hint;
    case Qt::DecorationRole: {
      if (index.column() != 0 || advice_->rings[row.ring].ring.series != advice::Series::user)
        return {};
      static const QPixmap mark = ownMark();
      return mark;
    }
    default:
      const auto column = static_cast<std::size_t>(index.column());
      return cellData(row.cells[column], index.column(),
                      advice::ring_column(kRingColumns[column]).align, role);
  }
}

QVariant RingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  QVariant text = title(kRingColumns, advice::ring_column, advice::ring_column_description, section,
                        orientation, role);
  if (role == Qt::ToolTipRole && section == ringSection(advice::RingColumn::ring))
    return text.toString() + QStringLiteral(" Кружок перед названием отмечает ваше кольцо.");
  return text;
}

const advice::RingAdvice& RingsModel::ring(int row) const {
  return advice_->rings[rows_.at(static_cast<std::size_t>(row)).ring];
}

bool RingsModel::adequate(int row) const {
  return ring(row).verdict == advice::Verdict::adequate;
}

std::optional<int> RingsModel::rowOfRing(std::optional<std::size_t> ring) const {
  for (std::size_t row = 0; ring && row < rows_.size(); ++row)
    if (rows_[row].ring == *ring) return static_cast<int>(row);
  return std::nullopt;
}

std::optional<int> RingsModel::rowOf(const QString& name) const {
  const std::string wanted = name.toStdString();
  for (std::size_t row = 0; row < rows_.size(); ++row)
    if (advice_->rings[rows_[row].ring].ring.name == wanted) return static_cast<int>(row);
  return std::nullopt;
}

void RingsFilter::setShowFailing(bool show) {
  if (show == showFailing_) return;
  showFailing_ = show;
  invalidateFilter();
}

bool RingsFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  const auto* rings = static_cast<const RingsModel*>(sourceModel());
  return showFailing_ || rings->adequate(sourceRow);
}

// Names in the order people read numbered things (К10 before К100); numbers
// by value, a cell without one below every number.
bool RingsFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QVariant a = left.data(kSortRole);
  const QVariant b = right.data(kSortRole);
  if (left.column() == 0) {
    static const QCollator collator = [] {
      QCollator c(QLocale(QLocale::Russian, QLocale::Russia));
      c.setNumericMode(true);
      return c;
    }();
    return collator.compare(a.toString(), b.toString()) < 0;
  }
  const double x = a.toDouble();
  const double y = b.toDouble();
  if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && !std::isnan(y);
  return x < y;
}

void WindingsModel::setRing(const advice::RingAdvice* ring, const advice::Options& options) {
  beginResetModel();
  rows_.clear();
  if (ring != nullptr && ring->wound)
    for (const advice::Winding& w : ring->windings) {
      std::vector<advice::Cell>& row = rows_.emplace_back();
      for (const advice::WindingColumn column : kWindingColumns)
        row.push_back(advice::winding_cell(w, column, options));
    }
  endResetModel();
}

int WindingsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int WindingsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kWindingColumns.size());
}

QVariant WindingsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto column = static_cast<std::size_t>(index.column());
  return cellData(rows_[static_cast<std::size_t>(index.row())][column], index.column(),
                  advice::winding_column(kWindingColumns[column]).align, role);
}

QVariant WindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  return title(kWindingColumns, advice::winding_column, advice::winding_column_description, section,
               orientation, role);
}

}  // namespace advisor_window
