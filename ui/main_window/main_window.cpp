#include "ui/main_window/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QString>
#include <string_view>

#include "engine/design_text.h"
#include "engine/numeric_text.h"
#include "ui/platform/announcer.h"
#include "ui/platform/controls.h"
#include "ui/platform/error_box.h"
#include "ui/platform/look.h"
#include "ui/platform/menu_bar.h"
#include "ui/platform/menu_image.h"

namespace {

namespace colors = platform::colors;

// Copy the whole report, and have it read out; they collide with nothing the
// fields, the menu bar or a screen reader take.
const QKeySequence kCopyAllKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence kSpeakAllKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
const QKeySequence kAdviseRingKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_K);
using platform::text;

constexpr QSize kClientSize(697, 455);
constexpr QSize kFieldSize(89, 21);
constexpr int kCaptionLeft = 16;

// The window font, the result slots' own and the banners'.
constexpr const char* kWindowFace = "MS Sans Serif";
constexpr int kWindowFontHeight = 11;  // px
constexpr int kSlotFontHeight = 13;    // px
constexpr const char* kBannerFace = "Times New Roman";
constexpr int kBannerFontHeight = 16;  // px, bold

struct Caption {
  int top;
  const char* text;  // also the caption's hint
};

// Label1 … Label6.
constexpr std::array<Caption, 6> kInputCaptions = {{
    {16, "Максимальное значение индукции магнитопровода Bмакс., Тесла"},
    {40, "Напряжение(я) подводимое(ые) к нагрузке Uн, В"},
    {64, "Постоянное напряжение, питающее преобразователь Uпит, В"},
    {88, "Типоразмер тороидального трансформатора, мм"},
    {112, "Ток(и), потребляемый(ые) нагрузкой, Iн, А"},
    {136, "Частота преобразования F, кГц"},
}};

// Label7 … Label17, after Label1 … Label6 above. The "P" of "Pгаб", "Pисп" and
// "Pн" is Latin, the "Т" of "Т2" Cyrillic.
constexpr std::array<Caption, 11> kResultCaptions = {{
    {184, "Габаритная мощность трансформатора Pгаб, Вт"},
    {208, "Диаметр провода первичной обмотки Т2, мм"},
    {232, "Число витков первичной обмотки Т2 w1, витков"},
    {256, "Используемая мощность трансформатора Т2 Pисп, Вт"},
    {280, "Максимальный ток первичной обмотки Т2 I1, А"},
    {304, "Мощность, потребляемая нагрузкой, Pн, Вт"},
    {328, "Напряжение на первичной обмотке Т2 U1, B"},
    {352, "Площадь окна выбранного магнитопровода So, см2"},
    {376, "Площадь сечения выбранного магнитопровода Sc, см2"},
    {400, "Диаметр провода(ов) вторичной(ых) обмотки(ок) Т2, мм"},
    {424, "Число витков вторичной(ых) обмотки(ок) Т2 w2, витков"},
}};

struct Place {
  int left;
  int top;
  const char* hint;
};

// E1 … E12, in tab order.
constexpr std::array<Place, 12> kFields = {{
    {384, 16, "Данные, необходимые для расчёта"},
    {384, 40, "Данные, необходимые для расчёта. Первое напряжение."},
    {488, 40, "Данные, необходимые для расчёта. Второе напряжение."},
    {592, 40, "Данные, необходимые для расчёта. Третье напряжение."},
    {384, 64, "Данные, необходимые для расчёта"},
    {384, 88, "Данные, необходимые для расчёта. Внешний диаметр магнитопровода."},
    {488, 88, "Данные, необходимые для расчёта. Внутренний диаметр магнитопровода."},
    {592, 88, "Данные, необходимые для расчёта. Высота магнитопровода."},
    {384, 112, "Данные, необходимые для расчёта. Первый ток."},
    {488, 112, "Данные, необходимые для расчёта. Второй ток."},
    {592, 112, "Данные, необходимые для расчёта. Третий ток."},
    {384, 136, "Данные, необходимые для расчёта"},
}};

