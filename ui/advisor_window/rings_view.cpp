/*
 * Builds the rings panel: labels for the recommendation, the design facts and the stale note, two
 * bars holding the caption, the switches and the order box, and a sortable table over a
 * RingsModel. setAdvice hands the advice to the model and then calls selectRing, which picks the
 * user's chosen ring, else the advice's closest ring, else the first row. A click by the user
 * comes back through userSelectedRing, which records the choice and whether it is the advice's own
 * ring. The order box and the header's sort indicator mirror each other through applyOrder and
 * followHeader, and syncingOrder_ stops the echo between them. resizeEvent puts the bars on one
 * line or two by comparing the width with oneLineWidth.
 */
#include "ui/advisor_window/rings_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <initializer_list>
#include <optional>

#include "ui/advisor_window/files.h"
#include "ui/advisor_window/panel_widgets.h"
#include "ui/advisor_window/qt_text.h"
#include "ui/advisor_window/tables.h"
#include "ui/platform/line_label.h"
#include "ui/platform/short_combo.h"
#include "ui/platform/table_look.h"
#include "ui/platform/table_view.h"

namespace advisor_window {

RingsView::RingsView(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  // The answer in words, wrapped rather than widening the window.
  recommendation_ = new platform::WrappedLabel(this);
  recommendation_->setObjectName(QStringLiteral("recommendation"));
  QFont bold = recommendation_->font();
  bold.setBold(true);
  recommendation_->setFont(bold);
  column->addWidget(recommendation_);
  // One line that gives way on a narrow window, whole in its hint: no wrapping
  // to measure on every keystroke.
  facts_ = new platform::ElidedLabel(this);
  facts_->setObjectName(QStringLiteral("designFacts"));
  column->addWidget(facts_);
  staleNote_ = messageLabel(QStringLiteral("staleNote"), this);
  column->addWidget(staleNote_);

  caption_ = new platform::LineLabel(u("&Кольца"), this);
  showFailing_ = new QCheckBox(u("Показать &все кольца"), this);
  showFailing_->setObjectName(QStringLiteral("showFailing"));
  describe(showFailing_, u("Показать все кольца"),
           u("Показывает и кольца, которые не подходят: серым, с причиной в примечании."));
  onlyOwn_ = new QCheckBox(u("Только мои кол&ьца"), this);
  onlyOwn_->setObjectName(QStringLiteral("onlyOwn"));
  describe(onlyOwn_, u("Только мои кольца"),
           u("Подбирает кольцо только из ваших: из ящика колец и файла «Мои кольца»."));
  onlyOwn_->setToolTip(onlyOwn_->accessibleDescription());
  onlyOwn_->setEnabled(false);
  // As wide as half its first item: the list that opens shows every item
  // whole, and a narrow window keeps its table.
  const QString first = u("сначала подходящие, от меньшего");
  order_ = new platform::ShortComboBox(static_cast<int>(first.size() / 2), this);
  order_->setObjectName(QStringLiteral("order"));
  order_->addItem(first);
  // Item 0 is the model's own order; column c gets item 1+2c ascending and 2+2c descending, and
  // the last column of kRingColumns gets none. applyOrder and followHeader both decode this
  // layout; for example, column 2 gives items 5 and 6.
  for (std::size_t c = 0; c + 1 < kRingColumns.size(); ++c) {
    const QString title = qText(advice::ring_column(kRingColumns[c]).title);
    order_->addItem(title + u(", по возрастанию"));
    order_->addItem(title + u(", по убыванию"));
  }
  describe(order_, u("Упорядочить кольца"),
           u("Порядок строк в таблице колец; то же делает щелчок по заголовку столбца."));
  orderCaption_ = new platform::LineLabel(u("&Упорядочить:"), this);
  orderCaption_->setBuddy(order_);
  bars_[0] = new QHBoxLayout;
  bars_[1] = new QHBoxLayout;
  column->addLayout(bars_[0]);
  column->addLayout(bars_[1]);
  // barsOneLine_ starts empty, so this first call always builds the bars; the first resizeEvent
  // then decides between one line and two.
  arrangeBars(true);

  rings_ = new RingsModel(this);
  // Its current row follows the advice while the user types elsewhere.
  view_ = new platform::TableView(this);
  view_->setObjectName(QStringLiteral("rings"));
  platform::setUpTable(view_);
  view_->setModel(rings_);
  // A section of -1 shows no column as sorted, and a clearable indicator lets the header return to
  // that state, which is the model's order with the adequate rings first.
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  view_->horizontalHeader()->setSortIndicatorClearable(true);
  view_->setSortingEnabled(true);
  describe(view_, u("Кольца"),
           u("Подходящие кольца от меньшего к большему; рекомендуемое выделено жирным и выбрано."));
  caption_->setBuddy(view_);
  column->addWidget(view_, 1);

  connect(onlyOwn_, &QCheckBox::toggled, this, &RingsView::onlyOwnToggled);
  connect(showFailing_, &QCheckBox::toggled, rings_, &RingsModel::setShowFailing);
  // Connected after the model's slot, so the model has already been reset with the new filter when
  // the selection is restored.
  connect(showFailing_, &QCheckBox::toggled, this, &RingsView::selectRing);
  connect(order_, &QComboBox::activated, this, &RingsView::applyOrder);
  connect(view_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          &RingsView::followHeader);
  // The selection model exists only once setModel has run, so this connection has to follow it.
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &RingsView::userSelectedRing);
}

