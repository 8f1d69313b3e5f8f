#include "ui/advisor_window/advisor_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "advice/input_text.h"
#include "ui/advisor_window/advice_text.h"
#include "ui/advisor_window/line_label.h"
#include "ui/advisor_window/pdf_report.h"
#include "ui/advisor_window/ring_drawing.h"
#include "ui/advisor_window/tables.h"

namespace advisor {

namespace {

// Captions, units and hints of the fields, in the order of Field. A caption's
// "&" marks its mnemonic; the current of a load shares its voltage's row.
struct FieldText {
  const char* caption;
  const char* unit;
  const char* hint;
};
constexpr std::array<FieldText, kFieldCount> kFieldTexts = {{
    {"&Индукция Bмакс", "Тл",
     "Наибольшая индукция в сердечнике; для силовых ферритов на десятках килогерц обычно "
     "0,1–0,2 Тл."},
    {"&Напряжение питания", "В", "Постоянное напряжение, которым питается полумост."},
    {"&Частота", "кГц", "Частота преобразования полумоста."},
    {"Нагрузка &1", "В", "Напряжение первой нагрузки."},
    {"Ток нагрузки 1", "А", "Ток первой нагрузки."},
    {"Нагрузка &2", "В", "Напряжение второй нагрузки; оставьте оба поля пустыми, если её нет."},
    {"Ток нагрузки 2", "А", "Ток второй нагрузки."},
    {"Нагрузка &3", "В", "Напряжение третьей нагрузки; оставьте оба поля пустыми, если её нет."},
    {"Ток нагрузки 3", "А", "Ток третьей нагрузки."},
    {"&Ku, доля отверстия", "",
     "Какую долю площади отверстия кольца может занять медь всех обмоток, от 0,05 до 0,7."},
    {"&Температура обмоток", "°C",
     "При какой температуре обмоток считать скин-слой и сопротивление провода."},
    {"Покр&ытие кольца", "мм",
     "Толщина изоляционного покрытия кольца на каждую сторону: на столько уменьшается отверстие."},
    {"Температура &среды", "°C",
     "Температура воздуха вокруг кольца, например внутри корпуса: к ней прибавляется нагрев."},
    {"&Допустимый нагрев", "K",
     "На сколько кольцо может нагреться выше окружающей среды; кольцо, которое греется сильнее, "
     "не рекомендуется."},
}};

constexpr std::array<const char*, 3> kSeriesNames = {"seriesK", "seriesR", "seriesTX"};
constexpr std::array<const char*, 3> kSeriesCaptions = {"К (отечественные)", "R (TDK/EPCOS)",
                                                        "TX (Ferroxcube)"};

constexpr const char* kTitle = "Зеловит — подбор кольца";
const QColor kErrorColor(0xc0, 0x1c, 0x28);
const char* const kRedFrame = "QLineEdit { border: 2px solid #c01c28; border-radius: 3px; }";

QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

QString lines(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << qText(text);
  return list.join(QLatin1Char('\n'));
}

// A caption without its mnemonic mark.
QString plainCaption(const char* caption) {
  return u(caption).remove(QLatin1Char('&'));
}

void describe(QWidget* widget, const QString& name, const QString& description) {
  widget->setAccessibleName(name);
  widget->setAccessibleDescription(description);
}

QLabel* messageLabel(const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  label->setWordWrap(true);
  QPalette red = label->palette();
  red.setColor(QPalette::WindowText, kErrorColor);
  label->setPalette(red);
  label->hide();
  return label;
}

// A line in bold above a table.
QLabel* headline(const QString& objectName, QWidget* parent) {
  auto* label = new LineLabel(parent);
  label->setObjectName(objectName);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// About as wide as a field and its unit: the list that opens shows the whole
// names, so they need not widen the panel.
void fitComboToFields(QComboBox* combo) {
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(12);
}

// A header whose titles never change, measured once per font and style.
// QHeaderView measures every title again whenever its model resets or a
// column hides, and measuring means shaping the text: the tables reset on
// every keystroke.
class TitlesHeader : public QHeaderView {
 public:
  // Clickable and highlighting like the header QTableView makes itself.
  explicit TitlesHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(true);
  }

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override {
    const auto i = static_cast<std::size_t>(logicalIndex);
    if (sortIndicatorShown_ != isSortIndicatorShown()) {
      sizes_.clear();
      sortIndicatorShown_ = isSortIndicatorShown();
    }
    if (i >= sizes_.size()) sizes_.resize(i + 1);
    if (!sizes_[i].isValid()) sizes_[i] = QHeaderView::sectionSizeFromContents(logicalIndex);
    return sizes_[i];
  }

  // A new font reaches the viewport before the header itself, and the
  // header measures again on the viewport's news.
  bool viewportEvent(QEvent* event) override {
    forgetOn(event);
    return QHeaderView::viewportEvent(event);
  }
  bool event(QEvent* event) override {
    forgetOn(event);
    return QHeaderView::event(event);
  }

 private:
  void forgetOn(const QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::Polish)
      sizes_.clear();
  }

