// The selected ring in the advisor window: its name, its windings, the
// report's lines and warnings about it, what is not estimated without a
// material and how to have it, the buttons that copy and save that report,
// and the drawing of the wound ring. The panel scrolls rather than squeeze the
// drawing below a readable size, and puts the drawing under the lines when it
// is too narrow to have them side by side.
//
// Object names: ringTitle, windings, ringLines, lossNote, ringWarnings,
// ringConstruction, copyReport, savePdf, drawing. The panel itself is ringScroll.
#pragma once

#include <QScrollArea>
#include <vector>

#include "advice/advice.h"
#include "advice/words/report.h"

class QAction;
class QBoxLayout;
class QLabel;
class QPushButton;
class QTableView;

namespace advisor_window {

class RingDrawing;
class WindingsModel;

class RingPanel : public QScrollArea {
  Q_OBJECT

 public:
  // The buttons trigger the window's actions and are enabled with them.
  RingPanel(QAction* copyReport, QAction* savePdf, QWidget* parent = nullptr);

  // Shows `ring` (null: none) with the lines of its report.
  void showRing(const advice::RingAdvice* ring, const advice::Options& options,
                const advice::RingReport& report);

  // The windings table and the two buttons.
  std::vector<QWidget*> tabOrder() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitWindingsHeight();
  void arrange();

  QLabel* title_ = nullptr;
  QTableView* windingsView_ = nullptr;
  WindingsModel* windings_ = nullptr;
  QLabel* lines_ = nullptr;
  QLabel* construction_ = nullptr;
  QLabel* lossNote_ = nullptr;
  QLabel* warnings_ = nullptr;
  RingDrawing* drawing_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* pdfButton_ = nullptr;
  QBoxLayout* below_ = nullptr;
};

}  // namespace advisor_window
