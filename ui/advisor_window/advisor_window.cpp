/*
 * The main window of a ring-choosing tool: the form on the left, the table of rings and the chosen
 * ring on the right. Every change (form fields, the user's rings and materials files, the drawer
 * of rings, the "only own" toggle) ends in recompute, which reads the form, runs advice::advise
 * and refreshes the views and the title. Selecting a ring builds report_, which the clipboard copy
 * and the PDF both use. The design is judged modified by comparing designText() with savedText_,
 * or by carriedChanges_. Every file dialog and message box goes through the function members
 * askOpen_, askSave_, askChanges_ and tell_ set in the constructor, and the window's state is
 * written to settingsPath_ on close.
 */
#include "ui/advisor_window/advisor_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "advice/formats/design_file.h"
#include "advice/formats/json_reader.h"
#include "advice/formats/materials_file.h"
#include "advice/words/text.h"
#include "advice/words/typed_text.h"
#include "ui/advisor_window/files.h"
#include "ui/advisor_window/help.h"
#include "ui/advisor_window/inputs_panel.h"
#include "ui/advisor_window/panel_widgets.h"
#include "ui/advisor_window/pdf_report.h"
#include "ui/advisor_window/qt_text.h"
#include "ui/advisor_window/ring_box.h"
#include "ui/advisor_window/ring_drawing.h"
#include "ui/advisor_window/ring_panel.h"
#include "ui/advisor_window/rings_view.h"
#include "ui/platform/announcer.h"
#include "ui/platform/mnemonic_keys.h"

