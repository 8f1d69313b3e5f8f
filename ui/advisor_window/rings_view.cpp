#include "ui/advisor_window/rings_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>

#include "ui/platform/table_view.h"
#include "ui/advisor_window/line_label.h"
#include "ui/advisor_window/parts.h"
#include "ui/advisor_window/table_look.h"
#include "ui/advisor_window/tables.h"

namespace advisor_window {

RingsView::RingsView(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  recommendation_ = headline(QStringLiteral("recommendation"), this);
  column->addWidget(recommendation_);
  staleNote_ = messageLabel(QStringLiteral("staleNote"), this);
  staleNote_->setText(
      u("Показаны результаты для прежних данных: исправьте поля, отмеченные "
        "красным."));
  staleNote_->hide();
  column->addWidget(staleNote_);

  auto* bar = new QHBoxLayout;
  auto* caption = new LineLabel(u("&Кольца"), this);
  bar->addWidget(caption);
  bar->addStretch(1);
  showFailing_ = new QCheckBox(u("Показать &все кольца"), this);
  showFailing_->setObjectName(QStringLiteral("showFailing"));
  describe(showFailing_, u("Показать все кольца"),
           u("Показывает и кольца, которые не подходят: серым, с причиной в примечании."));
  bar->addWidget(showFailing_);
  order_ = new QComboBox(this);
  order_->setObjectName(QStringLiteral("order"));
  order_->addItem(u("сначала подходящие, от меньшего"));
  for (std::size_t c = 0; c + 1 < kRingColumns.size(); ++c) {
    const QString title = qText(advice::ring_column(kRingColumns[c]).title);
    order_->addItem(title + u(", по возрастанию"));
    order_->addItem(title + u(", по убыванию"));
  }
  // As wide as its longest item, without measuring every item.
  qsizetype longest = 0;
  for (int i = 0; i < order_->count(); ++i) longest = std::max(longest, order_->itemText(i).size());
  order_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  order_->setMinimumContentsLength(static_cast<int>(longest));
  describe(order_, u("Упорядочить кольца"),
           u("Порядок строк в таблице колец; то же делает щелчок по заголовку столбца."));
  auto* orderCaption = new LineLabel(u("&Упорядочить:"), this);
  orderCaption->setBuddy(order_);
  bar->addSpacing(order_->fontMetrics().averageCharWidth() * 2);
  bar->addWidget(orderCaption);
  bar->addWidget(order_);
  column->addLayout(bar);

  rings_ = new RingsModel(this);
  filter_ = new RingsFilter(this);
  filter_->setSourceModel(rings_);
  // Its current row follows the advice while the user types elsewhere.
  view_ = new platform::TableView(this);
  view_->setObjectName(QStringLiteral("rings"));
  setUpTable(view_);
  view_->setModel(filter_);
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  view_->horizontalHeader()->setSortIndicatorClearable(true);
  view_->setSortingEnabled(true);
  describe(view_, u("Кольца"),
           u("Подходящие кольца от меньшего к большему; рекомендуемое выделено жирным и выбрано."));
  caption->setBuddy(view_);
  column->addWidget(view_, 1);

  connect(showFailing_, &QCheckBox::toggled, filter_, &RingsFilter::setShowFailing);
  connect(showFailing_, &QCheckBox::toggled, this, &RingsView::selectRing);
  connect(order_, &QComboBox::activated, this, &RingsView::applyOrder);
  connect(view_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          &RingsView::followHeader);
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &RingsView::userSelectedRing);
}

void RingsView::setAdvice(const advice::Advice* advice, const QString& recommendation) {
  advice_ = advice;
  rings_->setAdvice(advice);
  for (const advice::RingColumn column :
       {advice::RingColumn::total_loss, advice::RingColumn::core_temp})
    view_->setColumnHidden(ringSection(column), advice->options.material == nullptr);
  fitColumns(view_);
  recommendation_->setText(recommendation);
  selectRing();
}

void RingsView::setStale(bool stale) {
  staleNote_->setVisible(stale);
}

// The ring to show: the user's choice while it is listed, else the one the
// advice shows (recommended or nearest), else the first row.
void RingsView::selectRing() {
  std::optional<int> row;
  if (!followAdvice_) row = rings_->rowOf(chosenRing_);
  QModelIndex wanted = row ? filter_->mapFromSource(rings_->index(*row, 0)) : QModelIndex();
  if (!wanted.isValid() && advice_ != nullptr) {
    row = rings_->rowOfRing(advice_->closest);
    wanted = row ? filter_->mapFromSource(rings_->index(*row, 0)) : QModelIndex();
  }
  if (!wanted.isValid()) wanted = filter_->index(0, 0);
  selecting_ = true;
  if (wanted.isValid()) {
    view_->selectionModel()->setCurrentIndex(
        wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->scrollTo(wanted);
  } else {
    view_->selectionModel()->clear();
  }
  selecting_ = false;
  emit selectedRingChanged();
}

void RingsView::userSelectedRing() {
  if (selecting_) return;
  const advice::RingAdvice* ring = selectedRing();
  if (ring != nullptr) {
    chosenRing_ = qText(ring->ring.name);
    const std::optional<int> shown = rings_->rowOfRing(advice_->closest);
    followAdvice_ = shown && rings_->rowOf(chosenRing_) == shown;
  }
  emit selectedRingChanged();
}

const advice::RingAdvice* RingsView::selectedRing() const {
  const QModelIndex current = filter_->mapToSource(view_->currentIndex());
  return current.isValid() ? &rings_->ring(current.row()) : nullptr;
}

bool RingsView::failingShown() const {
  return showFailing_->isChecked();
}

void RingsView::setFailingShown(bool shown) {
  showFailing_->setChecked(shown);
  filter_->setShowFailing(shown);
}

std::vector<QWidget*> RingsView::tabOrder() const {
  return {showFailing_, order_, view_};
}

void RingsView::applyOrder(int item) {
  syncingOrder_ = true;
  if (item <= 0) {
    view_->sortByColumn(-1, Qt::AscendingOrder);
  } else {
    view_->sortByColumn((item - 1) / 2,
                        (item - 1) % 2 == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
  }
  syncingOrder_ = false;
  view_->scrollTo(view_->currentIndex());
}

void RingsView::followHeader(int section, Qt::SortOrder order) {
  if (syncingOrder_) return;
  const bool known = section >= 0 && section + 1 < static_cast<int>(kRingColumns.size());
  order_->setCurrentIndex(known ? 1 + 2 * section + (order == Qt::DescendingOrder ? 1 : 0) : 0);
}

}  // namespace advisor_window
