/*
 * Holds the advisor window's input pane: captioned line edits with units and a message line under
 * each group, plus a folding group of options with choices, series boxes and the buttons for the
 * user's files. The constructor builds only the transformer and load fields. The options group is
 * built the first time it is opened, and until then storedForm_ keeps its values, so form(),
 * setForm() and every show* method work whether or not it exists. Each edit and choice emits
 * changed. The window reads the form and hands the reading back to showMessages, which frames the
 * fields that cannot be used and opens the options when one of theirs is wrong.
 */
#include "ui/advisor_window/inputs_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "advice/words/text.h"
#include "ui/advisor_window/files.h"
#include "ui/advisor_window/panel_widgets.h"
#include "ui/advisor_window/qt_text.h"
#include "ui/platform/line_label.h"

namespace advisor_window {

namespace {

// Captions, units and hints of the fields, in the order of Field. A caption's
// "&" marks its mnemonic; the current of a load shares its voltage's row.
struct FieldText {
  // Holds the caption with its "&" mnemonic, shown beside the field and, without the mark, used in
  // the accessible name.
  const char* caption;
  // Empty for ku, tapeLayers and dutyMax, which then show no unit and add none to the accessible
  // name.
  const char* unit;
  // Used as the edit's tooltip, and as its accessible description whenever the field has no
  // message.
  const char* hint;
};
// Indexed by index(Field), so the entries must stay in Field's order; the loads' current entries
// have captions that are never shown.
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
    {"Допуск напряжени&й, ±", "%",
     "На сколько процентов напряжение каждой обмотки может отличаться от нужного: число витков "
     "первичной обмотки подбирается так, чтобы все уложились, от 0,1 до 20 %."},
    {"Лента: сло&ёв", "",
     "Сколько слоёв ленты поверх первичной обмотки; лента кладётся внахлёст, и каждый слой идёт "
     "в две толщины, от 1 до 10."},
    {"Лента: тол&щина", "мм", "Толщина ленты, от 0,01 до 0,5 мм; полиэфирная обычно 0,05 мм."},
    {"Кон&цы обмоток", "мм",
     "Длина вывода на каждом конце обмотки: прибавляется к длине отрезка, от 0 до 1000 мм."},
    {"Питание не ни&же", "В",
     "Нижний предел питания, если оно меняется (верхний — «Напряжение питания» выше, при нём "
     "считаются первичная обмотка и индукция); пусто — питание не меняется."},
    {"Заполнение не боль&ше", "",
     "При ШИМ: наибольшее суммарное заполнение двух полупериодов, от 0,5 до 0,98; вторичные "
     "обмотки считаются при нижнем пределе питания и этом заполнении, а без регулирования оно "
     "не учитывается."},
    {"Падение на диоде, &Vf", "В",
     "Прямое падение напряжения на одном диоде выпрямителя: мост теряет два, средняя точка — "
     "одно; от 0 до 10 В."},
}};

// Entry k names the box whose state is FormTexts::series[k].
constexpr std::array<const char*, 3> kSeriesNames = {"seriesK", "seriesR", "seriesTX"};
constexpr std::array<const char*, 3> kSeriesCaptions = {"К (отечественные)", "R (TDK/EPCOS)",
                                                        "TX (Ferroxcube)"};

// Applied to an edit whose text cannot be used and removed again once it can.
const char* const kRedFrame = "QLineEdit { border: 2px solid #c01c28; border-radius: 3px; }";

// A caption without its mnemonic mark.
QString plainCaption(const char* caption) {
  // For names read out or shown where a literal "&" would be wrong, e.g. "Класс &эмали" becomes
  // "Класс эмали".
  return u(caption).remove(QLatin1Char('&'));
}

// As wide as the field and its unit beside it, never wider: the options never
// widen the pane, and a wider pane gives the names more room. The list that
// opens shows them whole.
void fitComboToFields(QComboBox* combo) {
  // With Ignored, the combo's own wish for width does not count: the grid's columns decide it, so
  // a long material name never widens the pane.
  combo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

// Rows of fields closer together than a form's default, so that every field
// shows on a low screen.
void tighten(QGridLayout* grid) {
  // The spacing may come back as zero or negative when none is set; 6 is then used. For example, 6
  // becomes 4 and a top margin of 9 becomes 4, by integer division.
  const int gap = grid->verticalSpacing() > 0 ? grid->verticalSpacing() : 6;
  grid->setVerticalSpacing(gap * 2 / 3);
  QMargins margins = grid->contentsMargins();
  margins.setTop(margins.top() / 2);
  margins.setBottom(margins.bottom() / 2);
  grid->setContentsMargins(margins);
}

void chainTabOrder(const std::vector<QWidget*>& order) {
  // Each widget is followed by the next; a list of fewer than two widgets changes nothing.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// The name of a file of the user's and what it gave, wrapped to the panel's width.
QLabel* fileLabel(const QString& objectName, QWidget* parent) {
  auto* label = new platform::WrappedLabel(parent);
  label->setObjectName(objectName);
  return label;
}

// A button that does what the window's `action` does, named and explained.
QPushButton* actionButton(QAction* action, const QString& text, const char* objectName,
                          const QString& name, const QString& hint, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(objectName));
  button->setToolTip(hint);
  describe(button, name, hint);
  // Clicking the button triggers the window's action, so the button and the menu entry run the
  // same code.
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  return button;
}

}  // namespace

