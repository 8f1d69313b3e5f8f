#include "ui/platform/table_look.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

// A header whose titles never change, measured once per font and style.
// QHeaderView measures every title again whenever its model resets or a
// column hides, and measuring means shaping the text: the tables reset on
// every keystroke.
class TitlesHeader : public QHeaderView {
 public:
  // Clickable and highlighting like the header QTableView makes itself.
  explicit TitlesHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(true);
  }

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override {
    const auto i = static_cast<std::size_t>(logicalIndex);
    if (sortIndicatorShown_ != isSortIndicatorShown()) {
      sizes_.clear();
      sortIndicatorShown_ = isSortIndicatorShown();
    }
    if (i >= sizes_.size()) sizes_.resize(i + 1);
    if (!sizes_[i].isValid()) sizes_[i] = QHeaderView::sectionSizeFromContents(logicalIndex);
    return sizes_[i];
  }

  // A new font reaches the viewport before the header itself, and the
  // header measures again on the viewport's news.
  bool viewportEvent(QEvent* event) override {
    forgetOn(event);
    return QHeaderView::viewportEvent(event);
  }
  bool event(QEvent* event) override {
    forgetOn(event);
    return QHeaderView::event(event);
  }

 private:
  void forgetOn(const QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::Polish)
      sizes_.clear();
  }

  mutable std::vector<QSize> sizes_;
  mutable bool sortIndicatorShown_ = false;
};

}  // namespace

void setUpTable(QTableView* view) {
  view->setHorizontalHeader(new TitlesHeader(view));
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setTabKeyNavigation(false);
  view->setAlternatingRowColors(true);
  view->setWordWrap(false);
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() * 3 / 2);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // The last column as wide as its texts too: on a wide screen the table ends
  // where its columns do, not at the far edge.
  view->horizontalHeader()->setStretchLastSection(false);
  view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

// Numbers are measured by their longest text only, and names one by one:
// Qt's own fitting to contents lays out every cell, too slow for a keystroke.
void fitColumns(QTableView* view) {
  const QAbstractItemModel* model = view->model();
  QHeaderView* header = view->horizontalHeader();
  QFont bold = view->font();
  bold.setBold(true);
  const QFontMetrics cells(bold);
  const QFontMetrics titles = header->fontMetrics();
  const int padding = 2 * cells.averageCharWidth() + 2 * view->frameWidth();
  const int indicator = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize);
  for (int c = 0; c < model->columnCount(); ++c) {
    const bool names = c == 0 || c + 1 == model->columnCount();
    QString longest;
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
      const QModelIndex cell = model->index(row, c);
      const QString text = cell.data().toString();
      int width = names ? cells.horizontalAdvance(text) : 0;
      // A mark before the text, as the user's rings have one.
      if (c == 0 && cell.data(Qt::DecorationRole).isValid())
        width += cells.height() / 2 + 2 * cells.averageCharWidth();
      widest = std::max(widest, width);
      if (text.size() > longest.size()) longest = text;
    }
    widest = std::max(widest, cells.horizontalAdvance(longest));
    const int title = titles.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString());
    header->resizeSection(c, std::max(widest, title + indicator) + padding);
  }
}

}  // namespace platform
