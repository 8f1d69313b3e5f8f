// The two tables of the advisor window as item models: every ring of the
// advice (adequate ones first, from the smallest overall power up, then the
// rest greyed with the reason), and the windings of one ring. The rings model
// itself hides the rings that are not adequate until asked, and sorts by the
// numbers, not by their texts: a sorting proxy in front of it cost a tenth of
// filling the table. The cells, the columns' descriptions on their titles and
// the rows' hints (why a ring fails, its warnings whole, what the user said of
// a ring of their own) are the advice's own (advice/report.h, text.h); the
// window only chooses which columns it shows and marks the user's rings.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <optional>
#include <vector>

#include "advice/advice.h"
#include "advice/words/report.h"

namespace advisor_window {

// The number behind a cell (double, NaN for none), or the ring's name: what
// the rings table sorts by.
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

  // `advice` must outlive the model or the next call. The order and the
  // failing rings' showing stay as they were.
  void setAdvice(const advice::Advice* advice);
  // Whether the rings that are not adequate are listed too, after the others.
  void setShowFailing(bool show);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // By a column's numbers, a cell without one below every number, and names in
  // the order people count numbered things (К10 before К100); column -1 is the
  // advice's own order. Equal cells keep that order. The selection stays on
  // its rings.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // The ring on a row of the table.
  const advice::RingAdvice& ring(int row) const;
  // The row of the advice's ring number `ring`, if it is listed.
  std::optional<int> rowOfRing(std::optional<std::size_t> ring) const;
  // The row of the ring of that name, if it is listed.
  std::optional<int> rowOf(const QString& name) const;
  // Whether the advice has a ring of that name, listed or not.
  bool hasRing(const QString& name) const;

 private:
  struct Row {
    std::size_t ring;  // in the advice
    std::vector<advice::Cell> cells;
    QString reason;  // why it fails, "" when usable
    QString hint;    // the row's tooltip: the reason, the warnings whole, the user's words
  };
  const Row& listedRow(int row) const { return rows_[listed_[static_cast<std::size_t>(row)]]; }
  // The rows to list, in the order asked for.
  std::vector<std::size_t> arrange() const;

  const advice::Advice* advice_ = nullptr;
  std::vector<Row> rows_;            // every ring: adequate ones first, as the advice orders them
  std::vector<std::size_t> listed_;  // the table's rows, as indices into rows_
  bool showFailing_ = false;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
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