// Only the fields bMax through load3Current are created here. The options' entries of fields_ keep
// null edits until buildOptionsPanel, which is why the methods below test `edit != nullptr`. The
// three actions are kept so that the options' buttons can be tied to them when they are built.
InputsPanel::InputsPanel(QAction* ownRings, QAction* drawer, QAction* ownMaterials, QWidget* parent)
    : QScrollArea(parent),
      ownRingsAction_(ownRings),
      drawerAction_(drawer),
      ownMaterialsAction_(ownMaterials) {
  auto* panel = new QWidget;
  column_ = new QVBoxLayout(panel);

  // Hidden until showExample(true).
  exampleNote_ = new platform::LineLabel(u("Пример: замените значения своими."), panel);
  exampleNote_->setObjectName(QStringLiteral("exampleNote"));
  exampleNote_->hide();
  column_->addWidget(exampleNote_);

  auto* design = new QGroupBox(u("Трансформатор"), panel);
  auto* designGrid = new QGridLayout(design);
  tighten(designGrid);
  // The grid row equals the field's index (0 to 2), which leaves row 3 for the shared message
  // line.
  for (const Field field : {Field::bMax, Field::supply, Field::frequency}) {
    createField(field, design);
    const NumberField& f = fields_[index(field)];
    const int row = static_cast<int>(index(field));
    designGrid->addWidget(f.caption, row, 0);
    designGrid->addWidget(f.edit, row, 1);
    designGrid->addWidget(f.unit, row, 2);
  }
  // The three fields' messages share one line under them, spanning caption, field and unit.
  designGrid->addWidget(messageLine({Field::bMax, Field::supply, Field::frequency}, design), 3, 0,
                        1, 3);
  // The stretch goes to the unit column, so the fields stay at the left instead of widening.
  designGrid->setColumnStretch(2, 1);
  // The captions' column as wide as the options' widest caption: the fields of
  // both line up, and the options, when they unfold, are no wider.
  designGrid->setColumnMinimumWidth(0, widestCaption());
  column_->addWidget(design);

  auto* loads = new QGroupBox(u("Нагрузки: напряжение и ток"), panel);
  auto* loadsGrid = new QGridLayout(loads);
  tighten(loadsGrid);
  for (std::size_t k = 0; k < 3; ++k) {
    createField(loadVoltage(k), loads);
    createField(loadCurrent(k), loads);
    const NumberField& v = fields_[index(loadVoltage(k))];
    const NumberField& i = fields_[index(loadCurrent(k))];
    const int row = static_cast<int>(k);
    // The current's caption is made only to keep every field alike; it is hidden and not put in
    // the grid, so the voltage's caption names the whole row.
    i.caption->hide();
    loadsGrid->addWidget(v.caption, row, 0);
    loadsGrid->addWidget(v.edit, row, 1);
    loadsGrid->addWidget(v.unit, row, 2);
    loadsGrid->addWidget(i.edit, row, 3);
    loadsGrid->addWidget(i.unit, row, 4);
  }
  // Row 3 holds the six load messages on one line, across all five columns.
  loadsGrid->addWidget(messageLine({Field::load1Voltage, Field::load1Current, Field::load2Voltage,
                                    Field::load2Current, Field::load3Voltage, Field::load3Current},
                                   loads),
                       3, 0, 1, 5);
  loadsGrid->setColumnStretch(4, 1);
  column_->addWidget(loads);

  optionsToggle_ = new QToolButton(panel);
  optionsToggle_->setObjectName(QStringLiteral("optionsToggle"));
  optionsToggle_->setText(u("&Параметры расчёта"));
  optionsToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Checkable, so it keeps the open or folded state that optionsShown() reports; each toggle calls
  // showOptions.
  optionsToggle_->setCheckable(true);
  optionsToggle_->setAutoRaise(true);
  optionsToggle_->setArrowType(Qt::RightArrow);
  optionsToggle_->setFocusPolicy(Qt::StrongFocus);
  describe(optionsToggle_, u("Параметры расчёта"),
           u("Показывает или скрывает Ku, класс эмали, температуру обмоток, покрытие кольца, "
             "серии колец и свои кольца."));
  connect(optionsToggle_, &QToolButton::toggled, this, &InputsPanel::showOptions);
  column_->addWidget(optionsToggle_);
  // The stretch keeps the groups at the top when the pane is taller than they are.
  column_->addStretch(1);

  makePane(this, QStringLiteral("inputsScroll"), panel);
  // Only the fields that exist now are connected; the options' fields are connected by
  // buildOptionsPanel, after they are filled.
  connectFields(Field::bMax, Field::load3Current);
}