// L20 … L34. L34 stands one pixel lower than L32 and L33.
constexpr std::array<Place, 15> kResultSlots = {{
    {312, 184, "Результат расчёта. Габаритная мощность трансформатора Pгаб, Вт."},
    {312, 208, "Результат расчёта. Диаметр провода первичной обмотки Т2, мм."},
    {312, 232, "Результат расчёта. Число витков первичной обмотки Т2 w1, витков."},
    {312, 256, "Результат расчёта. Используемая мощность трансформатора Т2 Pисп, Вт."},
    {312, 280, "Результат расчёта. Максимальный ток первичной обмотки Т2 I1, А."},
    {312, 304, "Результат расчёта. Мощность, потребляемая нагрузкой, Pн, Вт."},
    {312, 328, "Результат расчёта. Напряжение на первичной обмотке Т2 U1, B."},
    {312, 352, "Результат расчёта. Площадь окна выбранного магнитопровода So, см2."},
    {312, 376, "Результат расчёта. Площадь сечения выбранного магнитопровода Sc, см2."},
    {312, 400, "Результат расчёта. Диаметр провода первой вторичной обмотки Т2, мм."},
    {440, 400, "Результат расчёта. Диаметр провода второй вторичной обмотки Т2, мм."},
    {560, 400, "Результат расчёта. Диаметр провода третьей вторичной обмотки Т2, мм."},
    {312, 424, "Результат расчёта. Число витков первой вторичной обмотки Т2 w2, витков."},
    {440, 424, "Результат расчёта. Число витков второй вторичной обмотки Т2 w2, витков."},
    {560, 425, "Результат расчёта. Число витков третьей вторичной обмотки Т2 w2, витков."},
}};

// The slots are created in this order, which sets their stacking; they never overlap.
constexpr std::array<int, 15> kSlotCreationOrder = {0, 1, 2,  3,  4,  5,  6, 7,
                                                    8, 9, 12, 10, 11, 13, 14};

constexpr const char* kNotAdequateHint =
    "Pгаб<Pисп. Значит, данный магнитопровод нельзя использовать для обеспечения заданных "
    "тока(ов) и напряжения(ий) в нагрузке.";

constexpr const char* kPictureHint =
    "Принципиальная схема. На схеме для упрощения показана одна вторичная обмотка у "
    "трансформатора Т2, но в расчёте их может быть одна, две или три.";

// What a screen reader calls the schematic.
constexpr const char* kPictureName = "Принципиальная схема";

// The fields of each input caption's row, and the slots of each result
// caption's row (indices into E1 … E12 and L20 … L34), left to right.
using Row = std::array<int, 3>;  // -1 where the row is shorter
constexpr std::array<Row, 6> kFieldRows = {
    {{0, -1, -1}, {1, 2, 3}, {4, -1, -1}, {5, 6, 7}, {8, 9, 10}, {11, -1, -1}}};
constexpr std::array<Row, 11> kSlotRows = {{{0, -1, -1},
                                            {1, -1, -1},
                                            {2, -1, -1},
                                            {3, -1, -1},
                                            {4, -1, -1},
                                            {5, -1, -1},
                                            {6, -1, -1},
                                            {7, -1, -1},
                                            {8, -1, -1},
                                            {9, 10, 11},
                                            {12, 13, 14}}};

// The hints of the fields all open with this; rows of three go on with the field's place.
constexpr const char* kFieldHintStart = "Данные, необходимые для расчёта";

// A field's accessible name: its row's caption, and in a row of three its
// place as the hint says it ("…, В, первое напряжение").
QString fieldName(const QString& caption, const QString& hint) {
  const QString start = text(kFieldHintStart) + QStringLiteral(". ");
  if (!hint.startsWith(start)) return caption;
  QString place = hint.mid(start.size());
  if (place.endsWith(QLatin1Char('.'))) place.chop(1);
  if (!place.isEmpty()) place[0] = place[0].toLower();
  return caption + QStringLiteral(", ") + place;
}

// The whole rect the results block takes: its frame and everything inside.
constexpr QRect kResultsBlock(8, 176, 681, 273);

// Places one control and gives it its name, hint and cursor. A control that
// sizes itself (a label) is given no size.
template <typename Control>
Control* placed(Control* control, const char* name, QPoint at, QSize size, const char* hint,
                Qt::CursorShape cursor) {
  control->setObjectName(QString::fromLatin1(name));
  control->move(at);
  if (size.isValid()) control->resize(size);
  if (hint != nullptr) control->setToolTip(text(hint));
  control->setCursor(cursor);
  return control;
}

}  // namespace

