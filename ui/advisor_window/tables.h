// The two tables of the advisor window as item models: every ring of the
// advice (adequate ones first, from the smallest overall power up, then the
// rest greyed with the reason), and the windings of one ring. RingsFilter hides
// the rings that are not adequate until asked and sorts by the numbers, not by
// their texts.
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <optional>
#include <vector>

#include "advice/advice.h"
#include "ui/advisor_window/advice_text.h"

namespace advisor {

// The number behind a cell (double, NaN for none), or the ring's name.
inline constexpr int kSortRole = Qt::UserRole;

class RingsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // `advice` must outlive the model or the next call.
  void setAdvice(const advice::Advice* advice, const advice::Options& options);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const advice::RingAdvice& ring(int row) const;
  bool adequate(int row) const;
  std::optional<int> recommendedRow() const;
  // The row of the ring of that name, if any.
  std::optional<int> rowOf(const QString& name) const;

 private:
  struct Row {
    std::size_t ring;  // in the advice
    std::vector<Cell> cells;
    QString reason;  // why it fails, "" when usable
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
  void setRing(const advice::RingAdvice* ring, int grade);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<std::vector<Cell>> rows_;
};

}  // namespace advisor
