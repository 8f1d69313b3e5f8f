/*
 * Supplies the item models behind the rings and windings tables. RingsModel copies each ring's
 * cells, failure reason and hint into rows_ once per setAdvice, adequate rings first, and keeps
 * listed_, the indices into rows_ that are shown after the failing filter and the chosen sort;
 * each row number the view uses indexes listed_. sort reorders listed_ and moves the persistent
 * indexes, so the view's current row follows its ring. WindingsModel builds one row of cells per
 * winding of a wound ring. Both use cellData for the display text, sort key and alignment, and
 * title for header texts and tooltips.
 */
#include "ui/advisor_window/tables.h"

#include <QApplication>
#include <QCollator>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "advice/words/text.h"

namespace advisor_window {

namespace {

const QColor kDeviationColor(0xc0, 0x1c, 0x28);

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

// 'r' aligns right, 'c' centres, and any other letter aligns left; every cell is centred
// vertically.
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
      // The first column sorts by its text and the others by the cell's numeric key.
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
  // Vertical headers and out-of-range sections give no data.
  if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(N)) return {};
  const Column column = columns[static_cast<std::size_t>(section)];
  std::string_view text;
  if (role == Qt::DisplayRole) text = describe(column).title;
  if (role == Qt::ToolTipRole) text = explain(column);
  // An empty title or description gives no data, so the view falls back to its default.
  if (text.empty()) return {};
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The mark of a ring of the user's: a small filled disc in the palette's highlight.
QPixmap ownMark() {
  // Half the font's height in logical pixels, drawn at the device pixel ratio: a font height of 16
  // gives 8 logical pixels, and a ratio of 2 gives a 16-pixel bitmap.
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
  // Each warning gets its own line after the reason, followed by the note on the user's own ring
  // when there is one.
  for (const std::string& warning : advice::warning_texts(ring, advice)) lines << qText(warning);
  if (const std::string own = advice::own_ring_text(ring.ring); !own.empty()) lines << qText(own);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

int ringSection(advice::RingColumn column) {
  const auto found = std::find(kRingColumns.begin(), kRingColumns.end(), column);
  // Gives -1 for a column that is not in kRingColumns.
  return found == kRingColumns.end() ? -1 : static_cast<int>(found - kRingColumns.begin());
}

void RingsModel::setAdvice(const advice::Advice* advice) {
  beginResetModel();
  advice_ = advice;
  rows_.clear();
  // `advice` is dereferenced, so it must not be null.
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
  // listed_ is rebuilt inside the reset, so the view never sees old row numbers against new rows.
  listed_ = arrange();
  endResetModel();
}

void RingsModel::setShowFailing(bool show) {
  // An unchanged flag skips the reset, which would otherwise drop the view's selection.
  if (show == showFailing_) return;
  beginResetModel();
  showFailing_ = show;
  listed_ = arrange();
  endResetModel();
}

std::vector<std::size_t> RingsModel::arrange() const {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (showFailing_ || advice_->rings[rows_[i].ring].verdict == advice::Verdict::adequate)
      rows.push_back(i);
  // Without a valid sort column the order stays that of rows_, with the adequate rings first.
  if (sortColumn_ < 0 || sortColumn_ >= columnCount()) return rows;
  const auto column = static_cast<std::size_t>(sortColumn_);
  // Built once; numeric mode compares runs of digits by value, so "A9" sorts before "A10".
  static const QCollator collator = [] {
    QCollator c(QLocale(QLocale::Russian, QLocale::Russia));
    c.setNumericMode(true);
    return c;
  }();
  const auto less = [&](std::size_t left, std::size_t right) {
    const advice::Cell& a = rows_[left].cells[column];
    const advice::Cell& b = rows_[right].cells[column];
    if (column == 0) return collator.compare(qText(a.text), qText(b.text)) < 0;
    // A NaN key counts as smaller than any number, so it comes first ascending and last
    // descending; two NaNs compare equal.
    if (std::isnan(a.key) || std::isnan(b.key)) return std::isnan(a.key) && !std::isnan(b.key);
    return a.key < b.key;
  };
  // A stable sort keeps equal keys in rows_ order; for descending order the arguments are swapped
  // rather than the result reversed, so ties keep that order either way.
  if (sortOrder_ == Qt::AscendingOrder)
    std::stable_sort(rows.begin(), rows.end(), less);
  else
    std::stable_sort(rows.begin(), rows.end(),
                     [&](std::size_t left, std::size_t right) { return less(right, left); });
  return rows;
}

void RingsModel::sort(int column, Qt::SortOrder order) {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  sortColumn_ = column;
  sortOrder_ = order;
  // Each kept index follows its ring to the ring's new row.
  const QModelIndexList kept = persistentIndexList();
  std::vector<std::size_t> keptRows;
  for (const QModelIndex& at : kept)
    keptRows.push_back(listed_[static_cast<std::size_t>(at.row())]);
  listed_ = arrange();
  // Rows that are not listed stay at -1; sorting does not change the filter, so every kept ring is
  // found again.
  std::vector<int> newRow(rows_.size(), -1);
  for (std::size_t row = 0; row < listed_.size(); ++row)
    newRow[listed_[row]] = static_cast<int>(row);
  QModelIndexList moved;
  for (qsizetype k = 0; k < kept.size(); ++k)
    moved << index(newRow[keptRows[static_cast<std::size_t>(k)]], kept[k].column());
  changePersistentIndexList(kept, moved);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int RingsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(listed_.size());
}

int RingsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kRingColumns.size());
}