  mutable std::vector<QSize> sizes_;
  mutable bool sortIndicatorShown_ = false;
};

void setUpTable(QTableView* view) {
  view->setHorizontalHeader(new TitlesHeader(view));
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setTabKeyNavigation(false);
  view->setAlternatingRowColors(true);
  view->setWordWrap(false);
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() * 3 / 2);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->horizontalHeader()->setStretchLastSection(true);
  view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

// Each column as wide as its title or its widest text, in bold (the
// recommended row is). Numbers are measured by their longest text only, and
// names one by one: Qt's own fitting to contents lays out every cell, too
// slow for a keystroke.
void fitColumns(QTableView* view) {
  const QAbstractItemModel* model = view->model();
  QHeaderView* header = view->horizontalHeader();
  QFont bold = view->font();
  bold.setBold(true);
  const QFontMetrics cells(bold);
  const QFontMetrics titles = header->fontMetrics();
  const int padding = 2 * cells.averageCharWidth() + 2 * view->frameWidth();
  const int indicator = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize);
  for (int c = 0; c + 1 < model->columnCount(); ++c) {
    const bool names = c == 0;
    QString longest;
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
      const QString text = model->index(row, c).data().toString();
      if (names) widest = std::max(widest, cells.horizontalAdvance(text));
      if (text.size() > longest.size()) longest = text;
    }
    widest = std::max(widest, cells.horizontalAdvance(longest));
    const int title = titles.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString());
    header->resizeSection(c, std::max(widest, title + indicator) + padding);
  }
}

// "К32×20×9.pdf" in the user's documents.
QString suggestedPdfName(const advice::RingAdvice& ring) {
  QString name = qText(ring.ring.name);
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
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("splitter"));
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(createInputsPanel());
  auto* right = new QSplitter(Qt::Vertical, splitter_);
  right->setChildrenCollapsible(false);
  right->addWidget(createRingsPanel());
  right->addWidget(createRingPanel());
  right->setStretchFactor(0, 1);
  right->setStretchFactor(1, 1);
  splitter_->addWidget(right);
  splitter_->setStretchFactor(1, 1);
  setCentralWidget(splitter_);
  statusBar()->setObjectName(QStringLiteral("statusBar"));
  restore(loadState(settingsPath_));
  connectInputs();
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

void AdvisorWindow::createField(Field field, QWidget* parent) {
  const FieldText& text = kFieldTexts[index(field)];
  NumberField& f = fields_[index(field)];
  f.caption = new LineLabel(u(text.caption), parent);
  f.edit = new QLineEdit(parent);
  f.edit->setObjectName(QLatin1String(kFieldNames[index(field)]));
  f.edit->setMaximumWidth(f.edit->fontMetrics().averageCharWidth() * 12);
  f.edit->setToolTip(u(text.hint));
  f.unit = new LineLabel(u(text.unit), parent);
  f.message = messageLabel(f.edit->objectName() + QStringLiteral("Message"), parent);
  f.caption->setBuddy(f.edit);
  const QString unit = *text.unit ? QStringLiteral(", ") + u(text.unit) : QString();
  describe(f.edit, plainCaption(text.caption) + unit, u(text.hint));
}