namespace advisor_window {

namespace {

// Both the bare window title and the title of every message box.
constexpr const char* kTitle = "Зеловит — подбор кольца";
// A file being written may change more than once: read it again once it is quiet.
constexpr int kQuietMs = 250;
// Of the screen's free room, at most this much for the window at its first start.
constexpr double kShareOfScreen = 0.95;

// Links each widget to the next; a list of fewer than two widgets links nothing.
void chainTabOrder(const std::vector<QWidget*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// `name` with the characters no file name may hold replaced.
QString fileSafe(QString name) {
  return name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
}

// Joins with '/'; an empty name, as opening a design passes, gives the documents folder itself
// with a trailing slash.
QString inDocuments(const QString& name) {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
         name;
}

// "К32×20×9.pdf" in the user's documents; "отчёт.pdf" without a ring.
QString suggestedPdfName(const advice::RingAdvice* ring) {
  // The ring's name made file-safe, or "отчёт" when no ring is selected.
  return inDocuments(fileSafe(ring != nullptr ? qText(ring->ring.name) : u("отчёт")) +
                     QStringLiteral(".pdf"));
}

// `kind` picks the filter and the title, with PDF taken for any kind other than rings, materials
// and design; `save` picks Qt's save or open dialog, which returns an empty string when the user
// cancels.
QString askWithDialog(QWidget* parent, AdvisorWindow::FileKind kind, const QString& suggested,
                      bool save) {
  using Kind = AdvisorWindow::FileKind;
  const QString filter = kind == Kind::rings ? u("Кольца (*.tsv *.txt *.rings);;Все файлы (*)")
                         : kind == Kind::materials ? u("Материалы (*.tsv *.txt);;Все файлы (*)")
                         : kind == Kind::design ? u("Проекты Зеловита (*.zelovit);;Все файлы (*)")
                                                : u("PDF (*.pdf)");
  const QString title = kind == Kind::rings       ? u("Кольца")
                        : kind == Kind::materials ? u("Мои материалы")
                        : kind == Kind::design    ? u("Проект")
                                                  : u("Сохранить PDF");
  return save ? QFileDialog::getSaveFileName(parent, title, suggested, filter)
              : QFileDialog::getOpenFileName(parent, title, suggested, filter);
}

// A suffix for a name typed without one.
QString withSuffix(QString path, const QString& suffix) {
  // Only a name with no suffix at all gains one: "проект" becomes "проект.zelovit", but
  // "проект.v2" is kept as typed, since QFileInfo sees "v2" as its suffix.
  if (QFileInfo(path).suffix().isEmpty()) path += suffix;
  return path;
}

}  // namespace

// The same window with the drawer kept at its default path.
AdvisorWindow::AdvisorWindow(const QString& settingsPath, QWidget* parent)
    : AdvisorWindow(settingsPath, defaultDrawerPath(), parent) {}

// Steps run in order: the drawer is loaded before anything uses it, the actions exist before the
// menus and panels take them, the panels exist before restore fills them, and advice is computed
// before the remembered ring is chosen by name.
AdvisorWindow::AdvisorWindow(const QString& settingsPath, const QString& drawerPath,
                             QWidget* parent)
    : QMainWindow(parent),
      settingsPath_(settingsPath),
      askOpen_([](QWidget* p, FileKind kind, const QString& suggested) {
        // The open and save questions differ only in which dialog they show.
        return askWithDialog(p, kind, suggested, false);
      }),
      askSave_([](QWidget* p, FileKind kind, const QString& suggested) {
        return askWithDialog(p, kind, suggested, true);
      }),
      askChanges_([](QWidget* p, const QString& design) {
        // Any way out of the box other than Save or Discard, closing it included, counts as
        // cancel.
        QMessageBox box(QMessageBox::Question, u(kTitle),
                        u("Сохранить изменения в проекте «%1»?").arg(design),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, p);
        // Qt's own word for it would be «Отклонить», which reads as "reject".
        box.button(QMessageBox::Discard)->setText(u("Не сохранять"));
        // Enter saves.
        box.setDefaultButton(QMessageBox::Save);
        const int button = box.exec();
        return button == QMessageBox::Save      ? Answer::save
               : button == QMessageBox::Discard ? Answer::discard
                                                : Answer::cancel;
      }),
      tell_([](QWidget* p, const QString& text) { QMessageBox::warning(p, u(kTitle), text); }) {
  setObjectName(QStringLiteral("advisorWindow"));
  setWindowTitle(u(kTitle));
  // Parented to the window, so it lives as long as the window; load returns the problem as text,
  // empty when there is none.
  drawer_ = new RingBoxModel(drawerPath, this);
  const QString drawerProblem = drawer_->load();
  reloadTimer_ = new QTimer(this);
  // Single-shot: each start() while it runs restarts the count, so a burst of change notices less
  // than 250 ms apart leads to one read after the last.
  reloadTimer_->setSingleShot(true);
  reloadTimer_->setInterval(kQuietMs);
  materialsTimer_ = new QTimer(this);
  materialsTimer_->setSingleShot(true);
  materialsTimer_->setInterval(kQuietMs);
  createActions();
  createMenus();
  createPanels();
  statusBar()->setObjectName(QStringLiteral("statusBar"));
  announcer_ = new platform::Announcer(this);
  // Every status bar message is also passed to the announcer.
  connect(statusBar(), &QStatusBar::messageChanged, announcer_, &platform::Announcer::announce);
  new platform::PhysicalMnemonics(this);
  const WindowState state = loadState(settingsPath_);
  // Restored before the panels' signals are connected; the explicit recompute below covers the
  // restored form and files.
  restore(state);
  connect(inputsPanel_, &InputsPanel::changed, this, &AdvisorWindow::recompute);
  connect(inputsPanel_, &InputsPanel::forgetRingsRequested, this, &AdvisorWindow::forgetRingsFile);
  connect(ringsView_, &RingsView::selectedRingChanged, this, &AdvisorWindow::showSelectedRing);
  connect(ringsView_, &RingsView::onlyOwnToggled, this, [this](bool only) {
    // Kept in extras_, so the toggle is saved with the design and narrows the rings recompute
    // considers.
    extras_.onlyOwn = only;
    recompute();
  });
  connect(drawer_, &RingBoxModel::changed, this, &AdvisorWindow::recompute);
  connect(reloadTimer_, &QTimer::timeout, this, &AdvisorWindow::ringsFileChanged);
  connect(materialsTimer_, &QTimer::timeout, this, &AdvisorWindow::materialsFileChanged);
  setTabOrder();
  recompute();
  // Chosen by name only now, once the advice holds the rings.
  ringsView_->chooseRing(qText(extras_.ring));
  // The restored state becomes the baseline, while carriedChanges_ keeps last session's modified
  // flag so the title still shows "*" and closing still asks.
  savedText_ = designText();
  carriedChanges_ = state.modified;
  updateTitle();
  if (!drawerProblem.isEmpty()) statusBar()->showMessage(drawerProblem);
}

AdvisorWindow::~AdvisorWindow() = default;

void AdvisorWindow::createActions() {
  // Each action gets an object name and a shortcut; an empty key sequence, as `{}` gives, means no
  // shortcut.
  auto make = [this](const char* name, const char* text, QKeySequence keys) {
    auto* action = new QAction(u(text), this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    return action;
  };
  actionNew_ = make("actionNew", "&Новый", QKeySequence::New);
  actionOpen_ = make("actionOpen", "&Открыть…", QKeySequence::Open);
  actionSave_ = make("actionSave", "&Сохранить", QKeySequence::Save);
  actionSaveAs_ = make("actionSaveAs", "Сохранить &как…", QKeySequence::SaveAs);
  actionOwnRings_ = make("actionOwnRings", "&Мои кольца…", {});
  actionDrawer_ = make("actionDrawer", "&Ящик колец…", {});
  actionOwnMaterials_ = make("actionOwnMaterials", "Мои м&атериалы…", {});
  actionSavePdf_ = make("actionSavePdf", "Сохранить &PDF…", QKeySequence(Qt::CTRL | Qt::Key_P));
  actionCopyReport_ =
      make("actionCopyReport", "Копи&ровать отчёт", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  actionQuit_ = make("actionQuit", "&Выход", QKeySequence::Quit);
  actionGuide_ = make("actionGuide", "&Руководство", QKeySequence::HelpContents);
  actionAbout_ = make("actionAbout", "&О программе", {});
  connect(actionNew_, &QAction::triggered, this, &AdvisorWindow::newDesign);
  connect(actionOpen_, &QAction::triggered, this, &AdvisorWindow::chooseAndOpenDesign);
  connect(actionSave_, &QAction::triggered, this, &AdvisorWindow::save);
  connect(actionSaveAs_, &QAction::triggered, this, &AdvisorWindow::chooseAndSaveDesign);
  connect(actionOwnRings_, &QAction::triggered, this, &AdvisorWindow::chooseRingsFile);
  connect(actionDrawer_, &QAction::triggered, this, &AdvisorWindow::showDrawer);
  connect(actionOwnMaterials_, &QAction::triggered, this, &AdvisorWindow::chooseMaterialsFile);
  connect(actionSavePdf_, &QAction::triggered, this, &AdvisorWindow::chooseAndSavePdf);
  connect(actionCopyReport_, &QAction::triggered, this, &AdvisorWindow::copyReport);
  // Quit goes through close(), so closeEvent asks about changes and stores the state.
  connect(actionQuit_, &QAction::triggered, this, &QWidget::close);
  connect(actionGuide_, &QAction::triggered, this, &AdvisorWindow::showGuide);
  connect(actionAbout_, &QAction::triggered, this, &AdvisorWindow::showAbout);
}

void AdvisorWindow::createMenus() {
  QMenu* file = menuBar()->addMenu(u("&Файл"));
  file->addAction(actionNew_);
  file->addAction(actionOpen_);
  // Left empty here; fillRecentMenu fills it.
  recentMenu_ = file->addMenu(u("Не&давние"));
  recentMenu_->setObjectName(QStringLiteral("recentMenu"));
  file->addAction(actionSave_);
  file->addAction(actionSaveAs_);
  file->addSeparator();
  file->addAction(actionOwnRings_);
  file->addAction(actionDrawer_);
  file->addAction(actionOwnMaterials_);
  file->addSeparator();
  file->addAction(actionQuit_);
  QMenu* report = menuBar()->addMenu(u("&Отчёт"));
  report->addAction(actionCopyReport_);
  report->addAction(actionSavePdf_);
  QMenu* help = menuBar()->addMenu(u("Спр&авка"));
  help->addAction(actionGuide_);
  help->addAction(actionAbout_);
}

// The inputs on the left; on the right the rings above the selected ring.
void AdvisorWindow::createPanels() {
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("splitter"));
  // No pane can be dragged down to nothing.
  splitter_->setChildrenCollapsible(false);
  // The panels get the very actions the menus hold, so enabling copy and PDF in recompute holds
  // for them too.
  inputsPanel_ = new InputsPanel(actionOwnRings_, actionDrawer_, actionOwnMaterials_);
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
  // Only the right pane takes extra width on resize; the inputs keep theirs, as index 0 keeps the
  // default stretch of 0.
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
  // The panel is told which widget follows its own last one.
  inputsPanel_->setNextInTabOrder(rings.front());
}

// Drawer rings, then those of the user's file, then those held in the design's extras; nothing
// here drops duplicates, that is left to dropHeldRings where those lists change.
std::vector<advice::Ring> AdvisorWindow::ownRings() const {
  std::vector<advice::Ring> rings = drawer_->rings();
  rings.insert(rings.end(), fileRings_.begin(), fileRings_.end());
  rings.insert(rings.end(), extras_.rings.begin(), extras_.rings.end());
  return rings;
}

// When the form does not read, advice_ keeps the previous result; the table is only marked stale,
// and copy and PDF are disabled.
void AdvisorWindow::recompute() {
  const FormTexts form = inputsPanel_->form();
  const std::vector<advice::Ring> own = ownRings();
  const FormReading reading = readForm(form, own.size(), materials_);
  inputsPanel_->showMessages(reading);
  const bool fieldsWrong = std::any_of(reading.messages.begin(), reading.messages.end(),
                                       [](const std::string& m) { return !m.empty(); });
  using Stale = RingsView::Stale;
  // Any non-empty field message means the fields are wrong; a failed reading with all messages
  // empty is blamed on the rings.
  ringsView_->setStale(reading.ok() ? Stale::no : fieldsWrong ? Stale::fields : Stale::rings);
  // A report of earlier inputs would pass for the inputs on screen.
  actionCopyReport_->setEnabled(reading.ok());
  actionSavePdf_->setEnabled(reading.ok());
  ringsView_->setOnlyOwn(extras_.onlyOwn, !own.empty());
  // The hint is shown only for a design never saved or opened whose form equals the worked
  // example.
  inputsPanel_->showExample(designFile_.isEmpty() && isWorkedExample(form));
  if (reading.ok()) {
    advice_ = advice::advise(reading.inputs, reading.options,
                             ringsToConsider(form, own, extras_.onlyOwn));
    const std::string powers = advice::load_power_text(advice_);
    const QString recommendation = qText(advice::recommendation_text(advice_));
    // The line under the table: the skin-depth text capitalised, then "; " and the load powers
    // when there are any.
    ringsView_->setAdvice(&advice_, recommendation,
                          qText(advice::capitalized(advice::skin_depth_text(advice_))) +
                              (powers.empty() ? QString() : u("; ") + qText(powers)));
    announcer_->follow(recommendation);
  }
  updateTitle();
}

// report_ is built now, for the ring selected now (possibly none), and copy and PDF reuse it. The
// title is updated because the selected ring's name is part of designText, so choosing another
// ring can make the design modified.
void AdvisorWindow::showSelectedRing() {
  const advice::RingAdvice* ring = selectedRing();
  report_ = advice::ring_report({advice_}, ring);
  ringPanel_->showRing(ring, advice_.options, report_);
  updateTitle();
}

const advice::RingAdvice* AdvisorWindow::selectedRing() const {
  return ringsView_->selectedRing();
}

void AdvisorWindow::chooseRingsFile() {
  // The last rings file, or the home folder the first time.
  const QString suggested = ringsFile_.isEmpty() ? QDir::homePath() : ringsFile_;
  const QString path = askOpen_(this, FileKind::rings, suggested);
  if (!path.isEmpty()) loadRingsFile(path);
}

// On any failure the rings read earlier stay in use and false is returned; a file that reads but
// holds no ring is refused as well.
bool AdvisorWindow::loadRingsFile(const QString& path) {
  // Shown beside the button, and said: the focus is not there after a file dialog.
  const auto refuse = [this](const QString& message) {
    inputsPanel_->showRingsMessage(message);
    announcer_->announce(message);
    return false;
  };
  const QString name = QFileInfo(path).fileName();
  advice::RingsFile parsed;
  QString error;
  if (!readRingsFile(path, parsed, error)) return refuse(error);
  if (parsed.rings.empty()) return refuse(u("В «%1» нет ни одного кольца").arg(name));
  fileRings_ = std::move(parsed.rings);
  fileTests_ = std::move(parsed.tests);
  // Called before ringsFile_ is replaced, so the previous path can still be unwatched.
  watch(path, ringsFile_, materialsFile_);
  ringsFile_ = path;
  // Drops from the design's extras what the new file holds.
  dropHeldRings(extras_, fileRings_);
  inputsPanel_->showRingsFile(name, fileRings_.size());
  inputsPanel_->showRingsMessage({});
  recompute();
  return true;
}

// A file of the user's changed on disk: read again. An editor that saves by
// writing a new file and renaming it takes the watched one away, so the path
// is watched again once it is back. `what`: what the file gives, «кольца».
void AdvisorWindow::readAgain(const QString& file, bool (AdvisorWindow::*load)(const QString&),
                              void (InputsPanel::*say)(const QString&), const char* what) {
  // Empty when the file was forgotten after the timer was started: nothing to read.
  if (file.isEmpty()) return;
  const QString path = file;  // `load` sets `file` anew
  const QString name = QFileInfo(path).fileName();
  if (!QFileInfo::exists(path)) {
    (inputsPanel_->*say)(
        u("Файла «%1» больше нет; его %2 пока считаются, как были прочитаны.").arg(name, u(what)));
    return;
  }
  // Only success is reported here; a failed load already shows its reason beside the button.
  if ((this->*load)(path))
    statusBar()->showMessage(u("Файл «%1» изменился и прочитан снова").arg(name), 5000);
  // Re-added even when the load failed, so a later save that repairs the file is still noticed.
  if (!watcher_->files().contains(path)) watcher_->addPath(path);
}

void AdvisorWindow::ringsFileChanged() {
  readAgain(ringsFile_, &AdvisorWindow::loadRingsFile, &InputsPanel::showRingsMessage, "кольца");
}

void AdvisorWindow::materialsFileChanged() {
  readAgain(materialsFile_, &AdvisorWindow::loadMaterialsFile, &InputsPanel::showMaterialsMessage,
            "материалы");
}

// Watches `path` in place of `before`, unless the `other` of the user's files is that one.
void AdvisorWindow::watch(const QString& path, const QString& before, const QString& other) {
  // The watcher is created only by the first watch(); one path serving as both files starts both
  // timers.
  if (watcher_ == nullptr) {  // made when first needed: most runs watch no file
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this](const QString& changed) {
      if (changed == ringsFile_) reloadTimer_->start();
      if (changed == materialsFile_) materialsTimer_->start();
    });
  }
  // The old path stays watched when it is the new one or still serves as the other file: with
  // rings and materials in one file, choosing another rings file keeps watching it for the
  // materials.
  if (!before.isEmpty() && before != path && before != other) watcher_->removePath(before);
  if (!watcher_->files().contains(path)) watcher_->addPath(path);
}

void AdvisorWindow::chooseMaterialsFile() {
  const QString suggested = materialsFile_.isEmpty() ? QDir::homePath() : materialsFile_;
  const QString path = askOpen_(this, FileKind::materials, suggested);
  if (!path.isEmpty()) loadMaterialsFile(path);
}

// The reason is set either by a failed read, prefixed with the file name, or by the parser's
// error; in both cases the earlier materials stay in use.
bool AdvisorWindow::loadMaterialsFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  QByteArray content;
  QString reason;
  advice::MaterialsFile parsed;
  if (readWhole(path, content, reason)) {
    parsed = advice::parse_materials(textOf(content), name.toStdString());
    if (parsed.error) reason = qText(parsed.error->message());
  } else {
    reason = u("Не удалось открыть «%1»: %2").arg(name, reason);
  }
  if (!reason.isEmpty()) {
    // Beside the button, and said: the focus is not there after a file dialog.
    inputsPanel_->showMaterialsMessage(reason);
    announcer_->announce(reason);
    return false;
  }
  // Before materialsFile_ changes, so the old path can be unwatched.
  watch(path, materialsFile_, ringsFile_);
  materialsFile_ = path;
  materials_ = std::move(parsed.materials);
  inputsPanel_->setOwnMaterials(materials_, name);
  inputsPanel_->showMaterialsMessage({});
  recompute();
  return true;
}