namespace main_window {

MainWindow::MainWindow(QWidget* parent)
    : platform::Form(parent), separator_(engine::locale_decimal_separator()) {
  setUpWindow();
  createFrames();
  createCaptions();
  createPicture();
  createResultSlots();
  createSeparator();
  createFields();
  createBanners();
  createMenu();
  createCopying();
  createAnnouncer();
}

MainWindow::~MainWindow() = default;

void MainWindow::setUpWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(text("Зеловит"));
  setToolWindowFrame();
  setClient(kClientSize, colors::silver);
  client()->setFont(platform::layoutFont(text(kWindowFace), kWindowFontHeight));
  setCentredOnDesktop(true);
}

void MainWindow::createFrames() {
  // The results' frame first: the inputs' frame lies above it.
  placed(new platform::Bevel(client(), platform::Bevel::Shape::lowered), "Bevel3", {8, 176},
         {681, 273}, nullptr, Qt::ArrowCursor);
  placed(new platform::Bevel(client(), platform::Bevel::Shape::lowered), "Bevel1", {8, 8},
         {681, 157}, nullptr, Qt::ArrowCursor);
}

void MainWindow::createCaptions() {
  constexpr std::size_t kCaptions = kInputCaptions.size() + kResultCaptions.size();
  for (std::size_t i = 0; i < kCaptions; ++i) {
    const bool input = i < kInputCaptions.size();
    const Caption& caption = input ? kInputCaptions[i] : kResultCaptions[i - kInputCaptions.size()];
    auto* label = new platform::Label(client(), input ? colors::yellow : colors::aqua);
    const QByteArray name = "Label" + QByteArray::number(static_cast<int>(i) + 1);
    placed(label, name.constData(), {kCaptionLeft, caption.top}, {}, caption.text,
           Qt::WhatsThisCursor);
    label->setCaption(text(caption.text));  // sizes the label to its text
  }
}

void MainWindow::createPicture() {
  auto* picture = new platform::Image(client(), QStringLiteral(":/zelovit/schematic.svg"));
  placed(picture, "Image1", {422, 232}, {259, 161}, kPictureHint, Qt::CrossCursor);
  picture->setAccessibleName(text(kPictureName));
}

void MainWindow::createResultSlots() {
  const QFont slotFont = platform::layoutFont(text(kWindowFace), kSlotFontHeight);
  for (const int i : kSlotCreationOrder) {
    const Place& place = kResultSlots[i];
    auto* slot = new platform::Label(client(), colors::white);
    slot->setFont(slotFont);
    const QByteArray name = "L" + QByteArray::number(20 + i);
    placed(slot, name.constData(), {place.left, place.top}, {}, place.hint, Qt::ArrowCursor);
    slot->setVisible(false);
    resultSlots_[i] = slot;
  }
}

void MainWindow::createSeparator() {
  placed(new platform::Bevel(client(), platform::Bevel::Shape::raised), "Bevel2", {8, 168},
         {681, 5}, nullptr, Qt::ArrowCursor);
}

void MainWindow::createFields() {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const Place& place = kFields[i];
    auto* field = new platform::Edit(client());
    const QByteArray name = "E" + QByteArray::number(static_cast<int>(i) + 1);
    placed(field, name.constData(), {place.left, place.top}, kFieldSize, place.hint,
           Qt::IBeamCursor);
    field->setText(QStringLiteral("0"));
    fields_[i] = field;
  }
  for (std::size_t i = 1; i < fields_.size(); ++i) setTabOrder(fields_[i - 1], fields_[i]);
  for (std::size_t row = 0; row < kFieldRows.size(); ++row) {
    for (const int i : kFieldRows[row]) {
      if (i < 0) continue;
      fields_[i]->setAccessibleName(
          fieldName(text(kInputCaptions[row].text), text(kFields[i].hint)));
    }
  }
}

void MainWindow::createBanners() {
  const QFont bannerFont = platform::layoutFont(text(kBannerFace), kBannerFontHeight, true);
  const auto banner = [&](const char* name, QRect geometry, const QColor& color,
                          const char* caption, const char* hint) {
    auto* control = new platform::StaticText(client(), color, text(caption));
    placed(control, name, geometry.topLeft(), geometry.size(), hint, Qt::WhatsThisCursor);
    control->setFont(bannerFont);
    control->setLayoutDirection(Qt::LeftToRight);
    control->setVisible(false);
    return control;
  };
  // Later ones lie above earlier ones: StaticText1 over StaticText2 over StaticText3.
  tooSmallBanner_ =
      banner("StaticText3", {504, 179, 97, 23}, colors::red, "Pгаб < Pисп", kNotAdequateHint);
  otherCoreBanner_ = banner("StaticText2", {422, 201, 259, 25}, colors::red,
                            "Примените другой магнитопровод", kNotAdequateHint);
  adequateBanner_ =
      banner("StaticText1", {422, 192, 259, 23}, colors::lime, "Условие Pгаб > Pисп выполняется",
             "Pгаб>Pисп. Значит, данный магнитопровод можно использовать для "
             "обеспечения заданных тока(ов) и напряжения(ий) в нагрузке.");
}

