#include "ui/advisor_window/ring_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "advice/words/text.h"
#include "ui/advisor_window/files.h"
#include "ui/advisor_window/panel_widgets.h"
#include "ui/advisor_window/qt_text.h"
#include "ui/advisor_window/ring_drawing.h"
#include "ui/advisor_window/tables.h"
#include "ui/platform/line_label.h"
#include "ui/platform/table_look.h"

namespace advisor_window {

namespace {

// A button that does what `action` does and is enabled with it.
QPushButton* actionButton(QAction* action, const QString& objectName, const QString& name,
                          const QString& description, QWidget* parent) {
  auto* button = new QPushButton(action->text(), parent);
  button->setObjectName(objectName);
  describe(button, name, description);
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  QObject::connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
  button->setEnabled(action->isEnabled());
  return button;
}

}  // namespace

RingPanel::RingPanel(QAction* copyReport, QAction* savePdf, QWidget* parent) : QScrollArea(parent) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  title_ = headline(QStringLiteral("ringTitle"), content);
  column->addWidget(title_);
  windings_ = new WindingsModel(this);
  windingsView_ = new QTableView(content);
  windingsView_->setObjectName(QStringLiteral("windings"));
  platform::setUpTable(windingsView_);
  windingsView_->setModel(windings_);
  windingsView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  windingsView_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  describe(windingsView_, u("Обмотки выбранного кольца"),
           u("Для каждой обмотки: целые витки, напряжение и отклонение, ток, провод, эмаль, "
             "слои, сколько провода отрезать, сопротивление и потери в меди."));
  column->addWidget(windingsView_);

  below_ = new QBoxLayout(QBoxLayout::LeftToRight);
  auto* notes = new QVBoxLayout;
  lines_ = new platform::LineLabel(content);
  lines_->setObjectName(QStringLiteral("ringLines"));
  lines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  notes->addWidget(lines_);
  lossNote_ = new platform::WrappedLabel(content);
  lossNote_->setObjectName(QStringLiteral("lossNote"));
  lossNote_->setText(qText(advice::no_material_text()) +
                     u(". Чтобы оценить их, выберите феррит: «Параметры расчёта» → «Материал»."));
  notes->addWidget(lossNote_);
  warnings_ = messageLabel(QStringLiteral("ringWarnings"), content);
  notes->addWidget(warnings_);
  construction_ = new platform::LineLabel(content);
  construction_->setObjectName(QStringLiteral("ringConstruction"));
  construction_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  notes->addWidget(construction_);
  notes->addStretch(1);
  auto* buttons = new QHBoxLayout;
  copyButton_ =
      actionButton(copyReport, QStringLiteral("copyReport"), u("Копировать отчёт"),
                   u("Копирует в буфер обмена отчёт о выбранном кольце простым текстом."), content);
  pdfButton_ =
      actionButton(savePdf, QStringLiteral("savePdf"), u("Сохранить PDF"),
                   u("Сохраняет отчёт о выбранном кольце с чертежом на листе A4 в PDF."), content);
  buttons->addWidget(copyButton_);
  buttons->addWidget(pdfButton_);
  buttons->addStretch(1);
  notes->addLayout(buttons);
  below_->addLayout(notes, 1);
  drawing_ = new RingDrawing(content);
  drawing_->setObjectName(QStringLiteral("drawing"));
  drawing_->setAccessibleName(u("Чертёж кольца"));
  below_->addWidget(drawing_, 1);
  column->addLayout(below_, 1);

  makePane(this, QStringLiteral("ringScroll"), content);

  connect(windingsView_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
          &RingPanel::fitWindingsHeight);
}

// The drawing beside the lines when both fit across, else under them.
void RingPanel::arrange() {
  const int across = lines_->sizeHint().width() + drawing_->leastSize(true).width() +
                     4 * below_->spacing() + 2 * fontMetrics().averageCharWidth();
  const bool beside = viewport()->width() >= across;
  drawing_->setLegendBeside(beside);
  const auto direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (below_->direction() != direction) below_->setDirection(direction);
}

void RingPanel::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  arrange();
}

void RingPanel::showRing(const advice::RingAdvice* ring, const advice::Options& options,
                         const advice::RingReport& report) {
  windings_->setRing(ring, options);
  platform::fitColumns(windingsView_);
  fitWindingsHeight();
  drawing_->setDrawing(ring != nullptr ? drawingOf(*ring, options) : Drawing{});
  title_->setText(ring != nullptr ? u("Выбранное кольцо: ") + qText(ring->ring.name)
                                  : u("Кольцо не выбрано"));
  lines_->setText(qLines(report.ring));
  lossNote_->setVisible(ring != nullptr && options.material == nullptr);
  warnings_->setText(qLines(report.warnings));
  warnings_->setVisible(!report.warnings.empty());
  construction_->setText(qLines(report.construction));
  construction_->setVisible(ring != nullptr && !report.construction.empty());
  arrange();
}

std::vector<QWidget*> RingPanel::tabOrder() const {
  return {windingsView_, copyButton_, pdfButton_};
}

// Tall enough for every winding (at most four) and the header, no more.
void RingPanel::fitWindingsHeight() {
  const QHeaderView* rows = windingsView_->verticalHeader();
  const int windings = std::max(windings_->rowCount(), 1);
  const QScrollBar* across = windingsView_->horizontalScrollBar();
  windingsView_->setFixedHeight(windingsView_->horizontalHeader()->sizeHint().height() +
                                windings * rows->defaultSectionSize() +
                                2 * windingsView_->frameWidth() +
                                (across->maximum() > 0 ? across->sizeHint().height() : 0));
}

}  // namespace advisor_window