// The messages of `fields` side by side on one line of their own height,
// kept whether or not a message shows.
QWidget* InputsPanel::messageLine(std::initializer_list<Field> fields, QWidget* parent) {
  // A message line needs the messages already created, and `fields` must not be empty, since its
  // first message sets the height.
  auto* line = new QWidget(parent);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  for (const Field field : fields) row->addWidget(fields_[index(field)].message, 1);
  // The fixed height keeps the rows below from moving when a message appears or goes.
  line->setFixedHeight(fields_[index(*fields.begin())].message->sizeHint().height());
  // Ignored horizontally, so a long message is cut or wrapped instead of widening the pane.
  line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  return line;
}

// Gives the widest caption among the option fields (ku to the last Field) only. The choices'
// captions are not measured.
int InputsPanel::widestCaption() const {
  const QFontMetrics metrics(font());
  int widest = 0;
  // Measured as a caption's label measures itself: its text's bounds, which
  // may pass its advance by a pixel. The fields in view need no room kept for
  // their captions; only the folded options' fields do.
  for (std::size_t i = index(Field::ku); i < kFieldCount; ++i) {
    // The 2000-pixel square only bounds the layout; TextShowMnemonic measures a caption with its
    // "&" hidden, as the label draws it.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::TextShowMnemonic,
                                              u(kFieldTexts[i].caption));
    widest = std::max(widest, bounds.width());
  }
  return widest;
}

// Fills fields_[index(field)]. The edit's objectName is the field's name from kFieldNames, and its
// message is named after it plus "Message", e.g. "bMaxMessage"; the edit is therefore made before
// the message.
void InputsPanel::createField(Field field, QWidget* parent) {
  const FieldText& text = kFieldTexts[index(field)];
  NumberField& f = fields_[index(field)];
  f.caption = new platform::LineLabel(u(text.caption), parent);
  f.edit = new QLineEdit(parent);
  f.edit->setObjectName(QLatin1String(kFieldNames[index(field)]));
  const int character = f.edit->fontMetrics().averageCharWidth();
  // The edit is from 8 to 12 average characters wide.
  f.edit->setMaximumWidth(character * 12);
  f.edit->setMinimumWidth(character * 8);
  // The red frame of a field that cannot be used must not change its height.
  f.edit->setFixedHeight(f.edit->sizeHint().height());
  f.edit->setToolTip(u(text.hint));
  f.unit = new platform::LineLabel(u(text.unit), parent);
  f.message = fieldMessage(f.edit->objectName() + QStringLiteral("Message"), parent);
  f.caption->setBuddy(f.edit);
  // Gives, for example, "Индукция Bмакс, Тл" as the accessible name; a field with no unit gets its
  // caption alone.
  const QString unit = *text.unit ? QStringLiteral(", ") + u(text.unit) : QString();
  describe(f.edit, plainCaption(text.caption) + unit, u(text.hint));
}