void MainWindow::createMenu() {
  menuBar_ = new platform::MenuBar(this);
  menuBar_->setObjectName(QStringLiteral("MainMenu1"));
  setMenuBar(menuBar_);
  calculateAction_ = menuBar_->addCommand(
      QStringLiteral("N1"), text("Рассчитать!"),
      platform::menuImage(QStringLiteral(":/zelovit/menu_calculate.png")),
      text("Рассчитать! Для получения верного результата все поля ввода данных, необходимых для "
           "расчёта, должны быть заполнены."));
  exitAction_ = menuBar_->addCommand(QStringLiteral("N2"), text("Выйти"),
                                     platform::menuImage(QStringLiteral(":/zelovit/menu_exit.png")),
                                     text("Выйти из программы"));
  aboutAction_ = menuBar_->addCommand(
      QStringLiteral("N3"), text("О программе"),
      platform::menuImage(QStringLiteral(":/zelovit/menu_about.png")), text("О программе"));
  connect(calculateAction_, &QAction::triggered, this,
          [this] { platform::runCommand([this] { calculate(); }); });
  connect(exitAction_, &QAction::triggered, this,
          [this] { platform::runCommand([this] { exit(); }); });
  connect(aboutAction_, &QAction::triggered, this,
          [this] { platform::runCommand([this] { showAbout(); }); });
}

void MainWindow::createCopying() {
  // Window shortcuts only: the menu bar keeps its three commands.
  const auto shortcut = [this](const char* name, const QKeySequence& keys) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
  };
  connect(shortcut("copyAll", kCopyAllKeys), &QAction::triggered, this, &MainWindow::copyAll);
  connect(shortcut("speakAll", kSpeakAllKeys), &QAction::triggered, this, &MainWindow::speakAll);
  connect(shortcut("adviseRing", kAdviseRingKeys), &QAction::triggered, this,
          &MainWindow::adviseRing);
  // Context menus over the results block reach the client area, whose
  // captions, slots and banners have none of their own.
  client()->installEventFilter(this);
}

void MainWindow::createAnnouncer() {
  // A child of the window, not of the client area: it paints nothing and
  // stands outside the layout of the controls.
  announcer_ = new platform::Announcer(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client() && event->type() == QEvent::ContextMenu) {
    auto* request = static_cast<QContextMenuEvent*>(event);
    if (kResultsBlock.contains(request->pos())) {
      showCopyMenu(request->pos(), request->globalPos());
      return true;
    }
  }
  return platform::Form::eventFilter(watched, event);
}

void MainWindow::showCopyMenu(QPoint at, QPoint globalAt) {
  QString under;
  QWidget* control = client()->childAt(at);
  if (auto* label = qobject_cast<platform::Label*>(control)) under = label->caption();
  if (auto* banner = qobject_cast<platform::StaticText*>(control)) under = banner->caption();
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copyOne = menu->addAction(text("Копировать"));
  copyOne->setEnabled(!under.isEmpty());
  connect(copyOne, &QAction::triggered, this,
          [under] { QGuiApplication::clipboard()->setText(under); });
  QAction* copyEverything = menu->addAction(text("Копировать всё"));
  copyEverything->setShortcut(kCopyAllKeys);
  connect(copyEverything, &QAction::triggered, this, &MainWindow::copyAll);
  menu->addSeparator();
  QAction* advise = menu->addAction(text("Подобрать кольцо…"));
  advise->setShortcut(kAdviseRingKeys);
  connect(advise, &QAction::triggered, this, &MainWindow::adviseRing);
  menu->popup(globalAt);
}

void MainWindow::copyAll() {
  QGuiApplication::clipboard()->setText(report());
}

void MainWindow::speakAll() {
  announcer_->announce(report());
}

