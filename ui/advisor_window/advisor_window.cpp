#include "ui/advisor_window/advisor_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>

#include "advice/input_text.h"
#include "advice/text.h"
#include "ui/platform/announcer.h"
#include "ui/advisor_window/inputs_panel.h"
#include "ui/advisor_window/parts.h"
#include "ui/advisor_window/pdf_report.h"
#include "ui/advisor_window/ring_drawing.h"
#include "ui/advisor_window/ring_panel.h"
#include "ui/advisor_window/rings_view.h"

namespace advisor_window {

namespace {

constexpr const char* kTitle = "Зеловит — подбор кольца";

void chainTabOrder(const std::vector<QWidget*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// "К32×20×9.pdf" in the user's documents; "отчёт.pdf" without a ring.
QString suggestedPdfName(const advice::RingAdvice* ring) {
  QString name = ring != nullptr ? qText(ring->ring.name) : u("отчёт");
  name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
         name + QStringLiteral(".pdf");
}

}  // namespace

AdvisorWindow::AdvisorWindow(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent),
      settingsPath_(settingsPath),
      askOpen_([](QWidget* p, const QString& suggested) {
        return QFileDialog::getOpenFileName(p, u("Мои кольца"), suggested,
                                            u("Кольца (*.txt *.tsv *.rings);;Все файлы (*)"));
      }),
      askSave_([](QWidget* p, const QString& suggested) {
        return QFileDialog::getSaveFileName(p, u("Сохранить PDF"), suggested, u("PDF (*.pdf)"));
      }) {
  setObjectName(QStringLiteral("advisorWindow"));
  setWindowTitle(u(kTitle));
  createActions();
  createPanels();
  statusBar()->setObjectName(QStringLiteral("statusBar"));
  announcer_ = new platform::Announcer(this);
  connect(statusBar(), &QStatusBar::messageChanged, announcer_,
          &platform::Announcer::announce);
  restore(loadState(settingsPath_));
  connect(inputsPanel_, &InputsPanel::changed, this, &AdvisorWindow::recompute);
  connect(inputsPanel_, &InputsPanel::forgetRingsRequested, this, &AdvisorWindow::forgetRingsFile);
  connect(ringsView_, &RingsView::selectedRingChanged, this, &AdvisorWindow::showSelectedRing);
  setTabOrder();
  recompute();
}

AdvisorWindow::~AdvisorWindow() = default;

void AdvisorWindow::createActions() {
  auto make = [this](const char* name, const char* text, QKeySequence keys) {
    auto* action = new QAction(u(text), this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    return action;
  };
  actionOwnRings_ = make("actionOwnRings", "&Мои кольца…", QKeySequence::Open);
  actionSavePdf_ = make("actionSavePdf", "Сохранить &PDF…", QKeySequence::Save);
  actionCopyReport_ =
      make("actionCopyReport", "Копи&ровать отчёт", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  actionQuit_ = make("actionQuit", "&Выход", QKeySequence::Quit);
  connect(actionOwnRings_, &QAction::triggered, this, &AdvisorWindow::chooseRingsFile);
  connect(actionSavePdf_, &QAction::triggered, this, &AdvisorWindow::chooseAndSavePdf);
  connect(actionCopyReport_, &QAction::triggered, this, &AdvisorWindow::copyReport);
  connect(actionQuit_, &QAction::triggered, this, &QWidget::close);
  QMenu* file = menuBar()->addMenu(u("&Файл"));
  file->addAction(actionOwnRings_);
  file->addSeparator();
  file->addAction(actionQuit_);
  QMenu* report = menuBar()->addMenu(u("&Отчёт"));
  report->addAction(actionCopyReport_);
  report->addAction(actionSavePdf_);
}

// The inputs on the left; on the right the rings above the selected ring.
void AdvisorWindow::createPanels() {
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("splitter"));
  splitter_->setChildrenCollapsible(false);
  inputsPanel_ = new InputsPanel(actionOwnRings_);
  splitter_->addWidget(inputsPanel_);
  auto* right = new QSplitter(Qt::Vertical, splitter_);
  right->setChildrenCollapsible(false);
  ringsView_ = new RingsView;
  right->addWidget(ringsView_);
  ringPanel_ = new RingPanel(actionCopyReport_, actionSavePdf_);
  right->addWidget(ringPanel_);
  right->setStretchFactor(0, 1);
  right->setStretchFactor(1, 1);
  splitter_->addWidget(right);
  splitter_->setStretchFactor(1, 1);
  setCentralWidget(splitter_);
}

// The fields and the options toggle, the rings, then the selected ring.
void AdvisorWindow::setTabOrder() {
  std::vector<QWidget*> order = inputsPanel_->tabOrder();
  const std::vector<QWidget*> rings = ringsView_->tabOrder();
  const std::vector<QWidget*> ring = ringPanel_->tabOrder();
  order.insert(order.end(), rings.begin(), rings.end());
  order.insert(order.end(), ring.begin(), ring.end());
  chainTabOrder(order);
  inputsPanel_->setNextInTabOrder(rings.front());
}

void AdvisorWindow::recompute() {
  const FormTexts form = inputsPanel_->form();
  const FormReading reading = readForm(form, ownRings_.size());
  inputsPanel_->showMessages(reading);
  ringsView_->setStale(!reading.ok());
  if (!reading.ok()) return;
  advice_ = advice::advise(reading.inputs, reading.options, ringsToConsider(form, ownRings_));
  const QString recommendation = qText(advice::recommendation_text(advice_));
  ringsView_->setAdvice(&advice_, recommendation);
  announcer_->follow(recommendation);
}

void AdvisorWindow::showSelectedRing() {
  const advice::RingAdvice* ring = selectedRing();
  report_ = advice::ring_report({advice_}, ring);
  ringPanel_->showRing(ring, advice_.options, report_);
}

const advice::RingAdvice* AdvisorWindow::selectedRing() const {
  return ringsView_->selectedRing();
}

void AdvisorWindow::chooseRingsFile() {
  const QString suggested = ringsFile_.isEmpty() ? QDir::homePath() : ringsFile_;
  const QString path = askOpen_(this, suggested);
  if (!path.isEmpty()) loadRingsFile(path);
}

bool AdvisorWindow::loadRingsFile(const QString& path) {
  // Shown beside the button, and said: the focus is not there after a file dialog.
  const auto refuse = [this](const QString& message) {
    inputsPanel_->showRingsMessage(message);
    announcer_->announce(message);
    return false;
  };
  QFile file(path);
  const QString name = QFileInfo(path).fileName();
  if (!file.open(QIODevice::ReadOnly))
    return refuse(u("Не удалось открыть «%1»: %2").arg(name, file.errorString()));
  const QByteArray content = file.readAll();
  advice::RingsFile parsed = advice::parse_rings(
      std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
      name.toStdString());
  if (parsed.error) return refuse(qText(advice::rings_file_error_text(*parsed.error)));
  if (parsed.rings.empty()) return refuse(u("В «%1» нет ни одного кольца").arg(name));
  ownRings_ = std::move(parsed.rings);
  ringsFile_ = path;
  inputsPanel_->showRingsFile(name, ownRings_.size());
  inputsPanel_->showRingsMessage({});
  recompute();
  return true;
}

void AdvisorWindow::forgetRingsFile() {
  ownRings_.clear();
  ringsFile_.clear();
  inputsPanel_->showRingsFile({}, 0);
  inputsPanel_->showRingsMessage({});
  inputsPanel_->focusOwnRings();
  recompute();
}

QString AdvisorWindow::reportText() const {
  return qText(advice::report_text(report_));
}

void AdvisorWindow::copyReport() {
  QGuiApplication::clipboard()->setText(reportText());
  statusBar()->showMessage(u("Отчёт о кольце скопирован в буфер обмена"), 5000);
}

void AdvisorWindow::chooseAndSavePdf() {
  QString path = askSave_(this, suggestedPdfName(selectedRing()));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  savePdf(path);
}

bool AdvisorWindow::savePdf(const QString& path) {
  const advice::RingAdvice* ring = selectedRing();
  QString error;
  if (!writePdf(path, report_, ring != nullptr ? drawingOf(*ring, advice_.options) : Drawing{},
                error)) {
    statusBar()->showMessage(u("Не удалось сохранить PDF «%1»: %2").arg(path, error));
    return false;
  }
  statusBar()->showMessage(u("PDF сохранён: ") + path, 5000);
  return true;
}

void AdvisorWindow::restore(const WindowState& state) {
  inputsPanel_->setForm(state.form);
  inputsPanel_->setOptionsShown(state.optionsShown);
  ringsView_->setFailingShown(state.failingShown);
  if (state.geometry.isEmpty() || !restoreGeometry(state.geometry)) {
    const QSize preferred(1200, 760);
    const QSize room = screen() != nullptr ? screen()->availableSize() * 0.95 : preferred;
    resize(preferred.boundedTo(room));
  }
  if (!state.ringsFile.isEmpty()) loadRingsFile(state.ringsFile);
}

WindowState AdvisorWindow::currentState() const {
  WindowState state;
  state.form = inputsPanel_->form();
  state.ringsFile = ringsFile_;
  state.optionsShown = inputsPanel_->optionsShown();
  state.failingShown = ringsView_->failingShown();
  state.geometry = saveGeometry();
  return state;
}

void AdvisorWindow::closeEvent(QCloseEvent* event) {
  advisor_window::saveState(settingsPath_, currentState());
  event->accept();
}

}  // namespace advisor_window