// Called only from buildOptionsPanel. The group has no parent until it is inserted into column_.
// `row` is shared by the lambdas below, each of which advances it, so the order of the calls is
// the order on screen.
QWidget* InputsPanel::createOptionsPanel() {
  auto* panel = new QGroupBox(u("Параметры расчёта"));
  panel->setObjectName(QStringLiteral("optionsPanel"));
  auto* grid = new QGridLayout(panel);
  tighten(grid);
  int row = 0;
  // One field per row: caption, edit, unit.
  auto addField = [&](Field field) {
    createField(field, panel);
    const NumberField& f = fields_[index(field)];
    grid->addWidget(f.caption, row, 0);
    grid->addWidget(f.edit, row, 1);
    grid->addWidget(f.unit, row, 2);
    ++row;
  };
  addField(Field::ku);
  addField(Field::tolerance);

  // A file of the user's: its buttons in a row, its name under them, then what is wrong with it.
  auto addFileRows = [&](std::initializer_list<QWidget*> buttons, QLabel* name, QLabel* message) {
    auto* line = new QHBoxLayout;
    for (QWidget* button : buttons) line->addWidget(button);
    line->addStretch(1);
    grid->addLayout(line, row++, 0, 1, 3);
    grid->addWidget(name, row++, 0, 1, 3);
    grid->addWidget(message, row++, 0, 1, 3);
  };

  // A choice among a few, captioned and explained like the fields.
  auto addChoice = [&](const char* name, const char* caption, const QString& hint) {
    auto* combo = new QComboBox(panel);
    combo->setObjectName(QLatin1String(name));
    combo->setToolTip(hint);
    fitComboToFields(combo);
    describe(combo, plainCaption(caption), hint);
    auto* label = new platform::LineLabel(u(caption), panel);
    label->setBuddy(combo);
    grid->addWidget(label, row, 0);
    grid->addWidget(combo, row, 1, 1, 2);
    ++row;
    return combo;
  };
  grade_ = addChoice("grade", "Класс &эмали",
                     u("Класс толщины эмали провода: от него зависят наружный диаметр "
                       "провода и то, сколько витков ляжет в слой."));
  // The data 1 and 2 are the values of FormTexts::grade, which setForm finds with findData.
  grade_->addItem(u("1 (тонкая)"), 1);
  grade_->addItem(u("2 (толстая)"), 2);
  addField(Field::windingTemp);
  addField(Field::coat);

  // Left empty here; fillMaterials fills the list once the panel exists.
  material_ = addChoice("material", "Мат&ериал",
                        u("Феррит кольца: по нему оцениваются потери в сердечнике и нагрев, "
                          "а без него они не считаются."));
  // The user's own materials: the button, the file they came from, and what is wrong.
  // The button's letter is the menu's: the window has none left for it.
  ownMaterialsButton_ = actionButton(
      ownMaterialsAction_, QString(ownMaterialsAction_->text()).remove(u'&'), "ownMaterials",
      u("Мои материалы"),
      u("Загружает свои ферриты из текстового файла: потери, Bнас и μ по своему справочнику. "
        "Они стоят в списке материалов первыми, с пометкой «мой»."),
      panel);
  // Under the choice, across the panel: beside the fields the file's name would wrap.
  materialsFileLabel_ = fileLabel(QStringLiteral("materialsFile"), panel);
  // Shows the materials file's trouble if there is any, otherwise the form's material message
  // (showMaterialMessage).
  materialMessage_ = messageLabel(QStringLiteral("materialMessage"), panel);
  addFileRows({ownMaterialsButton_}, materialsFileLabel_, materialMessage_);
  addField(Field::ambient);
  addField(Field::maxRise);

  insulation_ = addChoice("insulation", "И&золяция",
                          u("Как вторичные обмотки отделены от первичной, которую питает сеть: "
                            "провод с тройной изоляцией, лента поверх первичной или только эмаль; "
                            "«по питанию» берёт тройную изоляцию, если питание выше 60 В."));
  // The empty data stands for the empty FormTexts::insulation, which leaves the choice to the
  // supply.
  insulation_->addItem(u("по питанию"), QString());
  insulation_->addItem(u("тройная изоляция (TIW)"), QStringLiteral("tiw"));
  insulation_->addItem(u("лента"), QStringLiteral("tape"));
  insulation_->addItem(u("нет"), QStringLiteral("none"));
  addField(Field::tapeLayers);
  addField(Field::tapeThickness);
  addField(Field::leads);

  addField(Field::supplyMin);
  // A choice of named values, the first of them the advice's default.
  using Items = std::initializer_list<std::pair<const char*, const char*>>;
  // The first item of `items` is the advice's default, the one an unknown or empty value falls
  // back to.
  auto addChoiceOf = [&](const char* name, const char* caption, const char* hint, Items items) {
    QComboBox* combo = addChoice(name, caption, u(hint));
    for (const auto& [text, value] : items) combo->addItem(u(text), QLatin1String(value));
    return combo;
  };
  // Its data values "none" and "pwm" are what FormTexts::regulation holds.
  regulation_ = addChoiceOf("regulation", "Ре&гулирование",
                            "Без регулирования полумост работает с постоянным заполнением, и "
                            "выходы меняются вместе с питанием; ШИМ снижает их до нужных, а "
                            "вторичные обмотки рассчитываются с запасом на нижний предел.",
                            {{"нет", "none"}, {"ШИМ", "pwm"}});
  addField(Field::dutyMax);
  rectifier_ =
      addChoiceOf("rectifier", "Выпрямите&ль",
                  "Как выпрямляются выходы: идеальный не учитывается (так считает "
                  "калькулятор), мост теряет на двух диодах, средняя точка — на одном "
                  "и удваивает витки вторичной обмотки в отверстии.",
                  {{"не учитывать", "ideal"}, {"мост", "bridge"}, {"средняя точка", "centre-tap"}});
  addField(Field::diodeDrop);

  // The twelve option fields' messages share one line, in the order of their rows.
  grid->addWidget(
      messageLine({Field::ku, Field::tolerance, Field::windingTemp, Field::coat, Field::ambient,
                   Field::maxRise, Field::tapeLayers, Field::tapeThickness, Field::leads,
                   Field::supplyMin, Field::dutyMax, Field::diodeDrop},
                  panel),
      row++, 0, 1, 3);

  // The series under their caption: beside it they would widen the options past the fields.
  grid->addWidget(new platform::LineLabel(u("Серии колец"), panel), row++, 0, 1, 3);
  auto* seriesRow = new QVBoxLayout;
  // The boxes are indented by two average characters under their caption.
  seriesRow->setContentsMargins(fontMetrics().averageCharWidth() * 2, 0, 0, 0);
  const QString seriesHint = u("Перебирать ли стандартные кольца этой серии.");
  // Box k is FormTexts::series[k], named and captioned by kSeriesNames[k] and kSeriesCaptions[k].
  for (std::size_t k = 0; k < series_.size(); ++k) {
    series_[k] = new QCheckBox(u(kSeriesCaptions[k]), panel);
    series_[k]->setObjectName(QLatin1String(kSeriesNames[k]));
    series_[k]->setToolTip(seriesHint);
    describe(series_[k], u("Серия ") + u(kSeriesCaptions[k]), seriesHint);
    seriesRow->addWidget(series_[k]);
  }
  grid->addLayout(seriesRow, row++, 0, 1, 3);
  seriesMessage_ = messageLabel(QStringLiteral("seriesMessage"), panel);
  grid->addWidget(seriesMessage_, row++, 0, 1, 3);

  ownRingsButton_ = actionButton(
      ownRingsAction_, ownRingsAction_->text(), "ownRings", u("Мои кольца"),
      u("Загружает свои кольца из текстового файла и читает его снова, когда он меняется."), panel);
  forgetRingsButton_ = new QPushButton(u("У&брать"), panel);
  forgetRingsButton_->setObjectName(QStringLiteral("forgetRings"));
  const QString forgetHint = u("Убирает свои кольца из расчёта; файл остаётся на месте.");
  forgetRingsButton_->setToolTip(forgetHint);
  describe(forgetRingsButton_, u("Убрать мои кольца"), forgetHint);
  // Disabled until a rings file is shown: showStoredRingsFile enables it while a file name is
  // known.
  forgetRingsButton_->setEnabled(false);
  connect(forgetRingsButton_, &QPushButton::clicked, this, &InputsPanel::forgetRingsRequested);
  ringsFileLabel_ = fileLabel(QStringLiteral("ringsFile"), panel);
  // Replaced by showStoredRingsFile when a file is known.
  ringsFileLabel_->setText(u("не загружены"));
  ringsMessage_ = messageLabel(QStringLiteral("ringsMessage"), panel);
  addFileRows({ownRingsButton_, forgetRingsButton_}, ringsFileLabel_, ringsMessage_);

  drawerButton_ = actionButton(
      drawerAction_, drawerAction_->text(), "drawer", u("Ящик колец"),
      u("Открывает ящик колец: свои кольца с числом, ферритом и μ, которые считаются всегда."),
      panel);
  auto* drawerRow = new QHBoxLayout;
  drawerRow->addWidget(drawerButton_);
  drawerRow->addStretch(1);
  grid->addLayout(drawerRow, row++, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  // The same minimum width as the transformer grid's caption column, so the fields of both groups
  // line up.
  grid->setColumnMinimumWidth(0, widestCaption());
  return panel;
}

// Builds the options only once. Their widgets are filled from storedForm_ before any signal is
// connected, so filling them emits no changed.
void InputsPanel::buildOptionsPanel() {
  if (optionsPanel_ != nullptr) return;
  optionsPanel_ = createOptionsPanel();
  optionsPanel_->hide();
  // Inserted right after the toggle, above the stretch that closes the column.
  column_->insertWidget(column_->indexOf(optionsToggle_) + 1, optionsPanel_);
  for (std::size_t i = index(Field::ku); i < kFieldCount; ++i)
    fields_[i].edit->setText(qText(storedForm_.texts[i]));
  // findData gives -1 for a value not in the list; max with 0 then picks the first item, the
  // default.
  grade_->setCurrentIndex(std::max(grade_->findData(storedForm_.grade), 0));
  fillMaterials(storedForm_.material);
  insulation_->setCurrentIndex(std::max(insulation_->findData(qText(storedForm_.insulation)), 0));
  regulation_->setCurrentIndex(std::max(regulation_->findData(qText(storedForm_.regulation)), 0));
  rectifier_->setCurrentIndex(std::max(rectifier_->findData(qText(storedForm_.rectifier)), 0));
  for (std::size_t k = 0; k < series_.size(); ++k) series_[k]->setChecked(storedForm_.series[k]);
  // Shows file names and messages that arrived while the panel did not exist.
  showStoredRingsFile();
  showMaterialMessage();

  // Connected only now, after filling, so the filling itself marks nothing as changed.
  connectFields(Field::ku, Field::diodeDrop);
  connect(grade_, &QComboBox::currentIndexChanged, this, &InputsPanel::changed);
  connect(material_, &QComboBox::currentIndexChanged, this, &InputsPanel::changed);
  connect(insulation_, &QComboBox::currentIndexChanged, this, &InputsPanel::changed);
  connect(regulation_, &QComboBox::currentIndexChanged, this, &InputsPanel::changed);
  connect(rectifier_, &QComboBox::currentIndexChanged, this, &InputsPanel::changed);
  for (QCheckBox* box : series_) connect(box, &QCheckBox::toggled, this, &InputsPanel::changed);

  const auto edit = [this](Field field) -> QWidget* { return fields_[index(field)].edit; };
  std::vector<QWidget*> order = {optionsToggle_,
                                 edit(Field::ku),
                                 edit(Field::tolerance),
                                 grade_,
                                 edit(Field::windingTemp),
                                 edit(Field::coat),
                                 material_,
                                 ownMaterialsButton_,
                                 edit(Field::ambient),
                                 edit(Field::maxRise),
                                 insulation_,
                                 edit(Field::tapeLayers),
                                 edit(Field::tapeThickness),
                                 edit(Field::leads),
                                 edit(Field::supplyMin),
                                 regulation_,
                                 edit(Field::dutyMax),
                                 rectifier_,
                                 edit(Field::diodeDrop)};
  order.insert(order.end(), series_.begin(), series_.end());
  order.insert(order.end(), {ownRingsButton_, forgetRingsButton_, drawerButton_});
  // nextInTabOrder_, when set, follows the last button, so Tab leaves the panel where the window
  // expects.
  if (nextInTabOrder_ != nullptr) order.push_back(nextInTabOrder_);
  chainTabOrder(order);
  // Reads the form again so that fields created just now get their red frames and messages. Rings
  // are counted only while a rings file is known.
  showMessages(readForm(form(), ringsFileName_.isEmpty() ? 0 : ringsCount_, ownMaterials_));
}

// The options open below the inputs, no wider than they are; the pane asks
// for its width again, and gives it back when they fold.
void InputsPanel::showOptions(bool open) {
  // The first opening builds the options. Folding them before they were ever built has nothing to
  // hide. updateGeometry makes the layout ask for this pane's size again.
  optionsToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
  if (open) buildOptionsPanel();
  if (optionsPanel_ != nullptr) optionsPanel_->setVisible(open);
  updateGeometry();
}

// As wide as the fields and the scroll bar beside them, so that no field is
// ever under the bar; as low as a few fields, the rest a scroll away.
QSize InputsPanel::minimumSizeHint() const {
  // The panel's narrowest width plus the scroll bar and the frame on both sides, so the bar never
  // covers a field; eight lines high at least.
  const int bar = verticalScrollBar()->sizeHint().width();
  return {widget()->minimumSizeHint().width() + bar + 2 * frameWidth(), fontMetrics().height() * 8};
}

QSize InputsPanel::sizeHint() const {
  // Prefers the whole panel's height, so nothing needs scrolling when the window has room.
  return {minimumSizeHint().width(), widget()->sizeHint().height()};
}

// The range is inclusive, and every field in it must already have its edit.
void InputsPanel::connectFields(Field first, Field last) {
  for (std::size_t i = index(first); i <= index(last); ++i)
    connect(fields_[i].edit, &QLineEdit::textChanged, this, &InputsPanel::changed);
}

// Starts from storedForm_, so fields and choices not yet built give their stored values. The edits
// that exist overwrite their texts.
FormTexts InputsPanel::form() const {
  FormTexts form = storedForm_;
  for (std::size_t i = 0; i < kFieldCount; ++i)
    if (fields_[i].edit != nullptr) form.texts[i] = fields_[i].edit->text().toStdString();
  // Without the options panel, the choices and series stay as storedForm_ holds them.
  if (optionsPanel_ == nullptr) return form;
  form.grade = grade_->currentData().toInt();
  form.material = material_->currentData().toString().toStdString();
  form.insulation = insulation_->currentData().toString().toStdString();
  form.regulation = regulation_->currentData().toString().toStdString();
  form.rectifier = rectifier_->currentData().toString().toStdString();
  for (std::size_t k = 0; k < series_.size(); ++k) form.series[k] = series_[k]->isChecked();
  return form;
}

// Quietly: the window reads the form once it is all in place.
void InputsPanel::setForm(const FormTexts& form) {
  // Blocking this panel's own signals silences changed, since every edit and combo reaches the
  // window through it. The whole form is stored, so an options panel built later shows these
  // values.
  const QSignalBlocker quiet(this);
  storedForm_ = form;
  for (std::size_t i = 0; i < kFieldCount; ++i)
    if (fields_[i].edit != nullptr) fields_[i].edit->setText(qText(form.texts[i]));
  if (optionsPanel_ == nullptr) return;
  grade_->setCurrentIndex(std::max(grade_->findData(form.grade), 0));
  fillMaterials(form.material);
  insulation_->setCurrentIndex(std::max(insulation_->findData(qText(form.insulation)), 0));
  regulation_->setCurrentIndex(std::max(regulation_->findData(qText(form.regulation)), 0));
  rectifier_->setCurrentIndex(std::max(rectifier_->findData(qText(form.rectifier)), 0));
  for (std::size_t k = 0; k < series_.size(); ++k) series_[k]->setChecked(form.series[k]);
}

// The list of materials with `chosen` chosen; quietly, as setForm is.
void InputsPanel::fillMaterials(const std::string& chosen) {
  // Blocks the combo's own signals, so clearing and refilling does not emit changed. The list is
  // "не задан" with empty data, then the user's materials marked "мой: ", then the catalogue
  // without those named like one of the user's.
  const QSignalBlocker quiet(material_);
  material_->clear();
  material_->addItem(u("не задан"), QString());
  for (const advice::Ferrite& m : ownMaterials_)
    material_->addItem(u("мой: ") + qText(advice::material_choice_text(m)), qText(m.name));
  for (const advice::Ferrite& m : advice::ferrites())
    if (advice::find_ferrite(m.name, ownMaterials_) == nullptr)
      material_->addItem(qText(advice::material_choice_text(m)), qText(m.name));
  // The chosen name is looked up among the user's materials first.
  const advice::Ferrite* found =
      chosen.empty() ? nullptr : advice::find_own_first(chosen, ownMaterials_);
  const QString name = qText(found != nullptr ? found->name : chosen);
  // A chosen material that no list holds is added as "NAME — не загружен", with NAME as its data,
  // so it stays chosen and form() still returns it. For example, "Мой" with no file loaded. An
  // empty `chosen` selects the first item, "не задан".
  if (!chosen.empty() && found == nullptr)
    material_->addItem(u("%1 — не загружен").arg(name), name);
  material_->setCurrentIndex(std::max(material_->findData(name), 0));
}

void InputsPanel::setOwnMaterials(std::vector<advice::Ferrite> materials, const QString& fileName) {
  // The current choice is read before the list is replaced, so it survives the new list, or is
  // shown as not loaded.
  const std::string chosen = form().material;
  ownMaterials_ = std::move(materials);
  materialsFileName_ = fileName;
  // Without the options panel the materials are only kept; buildOptionsPanel fills the list and
  // messages from them later.
  if (optionsPanel_ == nullptr) return;
  fillMaterials(chosen);
  showMaterialMessage();
}

void InputsPanel::showMaterialsMessage(const QString& message) {
  // A file's trouble opens the options so that it is seen; an empty message leaves them as they
  // are.
  if (!message.isEmpty()) optionsToggle_->setChecked(true);
  materialsFileMessage_ = message;
  showMaterialMessage();
}

// The file's trouble before the form's: the form's follows from it.
void InputsPanel::showMaterialMessage() {
  // Nothing is shown until the options exist.
  if (materialMessage_ == nullptr) return;
  // For example, "name: 3 материала", the count declined by advice::plural.
  materialsFileLabel_->setText(
      materialsFileName_.isEmpty()
          ? u("свои материалы не загружены")
          : materialsFileName_ + u(": ") +
                qText(advice::plural(static_cast<long long>(ownMaterials_.size()), "материал",
                                     "материала", "материалов")));
  // The file's message wins, since the form's material message follows from it.
  const QString message =
      materialsFileMessage_.isEmpty() ? readingMaterialMessage_ : materialsFileMessage_;
  materialMessage_->setText(message);
  materialMessage_->setVisible(!message.isEmpty());
}

void InputsPanel::showMessages(const FormReading& reading) {
  // Opens the options when the rings, the material or any field from ku on has a message. If the
  // options are not built yet, opening them builds them, and that reads and shows the form once
  // more before this loop continues.
  const bool optionsWrong =
      !reading.ringsMessage.empty() || !reading.materialMessage.empty() ||
      std::any_of(reading.messages.begin() + static_cast<std::ptrdiff_t>(index(Field::ku)),
                  reading.messages.end(), [](const std::string& m) { return !m.empty(); });
  if (optionsWrong) optionsToggle_->setChecked(true);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const NumberField& f = fields_[i];
    // Skips the options' fields while they do not exist.
    if (f.edit == nullptr) continue;
    const QString message = qText(reading.messages[i]);
    const bool bad = !message.isEmpty();
    // An unchanged message leaves the field as it is, so the style is not reset on every
    // keystroke.
    if (f.message->text() == message) continue;
    f.message->setText(message);
    f.message->setToolTip(message);
    f.message->setVisible(bad);
    f.edit->setStyleSheet(bad ? QLatin1String(kRedFrame) : QString());
    // The state is also kept as the dynamic property "invalid", readable by name.
    f.edit->setProperty("invalid", bad);
    // A bad field describes itself by its message, a good one by its hint.
    f.edit->setAccessibleDescription(bad ? message : u(kFieldTexts[i].hint));
  }
  if (seriesMessage_ != nullptr) {
    seriesMessage_->setText(qText(reading.ringsMessage));
    seriesMessage_->setVisible(!reading.ringsMessage.empty());
  }
  // Kept so that showMaterialMessage can fall back to it when the materials file has no trouble.
  readingMaterialMessage_ = qText(reading.materialMessage);
  showMaterialMessage();
}