// A non-empty ringsFile_ was set only after watch() made the watcher, and the path stays watched
// when the materials come from it too.
void AdvisorWindow::forgetRingsFile() {
  if (!ringsFile_.isEmpty() && ringsFile_ != materialsFile_)
    watcher_->removePath(ringsFile_);  // watched since it was read
  fileRings_.clear();
  fileTests_.clear();
  ringsFile_.clear();
  inputsPanel_->showRingsFile({}, 0);
  inputsPanel_->showRingsMessage({});
  inputsPanel_->focusOwnRings();
  recompute();
}

void AdvisorWindow::showDrawer() {
  // Made once and kept; later calls only bring it forward.
  if (drawerDialog_ == nullptr) {
    const auto ask = [this](FileQuestion& question) {
      // Fixes the kind to rings for the dialog's two-argument questions; the window's member is
      // captured by reference, not copied.
      return [this, &question](QWidget* p, const QString& suggested) {
        return question(p, FileKind::rings, suggested);
      };
    };
    drawerDialog_ = new RingBoxDialog(drawer_, ask(askOpen_), ask(askSave_), this);
  }
  drawerDialog_->show();
  drawerDialog_->raise();
  drawerDialog_->activateWindow();
}

// The report of the ring selected last, not built afresh.
QString AdvisorWindow::reportText() const {
  return qText(advice::report_text(report_));
}

