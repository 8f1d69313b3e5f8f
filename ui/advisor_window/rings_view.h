// The rings of the advice in the advisor window: the recommendation above
// them with the skin depth and the load's powers, a note while the results
// are those of earlier inputs (saying which to correct), "Показать все кольца", "Только мои
// кольца", the order, and the table with the ring it shows below selected; the user's rings are
// marked. The selection follows the advice's recommendation (or, without one, the ring that came
// nearest) until the user picks another ring, and stays on that ring while it is listed.
//
// Object names: recommendation, designFacts, staleNote, showFailing, onlyOwn, order, rings.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "advice/advice.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QTableView;

namespace advisor_window {

class RingsModel;

class RingsView : public QWidget {
  Q_OBJECT

 public:
  explicit RingsView(QWidget* parent = nullptr);

  // `advice` must outlive the next call; `recommendation` is its headline,
  // `facts` the skin depth and the load's powers.
  void setAdvice(const advice::Advice* advice, const QString& recommendation, const QString& facts);
  // Why the rings shown are those of the last inputs that could be used.
  enum class Stale { no, fields, rings };
  void setStale(Stale stale);

  // "Только мои кольца": on, and whether there are rings of one's own to choose.
  bool onlyOwn() const;
  void setOnlyOwn(bool only, bool ownRings);

  // Selects the ring of that name when it is listed, as if the user had picked it.
  void chooseRing(const QString& name);

  // The ring selected, if any.
  const advice::RingAdvice* selectedRing() const;

  bool failingShown() const;
  void setFailingShown(bool shown);

  // "Показать все кольца", "Только мои кольца", the order and the table.
  std::vector<QWidget*> tabOrder() const;

  // As narrow as the switches above the order, which is how it lays them out when narrow.
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 signals:
  void selectedRingChanged();
  // The user switched "Только мои кольца".
  void onlyOwnToggled(bool only);

 private:
  void arrangeBars(bool oneLine);
  int oneLineWidth() const;
  void selectRing();
  void userSelectedRing();
  void applyOrder(int item);
  void followHeader(int section, Qt::SortOrder order);

  QLabel* recommendation_ = nullptr;
  QLabel* facts_ = nullptr;
  QLabel* caption_ = nullptr;
  QLabel* orderCaption_ = nullptr;
  std::array<QHBoxLayout*, 2> bars_{};
  std::optional<bool> barsOneLine_;
  QLabel* staleNote_ = nullptr;
  QCheckBox* showFailing_ = nullptr;
  QCheckBox* onlyOwn_ = nullptr;
  QComboBox* order_ = nullptr;
  QTableView* view_ = nullptr;
  RingsModel* rings_ = nullptr;
  const advice::Advice* advice_ = nullptr;

  // The ring shown follows the advice until the user picks another.
  bool followAdvice_ = true;
  QString chosenRing_;
  bool selecting_ = false;  // the selection is being set by the view itself
  bool syncingOrder_ = false;
};

}  // namespace advisor_window