QVariant RingsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = listedRow(index.row());
  const bool recommended = advice_->recommended == row.ring;
  switch (role) {
    case Qt::ForegroundRole: {
      // An output beyond the tolerance stands out in red, whatever else is wrong.
      const advice::RingAdvice& r = advice_->rings[row.ring];
      // The red for a wound ring outside the tolerance is checked before the grey of a failing
      // row, so it wins.
      if (kRingColumns[static_cast<std::size_t>(index.column())] == advice::RingColumn::deviation &&
          r.wound && !r.within_tolerance)
        return QBrush(kDeviationColor);
      // A non-empty reason marks a failing row, which is drawn in the disabled text colour.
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
      // Built once, on first use, and shared by every row of the user's rings.
      static const QPixmap mark = ownMark();
      return mark;
    }
    default:
      const auto column = static_cast<std::size_t>(index.column());
      // Any other role falls through to cellData, using the column's own alignment letter.
      return cellData(row.cells[column], index.column(),
                      advice::ring_column(kRingColumns[column]).align, role);
  }
}

QVariant RingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  QVariant text = title(kRingColumns, advice::ring_column, advice::ring_column_description, section,
                        orientation, role);
  // Only the ring column's tooltip gets the sentence about the mark.
  if (role == Qt::ToolTipRole && section == ringSection(advice::RingColumn::ring))
    return text.toString() + QStringLiteral(" Кружок перед названием отмечает ваше кольцо.");
  return text;
}

const advice::RingAdvice& RingsModel::ring(int row) const {
  Q_ASSERT(row >= 0 && row < rowCount());
  return advice_->rings[listedRow(row).ring];
}

std::optional<int> RingsModel::rowOfRing(std::optional<std::size_t> ring) const {
  // A missing ring gives nullopt without scanning; otherwise the search is linear over the listed
  // rows.
  for (int row = 0; ring && row < rowCount(); ++row)
    if (listedRow(row).ring == *ring) return row;
  return std::nullopt;
}

std::optional<int> RingsModel::rowOf(const QString& name) const {
  const std::string wanted = name.toStdString();
  for (int row = 0; row < rowCount(); ++row)
    if (advice_->rings[listedRow(row).ring].ring.name == wanted) return row;
  return std::nullopt;
}

bool RingsModel::hasRing(const QString& name) const {
  const std::string wanted = name.toStdString();
  // Checks all the advice's rings, not just the listed ones, and is false until an advice has been
  // set.
  return advice_ != nullptr &&
         std::any_of(advice_->rings.begin(), advice_->rings.end(),
                     [&](const advice::RingAdvice& r) { return r.ring.name == wanted; });
}

void WindingsModel::setRing(const advice::RingAdvice* ring, const advice::Options& options) {
  beginResetModel();
  rows_.clear();
  // A null or unwound ring leaves the table empty.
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
  // Rows beyond the count give no data.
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