void AdvisorWindow::copyReport() {
  QGuiApplication::clipboard()->setText(reportText());
  statusBar()->showMessage(u("Отчёт о кольце скопирован в буфер обмена"), 5000);
}

void AdvisorWindow::chooseAndSavePdf() {
  const QString path = askSave_(this, FileKind::pdf, suggestedPdfName(selectedRing()));
  if (!path.isEmpty()) savePdf(withSuffix(path, QStringLiteral(".pdf")));
}

bool AdvisorWindow::savePdf(const QString& path) {
  const advice::RingAdvice* ring = selectedRing();
  QString error;
  // Today's date, the design's name or "Без имени", and the application's name and version.
  const PdfFooter footer{QDate::currentDate(), designName(),
                         QCoreApplication::applicationName() + QLatin1Char(' ') +
                             QCoreApplication::applicationVersion()};
  // With no ring selected the PDF gets an empty drawing.
  if (!writePdf(path, report_, ring != nullptr ? drawingOf(*ring, advice_.options) : Drawing{},
                footer, error)) {
    statusBar()->showMessage(u("Не удалось сохранить PDF «%1»: %2").arg(path, error));
    return false;
  }
  statusBar()->showMessage(u("PDF сохранён: ") + path, 5000);
  return true;
}

advice::SavedDesign AdvisorWindow::currentDesign() const {
  // The selected ring replaces the ring remembered in extras_, and the drawer's and the file's
  // rings and test windings are saved with the design.
  DesignExtras extras = extras_;
  const advice::RingAdvice* ring = selectedRing();
  extras.ring = ring != nullptr ? ring->ring.name : std::string();
  std::vector<advice::Ring> held = drawer_->rings();
  std::vector<advice::TestWinding> tests = drawer_->tests();
  held.insert(held.end(), fileRings_.begin(), fileRings_.end());
  tests.insert(tests.end(), fileTests_.begin(), fileTests_.end());
  return designOf(inputsPanel_->form(), extras, held, tests);
}

