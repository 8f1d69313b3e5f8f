// The two tables of the advisor window as item models: every ring of the
// advice (adequate ones first, from the smallest overall power up, then the
// rest greyed with the reason), and the windings of one ring. RingsFilter hides
// the rings that are not adequate until asked and sorts by the numbers, not by
// their texts. The cells, the columns' descriptions on their titles and the
// rows' hints (why a ring fails, its warnings whole, what the user said of a
// ring of their own) are the advice's own (advice/report.h, text.h); the
// window only chooses which columns it shows and marks the user's rings.
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <array>
#include <optional>
#include <vector>

#include "advice/advice.h"
#include "advice/report.h"

namespace advisor_window {

// The number behind a cell (double, NaN for none), or the ring's name.
inline constexpr int kSortRole = Qt::UserRole;

// The columns of the rings table; the loss, the temperature and the warnings
// show only with a material.
inline constexpr std::array kRingColumns = {
    advice::RingColumn::ring,       advice::RingColumn::power,
    advice::RingColumn::margin,     advice::RingColumn::primary_turns,
    advice::RingColumn::deviation,  advice::RingColumn::primary_wire,
    advice::RingColumn::fill,       advice::RingColumn::fits,
    advice::RingColumn::total_loss, advice::RingColumn::core_temp,
    advice::RingColumn::warnings,   advice::RingColumn::note};

// The columns of a ring's windings.
inline constexpr std::array kWindingColumns = {
    advice::WindingColumn::winding, advice::WindingColumn::turns,
    advice::WindingColumn::voltage, advice::WindingColumn::deviation,
    advice::WindingColumn::current, advice::WindingColumn::wire,
    advice::WindingColumn::enamel,  advice::WindingColumn::layers,
    advice::WindingColumn::to_cut,  advice::WindingColumn::resistance,
    advice::WindingColumn::loss};

// The section of a column in the rings table.
int ringSection(advice::RingColumn column);

class RingsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // `advice` must outlive the model or the next call.
  void setAdvice(const advice::Advice* advice);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const advice::RingAdvice& ring(int row) const;
  bool adequate(int row) const;
  // The row of the advice's ring number `ring`, if it is listed.
  std::optional<int> rowOfRing(std::optional<std::size_t> ring) const;
  // The row of the ring of that name, if any.
  std::optional<int> rowOf(const QString& name) const;

 private:
  struct Row {
    std::size_t ring;  // in the advice
    std::vector<advice::Cell> cells;
    QString reason;  // why it fails, "" when usable
    QString hint;    // the row's tooltip: the reason, the warnings whole, the user's words
  };
  const advice::Advice* advice_ = nullptr;
  std::vector<Row> rows_;
};

class RingsFilter : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  void setShowFailing(bool show);
  bool showFailing() const { return showFailing_; }

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  bool showFailing_ = false;
};

class WindingsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Shows the windings of `ring` (none while it is null or not wound).
  void setRing(const advice::RingAdvice* ring, const advice::Options& options);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<std::vector<advice::Cell>> rows_;
};

}  // namespace advisor_window