void MainWindow::adviseRing() {
  emit ringAdviceRequested(adviceOptions(), ringTexts());
}

QStringList MainWindow::adviceOptions() const {
  // E1 B, E2…E4 the loads' voltages, E5 the supply, E9…E11 the loads' currents, E12 f.
  const auto typed = [this](std::size_t i) { return fields_[i]->text(); };
  QStringList options = {QStringLiteral("--b=") + typed(0), QStringLiteral("--supply=") + typed(4),
                         QStringLiteral("--freq=") + typed(11)};
  for (std::size_t k = 0; k < 3; ++k) {
    const QString voltage = typed(1 + k);
    const QString current = typed(8 + k);
    // The calculator's unused load is 0 V and 0 A, its fields' first text.
    if (voltage.trimmed() == QStringLiteral("0") && current.trimmed() == QStringLiteral("0"))
      continue;
    options << QStringLiteral("--load=") + voltage + QLatin1Char(':') + current;
  }
  return options;
}

QStringList MainWindow::ringTexts() const {
  return {fields_[5]->text(), fields_[6]->text(), fields_[7]->text()};
}

QString MainWindow::verdict() const {
  QStringList banners;
  for (const platform::StaticText* banner : {adequateBanner_, tooSmallBanner_, otherCoreBanner_}) {
    if (banner->isVisibleTo(client())) banners << banner->caption();
  }
  return banners.join(QLatin1Char('\n'));
}

QString MainWindow::report() const {
  // One line a caption with its row's values, as the window shows them.
  const auto line = [](const char* caption, const QStringList& values) {
    return text(caption) + QStringLiteral(": ") + values.join(QStringLiteral("; ")) +
           QLatin1Char('\n');
  };
  QString report;
  for (std::size_t row = 0; row < kFieldRows.size(); ++row) {
    QStringList values;
    for (const int i : kFieldRows[row]) {
      if (i >= 0) values << fields_[i]->text();
    }
    report += line(kInputCaptions[row].text, values);
  }
  const QString banners = verdict();
  if (!banners.isEmpty()) report += QLatin1Char('\n') + banners + QLatin1Char('\n');
  QString results;
  for (std::size_t row = 0; row < kSlotRows.size(); ++row) {
    QStringList values;
    for (const int i : kSlotRows[row]) {
      if (i >= 0 && resultSlots_[i]->isVisibleTo(client())) values << resultSlots_[i]->caption();
    }
    if (!values.isEmpty()) results += line(kResultCaptions[row].text, values);
  }
  if (!results.isEmpty()) report += QLatin1Char('\n') + results;
  return report;
}

void MainWindow::changeEvent(QEvent* event) {
  // The user changed the regional settings: numbers are read and written
  // with the new separator from the next command on.
  if (event->type() == QEvent::LocaleChange) separator_ = engine::locale_decimal_separator();
  platform::Form::changeEvent(event);
}

void MainWindow::exit() {
  close();
}

void MainWindow::showAbout() {
  emit aboutRequested();
}

void MainWindow::calculate() {
  // The field texts, then the phases in order: a bad text stops the command
  // before anything on screen changes.
  std::array<QByteArray, 12> utf8;
  engine::FieldTexts texts;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    utf8[i] = fields_[i]->text().toUtf8();
    texts[i] = std::string_view(utf8[i].constData(), utf8[i].size());
  }
  engine::read_fields(texts, separator_, inputs_);
  if (engine::assess_core(inputs_, results_) == engine::CoreVerdict::too_small) {
    otherCoreBanner_->setVisible(true);
    tooSmallBanner_->setVisible(true);
    adequateBanner_->setVisible(false);
    for (platform::Label* slot : resultSlots_)
      slot->setVisible(false);  // captions stay as they were
    announcer_->announce(verdict());
    return;
  }
  otherCoreBanner_->setVisible(false);
  tooSmallBanner_->setVisible(false);
  // A fault here leaves an earlier result and its green banner on screen.
  engine::size_windings(inputs_, results_);
  for (platform::Label* slot : resultSlots_) slot->setVisible(true);
  adequateBanner_->setVisible(true);
  const engine::SlotTexts slotTexts = engine::slot_texts(results_, separator_);
  for (std::size_t i = 0; i < resultSlots_.size(); ++i) {
    resultSlots_[i]->setCaption(QString::fromStdString(slotTexts[i]));
  }
  announcer_->announce(verdict());
}

}  // namespace main_window