void RingsView::setAdvice(const advice::Advice* advice, const QString& recommendation,
                          const QString& facts) {
  facts_->setText(facts);
  facts_->setToolTip(facts);
  advice_ = advice;
  rings_->setAdvice(advice);
  // The loss, core temperature and warnings columns are hidden while no material is chosen;
  // `advice` is dereferenced here and must not be null.
  for (const advice::RingColumn column :
       {advice::RingColumn::total_loss, advice::RingColumn::core_temp,
        advice::RingColumn::warnings})
    view_->setColumnHidden(ringSection(column), advice->options.material == nullptr);
  // Columns are fitted after their visibility is settled, so hidden columns take no width.
  platform::fitColumns(view_);
  recommendation_->setText(recommendation);
  // The model reset dropped the selection, so it is set again last, from chosenRing_ or the
  // advice.
  selectRing();
}

// On one line when there is room: the caption, the switches, the order; else
// the switches above the caption and the order.
void RingsView::arrangeBars(bool oneLine) {
  // The early return keeps each resize from tearing down and rebuilding identical bars.
  if (barsOneLine_ == oneLine) return;
  barsOneLine_ = oneLine;
  for (QHBoxLayout* bar : bars_)
    while (QLayoutItem* item = bar->takeAt(0)) delete item;  // widgets stay, their items go
  const int gap = order_->fontMetrics().averageCharWidth() * 2;
  QHBoxLayout* switches = bars_[0];
  // On one line both groups share bars_[0], and bars_[1] stays empty.
  QHBoxLayout* order = oneLine ? bars_[0] : bars_[1];
  if (oneLine) {
    switches->addWidget(caption_);
    switches->addStretch(1);
  }
  switches->addWidget(showFailing_);
  switches->addWidget(onlyOwn_);
  if (oneLine) {
    order->addSpacing(gap);
  } else {
    switches->addStretch(1);
    order->addWidget(caption_);
    order->addStretch(1);
  }
  order->addWidget(orderCaption_);
  order->addWidget(order_);
}

// The threshold that resizeEvent checks: each of the five widgets' hinted width plus one spacing,
// plus two gaps and the side margins. For example, hints of 600 with a spacing of 6 (30 in total),
// a gap of 16 and margins of 9 each give 600 + 30 + 32 + 18 = 680.
int RingsView::oneLineWidth() const {
  const int gap = order_->fontMetrics().averageCharWidth() * 2;
  int width = 0;
  for (const QWidget* w : std::initializer_list<const QWidget*>{caption_, showFailing_, onlyOwn_,
                                                                orderCaption_, order_})
    width += w->sizeHint().width() + layout()->spacing();
  return width + 2 * gap + layout()->contentsMargins().left() + layout()->contentsMargins().right();
}

QSize RingsView::minimumSizeHint() const {
  const QMargins margins = layout()->contentsMargins();
  const int spacing = layout()->spacing();
  // The two rows of the narrow layout: the switches alone, and the caption, the order caption and
  // the order box with their spacings; the wider of the two sets the width.
  const int switches = showFailing_->sizeHint().width() + onlyOwn_->sizeHint().width() + spacing;
  const int order = caption_->sizeHint().width() + orderCaption_->sizeHint().width() +
                    order_->minimumSizeHint().width() + 3 * spacing;
  return {std::max(switches, order) + margins.left() + margins.right(),
          QWidget::minimumSizeHint().height()};
}

void RingsView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // arrangeBars returns at once when the width stays on the same side of the threshold.
  arrangeBars(width() >= oneLineWidth());
}

void RingsView::setStale(Stale stale) {
  // For Stale::no the rings text is still set, but the label is hidden just below.
  staleNote_->setText(stale == Stale::fields
                          ? u("Показаны результаты для прежних данных: исправьте поля, "
                              "отмеченные красным.")
                          : u("Показаны результаты для прежних данных: выберите серию колец "
                              "или добавьте свои кольца."));
  staleNote_->setVisible(stale != Stale::no);
}