std::string AdvisorWindow::designText() const {
  return advice::design_text(currentDesign());
}

bool AdvisorWindow::isModified() const {
  // Compares the whole design text; e.g. a field typed over and then typed back to its saved value
  // counts as unmodified again.
  return carriedChanges_ || designText() != savedText_;
}

// "проект.zelovit* — Зеловит — подбор кольца"; the bare title for an
// untouched design never saved.
void AdvisorWindow::updateTitle() {
  // A saved design shows its file name, a changed unsaved one "Без имени", an untouched unsaved
  // one nothing.
  const bool modified = isModified();
  const QString name = !designFile_.isEmpty() ? QFileInfo(designFile_).fileName()
                       : modified             ? u("Без имени")
                                              : QString();
  const QString title =
      name.isEmpty() ? u(kTitle) : name + (modified ? u("*") : QString()) + u(" — ") + u(kTitle);
  // Set only on change; recompute calls this after every edit.
  if (windowTitle() != title) setWindowTitle(title);
}

QString AdvisorWindow::designName() const {
  return designFile_.isEmpty() ? u("Без имени") : QFileInfo(designFile_).fileName();
}

// True means the caller may go on; Cancel, or a save that is cancelled or fails, stops it.
bool AdvisorWindow::settleChanges() {
  if (!isModified()) return true;
  switch (askChanges_(this, designName())) {
    case Answer::save:
      return save();
    case Answer::discard:
      return true;
    case Answer::cancel:
      break;
  }
  return false;
}