void InputsPanel::showExample(bool example) {
  exampleNote_->setVisible(example);
}

bool InputsPanel::optionsShown() const {
  return optionsToggle_->isChecked();
}

void InputsPanel::setOptionsShown(bool shown) {
  optionsToggle_->setChecked(shown);
}

// Kept even before the options exist; showStoredRingsFile shows it once they do.
void InputsPanel::showRingsFile(const QString& fileName, std::size_t rings) {
  ringsFileName_ = fileName;
  ringsCount_ = rings;
  showStoredRingsFile();
}

void InputsPanel::showStoredRingsFile() {
  if (ringsFileLabel_ == nullptr) return;
  // For example, "name: 2 кольца", declined by advice::plural; with no file, "не загружены".
  ringsFileLabel_->setText(ringsFileName_.isEmpty()
                               ? u("не загружены")
                               : ringsFileName_ + u(": ") +
                                     qText(advice::plural(static_cast<long long>(ringsCount_),
                                                          "кольцо", "кольца", "колец")));
  forgetRingsButton_->setEnabled(!ringsFileName_.isEmpty());
}

void InputsPanel::showRingsMessage(const QString& message) {
  // A non-empty message opens the options, which builds them, so ringsMessage_ exists for it. An
  // empty message with no panel has nothing to clear.
  if (!message.isEmpty()) optionsToggle_->setChecked(true);
  if (ringsMessage_ == nullptr) return;
  ringsMessage_->setText(message);
  ringsMessage_->setVisible(!message.isEmpty());
}

void InputsPanel::focusOwnRings() {
  // The button exists only once the options have been built.
  if (ownRingsButton_ != nullptr) ownRingsButton_->setFocus();
}

std::vector<QWidget*> InputsPanel::tabOrder() const {
  std::vector<QWidget*> order;
  // The transformer and load edits in Field order, then the toggle; buildOptionsPanel continues
  // the chain from the toggle.
  for (std::size_t i = 0; i <= index(Field::load3Current); ++i) order.push_back(fields_[i].edit);
  order.push_back(optionsToggle_);
  return order;
}

}  // namespace advisor_window