bool RingsView::onlyOwn() const {
  return onlyOwn_->isChecked();
}

void RingsView::setOnlyOwn(bool only, bool ownRings) {
  // Without the blocker, a change made in code would emit toggled and reach onlyOwnToggled, which
  // is only for the user's switching.
  const QSignalBlocker quiet(onlyOwn_);
  onlyOwn_->setChecked(only);
  // The box stays enabled while it is checked, so the user can still turn it off when no rings of
  // their own are left.
  onlyOwn_->setEnabled(ownRings || only);
}

void RingsView::chooseRing(const QString& name) {
  // hasRing searches every ring, failing ones included, so an unknown name is ignored while a
  // failing one is accepted.
  if (name.isEmpty() || !rings_->hasRing(name)) return;
  chosenRing_ = name;
  // A failing ring is not listed until failing rings are shown, so they are shown, which resets
  // the model.
  if (!rings_->rowOf(name)) setFailingShown(true);
  const std::optional<int> shown =
      advice_ != nullptr ? rings_->rowOfRing(advice_->closest) : std::nullopt;
  // Picking the advice's own ring means following the advice, so later advice moves the selection
  // with it.
  followAdvice_ = shown && rings_->rowOf(name) == shown;
  selectRing();
}

// The ring to show: the user's choice while it is listed, else the one the
// advice shows (recommended or nearest), else the first row.
void RingsView::selectRing() {
  std::optional<int> row;
  // While following the advice, chosenRing_ is ignored.
  if (!followAdvice_) row = rings_->rowOf(chosenRing_);
  QModelIndex wanted = row ? rings_->index(*row, 0) : QModelIndex();
  if (!wanted.isValid() && advice_ != nullptr) {
    row = rings_->rowOfRing(advice_->closest);
    wanted = row ? rings_->index(*row, 0) : QModelIndex();
  }
  if (!wanted.isValid()) wanted = rings_->index(0, 0);
  // selecting_ lets userSelectedRing tell this change apart from a click, so chosenRing_ is not
  // overwritten by the row the code picked.
  selecting_ = true;
  if (wanted.isValid()) {
    view_->selectionModel()->setCurrentIndex(
        wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->scrollTo(wanted);
  } else {
    view_->selectionModel()->clear();
  }
  selecting_ = false;
  // Emitted on every call, even when the same row stays selected.
  emit selectedRingChanged();
}

void RingsView::userSelectedRing() {
  if (selecting_) return;
  const advice::RingAdvice* ring = selectedRing();
  if (ring != nullptr) {
    chosenRing_ = qText(ring->ring.name);
    // Recomputed on each pick: choosing the advice's ring by hand goes back to following the
    // advice.
    const std::optional<int> shown = rings_->rowOfRing(advice_->closest);
    followAdvice_ = shown && rings_->rowOf(chosenRing_) == shown;
  }
  emit selectedRingChanged();
}

const advice::RingAdvice* RingsView::selectedRing() const {
  const QModelIndex current = view_->currentIndex();
  // The view's row goes through the model's listed order, so it stays correct under any sort.
  return current.isValid() ? &rings_->ring(current.row()) : nullptr;
}

bool RingsView::failingShown() const {
  return showFailing_->isChecked();
}

void RingsView::setFailingShown(bool shown) {
  // setChecked emits toggled only on a change, and toggled already resets the model and reselects;
  // the direct call then returns early in setShowFailing.
  showFailing_->setChecked(shown);
  rings_->setShowFailing(shown);
}

std::vector<QWidget*> RingsView::tabOrder() const {
  return {showFailing_, onlyOwn_, order_, view_};
}

void RingsView::applyOrder(int item) {
  syncingOrder_ = true;
  // Item 0 (or -1 when nothing is chosen) clears the sort. Otherwise, for example, item 6 gives
  // column (6-1)/2 = 2, descending, because (6-1)%2 is 1.
  if (item <= 0) {
    view_->sortByColumn(-1, Qt::AscendingOrder);
  } else {
    view_->sortByColumn((item - 1) / 2,
                        (item - 1) % 2 == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
  }
  syncingOrder_ = false;
  // Sorting moves the current row, so it is scrolled back into view.
  view_->scrollTo(view_->currentIndex());
}

void RingsView::followHeader(int section, Qt::SortOrder order) {
  if (syncingOrder_) return;
  // A cleared indicator (-1) or the last column, which has no items, maps to item 0. For example,
  // section 3 descending gives 1 + 6 + 1 = 8.
  const bool known = section >= 0 && section + 1 < static_cast<int>(kRingColumns.size());
  order_->setCurrentIndex(known ? 1 + 2 * section + (order == Qt::DescendingOrder ? 1 : 0) : 0);
}

}  // namespace advisor_window