void AdvisorWindow::markSaved(const QString& path) {
  // An empty path leaves the design unnamed and out of the recent list; the recompute after it
  // refreshes the title and the example hint, which depend on designFile_.
  designFile_ = path;
  savedText_ = designText();
  carriedChanges_ = false;
  if (!path.isEmpty()) rememberRecent(path);
  recompute();
}

void AdvisorWindow::newDesign() {
  // Extras, form and selection are reset before markSaved, so the example itself becomes the
  // unmodified baseline.
  if (!settleChanges()) return;
  extras_ = {};
  inputsPanel_->setForm(defaultForm());
  ringsView_->chooseRing({});
  markSaved({});
  statusBar()->showMessage(u("Новый проект: пример, который можно менять"), 5000);
}

void AdvisorWindow::chooseAndOpenDesign() {
  if (!settleChanges()) return;
  const QString suggested = designFile_.isEmpty() ? inDocuments({}) : designFile_;
  const QString path = askOpen_(this, FileKind::design, suggested);
  if (!path.isEmpty()) openDesign(path);
}

void AdvisorWindow::openRecent(const QString& path) {
  if (!settleChanges()) return;
  // A vanished file leaves the menu, yet is still opened, so its failure is reported by
  // openDesign.
  if (!QFileInfo::exists(path)) {
    recent_.removeAll(path);
    fillRecentMenu();
  }
  openDesign(path);
}