QWidget* AdvisorWindow::createInputsPanel() {
  auto* panel = new QWidget;
  auto* column = new QVBoxLayout(panel);

  auto* design = new QGroupBox(u("Трансформатор"), panel);
  auto* designGrid = new QGridLayout(design);
  for (const Field field : {Field::bMax, Field::supply, Field::frequency}) {
    createField(field, design);
    const NumberField& f = fields_[index(field)];
    const int row = 2 * static_cast<int>(index(field));
    designGrid->addWidget(f.caption, row, 0);
    designGrid->addWidget(f.edit, row, 1);
    designGrid->addWidget(f.unit, row, 2);
    designGrid->addWidget(f.message, row + 1, 0, 1, 3);
  }
  designGrid->setColumnStretch(2, 1);
  column->addWidget(design);

  auto* loads = new QGroupBox(u("Нагрузки"), panel);
  auto* loadsGrid = new QGridLayout(loads);
  loadsGrid->addWidget(new LineLabel(u("Напряжение"), loads), 0, 1, 1, 2);
  loadsGrid->addWidget(new LineLabel(u("Ток"), loads), 0, 3, 1, 2);
  for (std::size_t k = 0; k < 3; ++k) {
    createField(loadVoltage(k), loads);
    createField(loadCurrent(k), loads);
    const NumberField& v = fields_[index(loadVoltage(k))];
    const NumberField& i = fields_[index(loadCurrent(k))];
    const int row = 2 * static_cast<int>(k) + 1;
    i.caption->hide();
    loadsGrid->addWidget(v.caption, row, 0);
    loadsGrid->addWidget(v.edit, row, 1);
    loadsGrid->addWidget(v.unit, row, 2);
    loadsGrid->addWidget(i.edit, row, 3);
    loadsGrid->addWidget(i.unit, row, 4);
    auto* messages = new QVBoxLayout;
    messages->addWidget(v.message);
    messages->addWidget(i.message);
    loadsGrid->addLayout(messages, row + 1, 0, 1, 5);
  }
  loadsGrid->setColumnStretch(4, 1);
  column->addWidget(loads);

  optionsToggle_ = new QToolButton(panel);
  optionsToggle_->setObjectName(QStringLiteral("optionsToggle"));
  optionsToggle_->setText(u("&Параметры расчёта"));
  optionsToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  optionsToggle_->setCheckable(true);
  optionsToggle_->setAutoRaise(true);
  optionsToggle_->setArrowType(Qt::RightArrow);
  optionsToggle_->setFocusPolicy(Qt::StrongFocus);
  describe(optionsToggle_, u("Параметры расчёта"),
           u("Показывает или скрывает Ku, класс эмали, температуру обмоток, покрытие кольца, "
             "серии колец и свои кольца."));
  connect(optionsToggle_, &QToolButton::toggled, this, &AdvisorWindow::showOptions);
  column->addWidget(optionsToggle_);
  column->addStretch(1);
  inputsColumn_ = column;

  inputsScroll_ = new QScrollArea;
  inputsScroll_->setObjectName(QStringLiteral("inputsScroll"));
  inputsScroll_->setWidgetResizable(true);
  inputsScroll_->setWidget(panel);
  inputsScroll_->setFrameShape(QFrame::NoFrame);
  inputsScroll_->setFocusPolicy(Qt::NoFocus);
  return inputsScroll_;
}