// Read, parse, take the design, then mark it saved; any step that fails tells the user and leaves
// the window as it was, returning false.
bool AdvisorWindow::openDesign(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  QByteArray content;
  QString reason;
  if (!readWhole(path, content, reason)) {
    tell_(this, u("Не удалось открыть проект «%1»: %2").arg(name, reason));
    return false;
  }
  advice::DesignFile read = advice::read_design(textOf(content), name.toStdString());
  if (read.error) {
    tell_(this, qText(read.error->message()));
    return false;
  }
  if (!takeDesign(read.design, u("Файл «%1»: ").arg(name))) return false;
  markSaved(path);
  // Options the window keeps but does not know are listed with the keys the reader skipped, as
  // "options.<key>".
  for (const advice::DesignOption& option : extras_.other)
    read.unknown.push_back("options." + advice::key_text(option.name));
  const std::string skipped = advice::skipped_text(read, name.toStdString());
  statusBar()->showMessage(skipped.empty() ? u("Проект открыт: ") + name : qText(skipped));
  return true;
}

bool AdvisorWindow::takeDesign(const advice::SavedDesign& design, const QString& where) {
  // `where` prefixes the error, e.g. "Файл «a.zelovit»: ".
  DesignReading reading = readDesign(design);
  if (!reading.error.empty()) {
    tell_(this, where + qText(reading.error));
    return false;
  }
  extras_ = std::move(reading.extras);
  // Rings of the design that the drawer or the rings file already hold are dropped from the
  // extras.
  std::vector<advice::Ring> held = drawer_->rings();
  held.insert(held.end(), fileRings_.begin(), fileRings_.end());
  dropHeldRings(extras_, held);
  inputsPanel_->setForm(reading.form);
  recompute();
  // After recompute, so the named ring is in the table.
  ringsView_->chooseRing(qText(extras_.ring));
  return true;
}

// Takes a design from outside any file: `origin` names where it came from.
bool AdvisorWindow::showDesign(const advice::SavedDesign& design, const QString& origin) {
  if (!takeDesign(design, origin + u(": "))) return false;
  // Clears designFile_; its recompute runs before carriedChanges_ is set, hence the extra
  // updateTitle, which then shows "Без имени*".
  markSaved({});
  // Nothing of it is saved yet: closing the window asks.
  carriedChanges_ = true;
  updateTitle();
  QStringList unknown;
  // Options the window does not know are named as command-line options, "--name".
  for (const advice::DesignOption& option : extras_.other) unknown << u("--") + qText(option.name);
  statusBar()->showMessage(unknown.isEmpty() ? origin
                                             : origin + u(": окно не знает ") +
                                                   unknown.join(QStringLiteral(", ")));
  return true;
}

bool AdvisorWindow::save() {
  // A design with no file goes through Save As.
  return designFile_.isEmpty() ? chooseAndSaveDesign() : saveDesign(designFile_);
}

bool AdvisorWindow::chooseAndSaveDesign() {
  // The current file, or the selected ring's name, or "проект", with the design suffix, in the
  // documents folder.
  const QString suggested =
      !designFile_.isEmpty()
          ? designFile_
          : inDocuments(fileSafe(selectedRing() != nullptr ? qText(selectedRing()->ring.name)
                                                           : u("проект")) +
                        qText(advice::kDesignSuffix));
  const QString path = askSave_(this, FileKind::design, suggested);
  // A cancelled dialog returns false without writing; a name typed without a suffix gets the
  // design suffix.
  return !path.isEmpty() && saveDesign(withSuffix(path, qText(advice::kDesignSuffix)));
}

bool AdvisorWindow::saveDesign(const QString& path) {
  QString reason;
  // A failure is shown both in the status bar and in a message box.
  if (!writeWhole(path, designText(), reason)) {
    const QString text = u("Не удалось сохранить проект «%1»: %2").arg(path, reason);
    statusBar()->showMessage(text);
    tell_(this, text);
    return false;
  }
  markSaved(path);
  statusBar()->showMessage(u("Проект сохранён: ") + path, 5000);
  return true;
}