QWidget* AdvisorWindow::createOptionsPanel() {
  auto* panel = new QGroupBox(u("Параметры расчёта"));
  panel->setObjectName(QStringLiteral("optionsPanel"));
  auto* grid = new QGridLayout(panel);
  int row = 0;
  auto addField = [&](Field field) {
    createField(field, panel);
    const NumberField& f = fields_[index(field)];
    grid->addWidget(f.caption, row, 0);
    grid->addWidget(f.edit, row, 1);
    grid->addWidget(f.unit, row, 2);
    grid->addWidget(f.message, row + 1, 0, 1, 3);
    row += 2;
  };
  addField(Field::ku);

  // A choice among a few, captioned and explained like the fields.
  auto addChoice = [&](const char* name, const char* caption, const QString& hint) {
    auto* combo = new QComboBox(panel);
    combo->setObjectName(QLatin1String(name));
    combo->setToolTip(hint);
    fitComboToFields(combo);
    describe(combo, plainCaption(caption), hint);
    auto* label = new LineLabel(u(caption), panel);
    label->setBuddy(combo);
    grid->addWidget(label, row, 0);
    grid->addWidget(combo, row, 1, 1, 2);
    ++row;
    return combo;
  };
  grade_ = addChoice("grade", "Класс &эмали",
                     u("Класс толщины эмали провода: от него зависят наружный диаметр "
                       "провода и то, сколько витков ляжет в слой."));
  grade_->addItem(u("1 (тонкая)"), 1);
  grade_->addItem(u("2 (толстая)"), 2);
  addField(Field::windingTemp);
  addField(Field::coat);

  material_ = addChoice("material", "Мат&ериал",
                        u("Феррит кольца: по нему оцениваются потери в сердечнике и нагрев, "
                          "а без него они не считаются."));
  material_->addItem(u("не задан"), QString());
  for (const advice::Material& m : advice::materials()) {
    const QString name = QString::fromUtf8(m.name.data(), static_cast<qsizetype>(m.name.size()));
    material_->addItem(m.ranges.empty() ? name + u(" (нет данных о потерях)") : name, name);
  }
  addField(Field::ambient);
  addField(Field::maxRise);

  grid->addWidget(new LineLabel(u("Серии колец"), panel), row, 0, Qt::AlignTop);
  auto* seriesRow = new QVBoxLayout;
  const QString seriesHint = u("Перебирать ли стандартные кольца этой серии.");
  for (std::size_t k = 0; k < series_.size(); ++k) {
    series_[k] = new QCheckBox(u(kSeriesCaptions[k]), panel);
    series_[k]->setObjectName(QLatin1String(kSeriesNames[k]));
    series_[k]->setToolTip(seriesHint);
    describe(series_[k], u("Серия ") + u(kSeriesCaptions[k]), seriesHint);
    seriesRow->addWidget(series_[k]);
  }
  grid->addLayout(seriesRow, row++, 1, 1, 2);
  seriesMessage_ = messageLabel(QStringLiteral("seriesMessage"), panel);
  grid->addWidget(seriesMessage_, row++, 0, 1, 3);

  ownRingsButton_ = new QPushButton(actionOwnRings_->text(), panel);
  ownRingsButton_->setObjectName(QStringLiteral("ownRings"));
  const QString ownHint =
      u("Загружает свои кольца из текстового файла: в строке название, D, d "
        "и h в миллиметрах через табуляцию.");
  ownRingsButton_->setToolTip(ownHint);
  describe(ownRingsButton_, u("Мои кольца"), ownHint);
  connect(ownRingsButton_, &QPushButton::clicked, actionOwnRings_, &QAction::trigger);
  forgetRingsButton_ = new QPushButton(u("У&брать"), panel);
  forgetRingsButton_->setObjectName(QStringLiteral("forgetRings"));
  const QString forgetHint = u("Убирает свои кольца из расчёта; файл остаётся на месте.");
  forgetRingsButton_->setToolTip(forgetHint);
  describe(forgetRingsButton_, u("Убрать мои кольца"), forgetHint);
  forgetRingsButton_->setEnabled(false);
  connect(forgetRingsButton_, &QPushButton::clicked, this, &AdvisorWindow::forgetRingsFile);
  ringsFileLabel_ = new QLabel(u("не загружены"), panel);
  ringsFileLabel_->setObjectName(QStringLiteral("ringsFile"));
  ringsFileLabel_->setWordWrap(true);
  auto* ownRow = new QHBoxLayout;
  ownRow->addWidget(ownRingsButton_);
  ownRow->addWidget(forgetRingsButton_);
  ownRow->addWidget(ringsFileLabel_, 1);
  grid->addLayout(ownRow, row++, 0, 1, 3);
  ringsMessage_ = messageLabel(QStringLiteral("ringsMessage"), panel);
  grid->addWidget(ringsMessage_, row++, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  return panel;
}

QWidget* AdvisorWindow::createRingsPanel() {
  auto* panel = new QWidget;
  auto* column = new QVBoxLayout(panel);
  recommendation_ = headline(QStringLiteral("recommendation"), panel);
  column->addWidget(recommendation_);
  staleNote_ = messageLabel(QStringLiteral("staleNote"), panel);
  staleNote_->setText(
      u("Показаны результаты для прежних данных: исправьте поля, отмеченные "
        "красным."));
  staleNote_->hide();
  column->addWidget(staleNote_);

  auto* bar = new QHBoxLayout;
  auto* caption = new LineLabel(u("&Кольца"), panel);
  bar->addWidget(caption);
  bar->addStretch(1);
  showFailing_ = new QCheckBox(u("Показать &все кольца"), panel);
  showFailing_->setObjectName(QStringLiteral("showFailing"));
  describe(showFailing_, u("Показать все кольца"),
           u("Показывает и кольца, которые не подходят: серым, с причиной в примечании."));
  bar->addWidget(showFailing_);
  order_ = new QComboBox(panel);
  order_->setObjectName(QStringLiteral("order"));
  order_->addItem(u("сначала подходящие, от меньшего"));
  for (std::size_t c = 0; c + 1 < kRingColumnTitles.size(); ++c) {
    order_->addItem(u(kRingColumnTitles[c]) + u(", по возрастанию"));
    order_->addItem(u(kRingColumnTitles[c]) + u(", по убыванию"));
  }
  // As wide as its longest item, without measuring every item.
  qsizetype longest = 0;
  for (int i = 0; i < order_->count(); ++i) longest = std::max(longest, order_->itemText(i).size());
  order_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  order_->setMinimumContentsLength(static_cast<int>(longest));
  describe(order_, u("Упорядочить кольца"),
           u("Порядок строк в таблице колец; то же делает щелчок по заголовку столбца."));
  auto* orderCaption = new LineLabel(u("&Упорядочить:"), panel);
  orderCaption->setBuddy(order_);
  bar->addSpacing(order_->fontMetrics().averageCharWidth() * 2);
  bar->addWidget(orderCaption);
  bar->addWidget(order_);
  column->addLayout(bar);

  rings_ = new RingsModel(this);
  filter_ = new RingsFilter(this);
  filter_->setSourceModel(rings_);
  ringsView_ = new QTableView(panel);
  ringsView_->setObjectName(QStringLiteral("rings"));
  setUpTable(ringsView_);
  ringsView_->setModel(filter_);
  ringsView_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  ringsView_->horizontalHeader()->setSortIndicatorClearable(true);
  ringsView_->setSortingEnabled(true);
  describe(ringsView_, u("Кольца"),
           u("Подходящие кольца от меньшего к большему; рекомендуемое выделено жирным и выбрано."));
  caption->setBuddy(ringsView_);
  column->addWidget(ringsView_, 1);
  return panel;
}

QWidget* AdvisorWindow::createRingPanel() {
  auto* panel = new QWidget;
  auto* column = new QVBoxLayout(panel);
  ringTitle_ = headline(QStringLiteral("ringTitle"), panel);
  column->addWidget(ringTitle_);
  windings_ = new WindingsModel(this);
  windingsView_ = new QTableView(panel);
  windingsView_->setObjectName(QStringLiteral("windings"));
  setUpTable(windingsView_);
  windingsView_->setModel(windings_);
  windingsView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  windingsView_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  describe(windingsView_, u("Обмотки выбранного кольца"),
           u("Для каждой обмотки: целые витки, напряжение и отклонение, ток, провод, эмаль, "
             "слои, сколько провода отрезать, сопротивление и потери в меди."));
  column->addWidget(windingsView_);

  auto* below = new QHBoxLayout;
  auto* notes = new QVBoxLayout;
  ringLines_ = new LineLabel(panel);
  ringLines_->setObjectName(QStringLiteral("ringLines"));
  ringLines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  notes->addWidget(ringLines_);
  ringWarnings_ = messageLabel(QStringLiteral("ringWarnings"), panel);
  notes->addWidget(ringWarnings_);
  notes->addStretch(1);
  auto* buttons = new QHBoxLayout;
  copyButton_ = new QPushButton(actionCopyReport_->text(), panel);
  copyButton_->setObjectName(QStringLiteral("copyReport"));
  describe(copyButton_, u("Копировать отчёт"),
           u("Копирует в буфер обмена отчёт о выбранном кольце простым текстом."));
  connect(copyButton_, &QPushButton::clicked, actionCopyReport_, &QAction::trigger);
  pdfButton_ = new QPushButton(actionSavePdf_->text(), panel);
  pdfButton_->setObjectName(QStringLiteral("savePdf"));
  describe(pdfButton_, u("Сохранить PDF"),
           u("Сохраняет отчёт о выбранном кольце с чертежом на листе A4 в PDF."));
  connect(pdfButton_, &QPushButton::clicked, actionSavePdf_, &QAction::trigger);
  buttons->addWidget(copyButton_);
  buttons->addWidget(pdfButton_);
  buttons->addStretch(1);
  notes->addLayout(buttons);
  below->addLayout(notes, 1);
  drawing_ = new RingDrawing(panel);
  drawing_->setObjectName(QStringLiteral("drawing"));
  drawing_->setAccessibleName(u("Чертёж кольца"));
  below->addWidget(drawing_, 1);
  column->addLayout(below, 1);
  return panel;
}

void AdvisorWindow::connectInputs() {
  connectFields(Field::bMax, Field::load3Current);
  connect(windingsView_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
          &AdvisorWindow::fitWindingsHeight);
  connect(showFailing_, &QCheckBox::toggled, filter_, &RingsFilter::setShowFailing);
  connect(showFailing_, &QCheckBox::toggled, this, &AdvisorWindow::selectRing);
  connect(order_, &QComboBox::activated, this, &AdvisorWindow::applyOrder);
  connect(ringsView_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          &AdvisorWindow::followHeader);
  connect(ringsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &AdvisorWindow::userSelectedRing);
}

void AdvisorWindow::setTabOrder() {
  std::vector<QWidget*> order;
  for (std::size_t i = 0; i <= index(Field::load3Current); ++i) order.push_back(fields_[i].edit);
  order.insert(order.end(), {optionsToggle_, showFailing_, order_, ringsView_, windingsView_,
                             copyButton_, pdfButton_});
  chainTabOrder(order);
}

// The options are built when they first unfold: most runs never open them,
// and the window shows sooner without them. Until then their values wait in
// storedForm_.
void AdvisorWindow::buildOptionsPanel() {
  if (optionsPanel_ != nullptr) return;
  optionsPanel_ = createOptionsPanel();
  optionsPanel_->hide();
  inputsColumn_->insertWidget(inputsColumn_->indexOf(optionsToggle_) + 1, optionsPanel_);
  for (std::size_t i = index(Field::ku); i < kFieldCount; ++i)
    fields_[i].edit->setText(qText(storedForm_.texts[i]));
  grade_->setCurrentIndex(std::max(grade_->findData(storedForm_.grade), 0));
  material_->setCurrentIndex(
      std::max(material_->findData(QString::fromStdString(storedForm_.material)), 0));
  for (std::size_t k = 0; k < series_.size(); ++k) series_[k]->setChecked(storedForm_.series[k]);
  showRingsFile();

  connectFields(Field::ku, Field::maxRise);
  connect(grade_, &QComboBox::currentIndexChanged, this, &AdvisorWindow::recompute);
  connect(material_, &QComboBox::currentIndexChanged, this, &AdvisorWindow::recompute);
  for (QCheckBox* box : series_) connect(box, &QCheckBox::toggled, this, &AdvisorWindow::recompute);

  const auto edit = [this](Field field) -> QWidget* { return fields_[index(field)].edit; };
  std::vector<QWidget*> order = {optionsToggle_,           edit(Field::ku),     grade_,
                                 edit(Field::windingTemp), edit(Field::coat),   material_,
                                 edit(Field::ambient),     edit(Field::maxRise)};
  order.insert(order.end(), series_.begin(), series_.end());
  order.insert(order.end(), {ownRingsButton_, forgetRingsButton_, showFailing_});
  chainTabOrder(order);
  showMessages(readForm(formTexts(), ownRings_.size()));
}

void AdvisorWindow::connectFields(Field first, Field last) {
  for (std::size_t i = index(first); i <= index(last); ++i)
    connect(fields_[i].edit, &QLineEdit::textChanged, this, &AdvisorWindow::recompute);
}

void AdvisorWindow::chainTabOrder(const std::vector<QWidget*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

FormTexts AdvisorWindow::formTexts() const {
  FormTexts form = storedForm_;
  for (std::size_t i = 0; i < kFieldCount; ++i)
    if (fields_[i].edit != nullptr) form.texts[i] = fields_[i].edit->text().toStdString();
  if (optionsPanel_ == nullptr) return form;
  form.grade = grade_->currentData().toInt();
  form.material = material_->currentData().toString().toStdString();
  for (std::size_t k = 0; k < series_.size(); ++k) form.series[k] = series_[k]->isChecked();
  return form;
}

void AdvisorWindow::showMessages(const FormReading& reading) {
  // A message in the folded options would go unseen: they unfold.
  const bool optionsWrong =
      !reading.ringsMessage.empty() ||
      std::any_of(reading.messages.begin() + static_cast<std::ptrdiff_t>(index(Field::ku)),
                  reading.messages.end(), [](const std::string& m) { return !m.empty(); });
  if (optionsWrong) optionsToggle_->setChecked(true);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const NumberField& f = fields_[i];
    if (f.edit == nullptr) continue;
    const QString message = qText(reading.messages[i]);
    const bool bad = !message.isEmpty();
    if (f.message->text() == message) continue;
    f.message->setText(message);
    f.message->setVisible(bad);
    f.edit->setStyleSheet(bad ? QLatin1String(kRedFrame) : QString());
    f.edit->setProperty("invalid", bad);
    f.edit->setAccessibleDescription(bad ? message : u(kFieldTexts[i].hint));
  }
  if (seriesMessage_ != nullptr) {
    seriesMessage_->setText(qText(reading.ringsMessage));
    seriesMessage_->setVisible(!reading.ringsMessage.empty());
  }
  staleNote_->setVisible(!reading.ok());
}

void AdvisorWindow::recompute() {
  const FormTexts form = formTexts();
  const FormReading reading = readForm(form, ownRings_.size());
  showMessages(reading);
  if (!reading.ok()) return;
  inputs_ = reading.inputs;
  options_ = reading.options;
  advice_ = advice::advise(inputs_, options_, ringsToConsider(form, ownRings_));
  showAdvice();
}

void AdvisorWindow::showAdvice() {
  rings_->setAdvice(&advice_, options_);
  for (const RingColumn column : {RingColumn::loss, RingColumn::temperature})
    ringsView_->setColumnHidden(static_cast<int>(column), options_.material == nullptr);
  fitColumns(ringsView_);
  recommendation_->setText(qText(recommendationText(advice_)));
  selectRing();
}

// The ring to show: the user's choice while it is listed, else the recommended
// ring, else the first row.
void AdvisorWindow::selectRing() {
  std::optional<int> row;
  if (!followRecommendation_) row = rings_->rowOf(chosenRing_);
  QModelIndex wanted = row ? filter_->mapFromSource(rings_->index(*row, 0)) : QModelIndex();
  if (!wanted.isValid()) {
    row = rings_->recommendedRow();
    wanted = row ? filter_->mapFromSource(rings_->index(*row, 0)) : QModelIndex();
  }
  if (!wanted.isValid()) wanted = filter_->index(0, 0);
  selecting_ = true;
  if (wanted.isValid()) {
    ringsView_->selectionModel()->setCurrentIndex(
        wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ringsView_->scrollTo(wanted);
  } else {
    ringsView_->selectionModel()->clear();
  }
  selecting_ = false;
  showSelectedRing();
}

void AdvisorWindow::userSelectedRing() {
  if (selecting_) return;
  const advice::RingAdvice* ring = selectedRing();
  if (ring != nullptr) {
    chosenRing_ = qText(ring->ring.name);
    const std::optional<int> recommended = rings_->recommendedRow();
    followRecommendation_ = recommended && rings_->rowOf(chosenRing_) == recommended;
  }
  showSelectedRing();
}

const advice::RingAdvice* AdvisorWindow::selectedRing() const {
  const QModelIndex current = filter_->mapToSource(ringsView_->currentIndex());
  return current.isValid() ? &rings_->ring(current.row()) : nullptr;
}

void AdvisorWindow::showSelectedRing() {
  const advice::RingAdvice* ring = selectedRing();
  windings_->setRing(ring, options_.grade);
  fitColumns(windingsView_);
  fitWindingsHeight();
  drawing_->setDrawing(ring != nullptr ? drawingOf(*ring, options_) : Drawing{});
  ringTitle_->setText(ring != nullptr ? u("Выбранное кольцо: ") + qText(ring->ring.name)
                                      : u("Кольцо не выбрано"));
  std::vector<std::string> about;
  std::vector<std::string> warnings;
  if (ring != nullptr) {
    about = ringLines(*ring, options_);
    for (std::string& line : thermalLines(*ring, options_, advice_.loss_estimate))
      about.push_back(std::move(line));
    warnings = warningLines(*ring, options_);
  }
  ringLines_->setText(lines(about));
  ringWarnings_->setText(lines(warnings));
  ringWarnings_->setVisible(!warnings.empty());
  actionCopyReport_->setEnabled(ring != nullptr);
  actionSavePdf_->setEnabled(ring != nullptr);
  copyButton_->setEnabled(ring != nullptr);
  pdfButton_->setEnabled(ring != nullptr);
}

// Tall enough for every winding (at most four) and the header, no more.
void AdvisorWindow::fitWindingsHeight() {
  const QHeaderView* rows = windingsView_->verticalHeader();
  const int windings = std::max(windings_->rowCount(), 1);
  const QScrollBar* across = windingsView_->horizontalScrollBar();
  windingsView_->setFixedHeight(windingsView_->horizontalHeader()->sizeHint().height() +
                                windings * rows->defaultSectionSize() +
                                2 * windingsView_->frameWidth() +
                                (across->maximum() > 0 ? across->sizeHint().height() : 0));
}

void AdvisorWindow::applyOrder(int item) {
  syncingOrder_ = true;
  if (item <= 0) {
    ringsView_->sortByColumn(-1, Qt::AscendingOrder);
  } else {
    ringsView_->sortByColumn((item - 1) / 2,
                             (item - 1) % 2 == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
  }
  syncingOrder_ = false;
  ringsView_->scrollTo(ringsView_->currentIndex());
}

void AdvisorWindow::followHeader(int section, Qt::SortOrder order) {
  if (syncingOrder_) return;
  const bool known = section >= 0 && section + 1 < static_cast<int>(kRingColumnCount);
  order_->setCurrentIndex(known ? 1 + 2 * section + (order == Qt::DescendingOrder ? 1 : 0) : 0);
}

// The options open below the inputs; the inputs widen to show them uncut,
// measured only when they first open.
void AdvisorWindow::showOptions(bool open) {
  optionsToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
  if (open) buildOptionsPanel();
  if (optionsPanel_ != nullptr) optionsPanel_->setVisible(open);
  if (open && inputsScroll_->minimumWidth() == 0)
    inputsScroll_->setMinimumWidth(inputsScroll_->widget()->minimumSizeHint().width() +
                                   inputsScroll_->verticalScrollBar()->sizeHint().width());
}

void AdvisorWindow::chooseRingsFile() {
  const QString suggested = ringsFile_.isEmpty() ? QDir::homePath() : ringsFile_;
  const QString path = askOpen_(this, suggested);
  if (!path.isEmpty()) loadRingsFile(path);
}

void AdvisorWindow::showRingsMessage(const QString& message) {
  // The options show where the message is; a message nobody sees helps nobody.
  if (!message.isEmpty()) optionsToggle_->setChecked(true);
  if (ringsMessage_ == nullptr) return;
  ringsMessage_->setText(message);
  ringsMessage_->setVisible(!message.isEmpty());
}

void AdvisorWindow::showRingsFile() {
  if (ringsFileLabel_ == nullptr) return;
  ringsFileLabel_->setText(
      ringsFile_.isEmpty() ? u("не загружены")
                           : u("%1: %2").arg(QFileInfo(ringsFile_).fileName(),
                                             qText(plural(static_cast<long long>(ownRings_.size()),
                                                          "кольцо", "кольца", "колец"))));
  forgetRingsButton_->setEnabled(!ringsFile_.isEmpty());
}

bool AdvisorWindow::loadRingsFile(const QString& path) {
  QFile file(path);
  const QString name = QFileInfo(path).fileName();
  if (!file.open(QIODevice::ReadOnly)) {
    showRingsMessage(u("Не удалось открыть «%1»: %2").arg(name, file.errorString()));
    return false;
  }
  const QByteArray content = file.readAll();
  advice::RingsFile parsed = advice::parse_rings(
      std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
      name.toStdString());
  if (parsed.error) {
    showRingsMessage(qText(ringsFileErrorText(*parsed.error)));
    return false;
  }
  if (parsed.rings.empty()) {
    showRingsMessage(u("В «%1» нет ни одного кольца").arg(name));
    return false;
  }
  ownRings_ = std::move(parsed.rings);
  ringsFile_ = path;
  showRingsFile();
  showRingsMessage({});
  recompute();
  return true;
}

void AdvisorWindow::forgetRingsFile() {
  ownRings_.clear();
  ringsFile_.clear();
  showRingsFile();
  showRingsMessage({});
  if (ownRingsButton_ != nullptr) ownRingsButton_->setFocus();
  recompute();
}

QString AdvisorWindow::reportText() const {
  const advice::RingAdvice* ring = selectedRing();
  if (ring == nullptr) return {};
  return u(kTitle) + QLatin1Char('\n') +
         qText(advisor::reportText(inputs_, options_, advice_, *ring));
}

void AdvisorWindow::copyReport() {
  const QString text = reportText();
  if (text.isEmpty()) return;
  QGuiApplication::clipboard()->setText(text);
  statusBar()->showMessage(u("Отчёт о кольце скопирован в буфер обмена"), 5000);
}

void AdvisorWindow::chooseAndSavePdf() {
  const advice::RingAdvice* ring = selectedRing();
  if (ring == nullptr) return;
  QString path = askSave_(this, suggestedPdfName(*ring));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  savePdf(path);
}

bool AdvisorWindow::savePdf(const QString& path) {
  const advice::RingAdvice* ring = selectedRing();
  if (ring == nullptr) return false;
  PdfReport report;
  report.title = u(kTitle);
  for (const std::string& line : inputLines(inputs_, options_, advice_))
    report.paragraphs << qText(line);
  report.paragraphs << qText(recommendationText(advice_));
  report.paragraphs << u("Выбранное кольцо: ") + qText(ring->ring.name);
  for (const std::string& line : ringLines(*ring, options_)) report.paragraphs << qText(line);
  for (const std::string& line : thermalLines(*ring, options_, advice_.loss_estimate))
    report.paragraphs << qText(line);
  for (const std::string& line : warningLines(*ring, options_)) report.paragraphs << qText(line);
  for (const char* title : kWindingColumnTitles) report.tableTitles << u(title);
  if (ring->wound)
    for (const advice::Winding& w : ring->windings) {
      QStringList row;
      for (const Cell& cell : windingCells(w, options_.grade)) row << qText(cell.text);
      report.tableRows.push_back(row);
    }
  report.notes << u(
      "Отрезать — длина одной жилы; обмотку из нескольких жил режут таким числом "
      "отрезков.");
  report.drawing = drawingOf(*ring, options_);
  QString error;
  if (!writePdf(path, report, error)) {
    statusBar()->showMessage(u("Не удалось сохранить PDF «%1»: %2").arg(path, error));
    return false;
  }
  statusBar()->showMessage(u("PDF сохранён: ") + path, 5000);
  return true;
}

void AdvisorWindow::restore(const WindowState& state) {
  storedForm_ = state.form;
  for (std::size_t i = 0; i < kFieldCount; ++i)
    if (fields_[i].edit != nullptr) fields_[i].edit->setText(qText(state.form.texts[i]));
  optionsToggle_->setChecked(state.optionsShown);
  showFailing_->setChecked(state.failingShown);
  filter_->setShowFailing(state.failingShown);
  if (state.geometry.isEmpty() || !restoreGeometry(state.geometry)) {
    const QSize preferred(1200, 760);
    const QSize room = screen() != nullptr ? screen()->availableSize() * 0.95 : preferred;
    resize(preferred.boundedTo(room));
  }
  if (!state.ringsFile.isEmpty()) loadRingsFile(state.ringsFile);
}

WindowState AdvisorWindow::currentState() const {
  WindowState state;
  state.form = formTexts();
  state.ringsFile = ringsFile_;
  state.optionsShown = optionsToggle_->isChecked();
  state.failingShown = showFailing_->isChecked();
  state.geometry = saveGeometry();
  return state;
}

void AdvisorWindow::closeEvent(QCloseEvent* event) {
  advisor::saveState(settingsPath_, currentState());
  event->accept();
}

}  // namespace advisor