// The path moves to the front without duplicates, and the list is cut to kRecentDesigns.
void AdvisorWindow::rememberRecent(const QString& path) {
  recent_.removeAll(path);
  recent_.prepend(path);
  while (recent_.size() > kRecentDesigns) recent_.removeLast();
  fillRecentMenu();
}

void AdvisorWindow::fillRecentMenu() {
  // Rebuilt from scratch each time the list changes.
  recentMenu_->clear();
  for (qsizetype i = 0; i < recent_.size(); ++i) {
    const QString path = recent_[i];
    QAction* action =
        recentMenu_->addAction(u("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setObjectName(QStringLiteral("recent%1").arg(i + 1));
    action->setStatusTip(path);
    action->setToolTip(path);
    // The path is captured by value, so each item keeps its own path however the list changes
    // later.
    connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
  }
  recentMenu_->setEnabled(!recent_.isEmpty());
}

void AdvisorWindow::showGuide() {
  createGuideDialog(this)->show();
}

void AdvisorWindow::showAbout() {
  createAboutDialog(this)->show();
}

// Each file load recomputes by itself; a file that fails to load leaves its path empty, so the
// next saved state no longer names it.
void AdvisorWindow::restore(const WindowState& state) {
  inputsPanel_->setForm(state.form);
  extras_ = state.extras;
  designFile_ = state.designFile;
  recent_ = state.recentDesigns;
  fillRecentMenu();
  inputsPanel_->setOptionsShown(state.optionsShown);
  ringsView_->setFailingShown(state.failingShown);
  fitScreen(state.geometry);
  if (!state.materialsFile.isEmpty()) loadMaterialsFile(state.materialsFile);
  if (!state.ringsFile.isEmpty()) loadRingsFile(state.ringsFile);
  // Only the drawer here: loading the rings file already dropped its own rings from the extras.
  dropHeldRings(extras_, drawer_->rings());
}

// The window as it was, or at its first start a good share of the screen;
// either way no larger than the screen's free room and no smaller than it
// can be laid out in, and on the screen.
void AdvisorWindow::fitScreen(const QByteArray& saved) {
  // Without any screen a 1280×800 room is assumed. On a free room of 1024×600 the share is
  // 973×570, too small for 1200×760, so the window takes 973×570, grown to at least its minimum
  // size hint, centred in the room.
  const QScreen* on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const QRect room = on != nullptr ? on->availableGeometry() : QRect(0, 0, 1280, 800);
  const QSize preferred(1200, 760);
  const QSize share = room.size() * kShareOfScreen;
  if (saved.isEmpty() || !restoreGeometry(saved)) {
    // The window's least size is laid out only on a screen too small for the size it prefers.
    const bool roomy = share.width() >= preferred.width() && share.height() >= preferred.height();
    resize(roomy ? preferred : preferred.boundedTo(share).expandedTo(minimumSizeHint()));
    move(room.center() - rect().center());
  }
  // A saved geometry from a larger screen is shrunk to the room.
  if (width() > room.width() || height() > room.height())
    resize(size().boundedTo(room.size()).expandedTo(minimumSizeHint()));
  // Kept inside the room: with the room's left at 0, its right at 1919 and a width of 1200, x is
  // held between 0 and 720; a window wider than the room keeps to its left edge.
  const QPoint within(
      std::clamp(x(), room.left(), std::max(room.left(), room.right() + 1 - width())),
      std::clamp(y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
  if (within != pos()) move(within);
}

// The selected ring replaces the one in extras_, and the modified flag is kept so the next start
// still marks the design as changed.
WindowState AdvisorWindow::currentState() const {
  WindowState state;
  state.form = inputsPanel_->form();
  state.extras = extras_;
  const advice::RingAdvice* ring = selectedRing();
  state.extras.ring = ring != nullptr ? ring->ring.name : std::string();
  state.designFile = designFile_;
  state.modified = isModified();
  state.recentDesigns = recent_;
  state.ringsFile = ringsFile_;
  state.materialsFile = materialsFile_;
  state.optionsShown = inputsPanel_->optionsShown();
  state.failingShown = ringsView_->failingShown();
  state.geometry = saveGeometry();
  return state;
}

void AdvisorWindow::closeEvent(QCloseEvent* event) {
  // Cancel keeps the window open and stores nothing.
  if (!settleChanges()) {
    event->ignore();
    return;
  }
  // Stored also after "Не сохранять": the form on screen, still differing from the saved design,
  // is kept with modified set, so the next start shows it marked as changed.
  advisor_window::saveState(settingsPath_, currentState());
  event->accept();
}

}  // namespace advisor_window
