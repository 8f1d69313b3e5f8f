#include "ui/main_window/main_window.h"

#include <QAction>
#include <QEvent>
#include <QString>
#include <string_view>

#include "engine/design_text.h"
#include "engine/numeric_text.h"
#include "ui/about_window/about_window.h"
#include "ui/platform/controls.h"
#include "ui/platform/error_box.h"
#include "ui/platform/menu_bar.h"

TForm1* Form1 = nullptr;

namespace {

// Colours of the layout, by the names the layout gives them.
const QColor clSilver(192, 192, 192);
const QColor clYellow(255, 255, 0);
const QColor clAqua(0, 255, 255);
const QColor clWhite(255, 255, 255);
const QColor clLime(0, 255, 0);
const QColor clRed(255, 0, 0);

constexpr QSize kClientSize(697, 455);
constexpr QSize kFieldSize(89, 21);
constexpr int kCaptionLeft = 16;

// The window font, the result slots' own and the banners'.
constexpr const char* kWindowFace = "MS Sans Serif";
constexpr int kWindowFontHeight = 11;  // px
constexpr int kSlotFontHeight = 13;    // px
constexpr const char* kBannerFace = "Times New Roman";
constexpr int kBannerFontHeight = 16;  // px, bold

QString text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

struct Caption {
  int top;
  const char* text;  // also the caption's hint
};

constexpr std::array<Caption, 6> kInputCaptions = {{
    {16, "Максимальное значение индукции магнитопровода Bмакс., Тесла"},
    {40, "Напряжение(я) подводимое(ые) к нагрузке Uн, В"},
    {64, "Постоянное напряжение, питающее преобразователь Uпит, В"},
    {88, "Типоразмер тороидального трансформатора, мм"},
    {112, "Ток(и), потребляемый(ые) нагрузкой, Iн, А"},
    {136, "Частота преобразования F, кГц"},
}};

// Label7 … Label17. The "P" of "Pгаб", "Pисп" and "Pн" is Latin, the "Т" of "Т2" Cyrillic.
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

TForm1::TForm1(QWidget* parent) : platform::Form(parent) {
  setUpWindow();
  createFrames();
  createCaptions();
  createPicture();
  createResultSlots();
  createSeparator();
  createFields();
  createBanners();
  createMenu();
}

TForm1::~TForm1() = default;

void TForm1::setUpWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(text("Зеловит"));
  setToolWindowFrame();
  setClient(kClientSize, clSilver);
  client()->setFont(platform::layoutFont(text(kWindowFace), kWindowFontHeight));
  setCentredOnDesktop(true);
}

void TForm1::createFrames() {
  Bevel3 = new platform::Bevel(client(), platform::Bevel::Shape::lowered);
  placed(Bevel3, "Bevel3", {8, 176}, {681, 273}, nullptr, Qt::ArrowCursor);
  Bevel1 = new platform::Bevel(client(), platform::Bevel::Shape::lowered);
  placed(Bevel1, "Bevel1", {8, 8}, {681, 157}, nullptr, Qt::ArrowCursor);
}

void TForm1::createCaptions() {
  const std::array<platform::Label**, 17> members = {
      &Label1,  &Label2,  &Label3,  &Label4,  &Label5,  &Label6,  &Label7,  &Label8, &Label9,
      &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16, &Label17};
  for (std::size_t i = 0; i < members.size(); ++i) {
    const bool input = i < kInputCaptions.size();
    const Caption& caption = input ? kInputCaptions[i] : kResultCaptions[i - kInputCaptions.size()];
    auto* label = new platform::Label(client(), input ? clYellow : clAqua);
    const QByteArray name = "Label" + QByteArray::number(static_cast<int>(i) + 1);
    placed(label, name.constData(), {kCaptionLeft, caption.top}, {}, caption.text,
           Qt::WhatsThisCursor);
    label->setCaption(text(caption.text));  // sizes the label to its text
    *members[i] = label;
  }
}

void TForm1::createPicture() {
  Image1 = new platform::Image(client(), QStringLiteral(":/zelovit/schematic.svg"));
  placed(Image1, "Image1", {422, 232}, {259, 161}, kPictureHint, Qt::CrossCursor);
}

void TForm1::createResultSlots() {
  const std::array<platform::Label**, 15> members = {&L20, &L21, &L22, &L23, &L24, &L25, &L26, &L27,
                                                     &L28, &L29, &L30, &L31, &L32, &L33, &L34};
  const QFont slotFont = platform::layoutFont(text(kWindowFace), kSlotFontHeight);
  for (const int i : kSlotCreationOrder) {
    const Place& place = kResultSlots[i];
    auto* slot = new platform::Label(client(), clWhite);
    slot->setFont(slotFont);
    const QByteArray name = "L" + QByteArray::number(20 + i);
    placed(slot, name.constData(), {place.left, place.top}, {}, place.hint, Qt::ArrowCursor);
    slot->setVisible(false);
    *members[i] = slot;
    L[i] = slot;
  }
}

void TForm1::createSeparator() {
  Bevel2 = new platform::Bevel(client(), platform::Bevel::Shape::raised);
  placed(Bevel2, "Bevel2", {8, 168}, {681, 5}, nullptr, Qt::ArrowCursor);
}

void TForm1::createFields() {
  const std::array<platform::Edit**, 12> members = {&E1, &E2, &E3, &E4,  &E5,  &E6,
                                                    &E7, &E8, &E9, &E10, &E11, &E12};
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Place& place = kFields[i];
    auto* field = new platform::Edit(client());
    const QByteArray name = "E" + QByteArray::number(static_cast<int>(i) + 1);
    placed(field, name.constData(), {place.left, place.top}, kFieldSize, place.hint,
           Qt::IBeamCursor);
    field->setText(QStringLiteral("0"));
    *members[i] = field;
    E[i] = field;
  }
  for (std::size_t i = 1; i < E.size(); ++i) setTabOrder(E[i - 1], E[i]);
}

void TForm1::createBanners() {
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
  StaticText3 = banner("StaticText3", {504, 179, 97, 23}, clRed, "Pгаб < Pисп", kNotAdequateHint);
  StaticText2 = banner("StaticText2", {422, 201, 259, 25}, clRed, "Примените другой магнитопровод",
                       kNotAdequateHint);
  StaticText1 =
      banner("StaticText1", {422, 192, 259, 23}, clLime, "Условие Pгаб > Pисп выполняется",
             "Pгаб>Pисп. Значит, данный магнитопровод можно использовать для "
             "обеспечения заданных тока(ов) и напряжения(ий) в нагрузке.");
}

void TForm1::createMenu() {
  MainMenu1 = new platform::MenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  setMenuBar(MainMenu1);
  N1 = MainMenu1->addCommand(
      QStringLiteral("N1"), text("Рассчитать!"),
      platform::menuImage(QStringLiteral(":/zelovit/menu_calculate.png")),
      text("Рассчитать! Для получения верного результата все поля ввода данных, необходимых для "
           "расчёта, должны быть заполнены."));
  N2 = MainMenu1->addCommand(QStringLiteral("N2"), text("Выйти"),
                             platform::menuImage(QStringLiteral(":/zelovit/menu_exit.png")),
                             text("Выйти из программы"));
  N3 = MainMenu1->addCommand(QStringLiteral("N3"), text("О программе"),
                             platform::menuImage(QStringLiteral(":/zelovit/menu_about.png")),
                             text("О программе"));
  connect(N1, &QAction::triggered, this, [this] { platform::runCommand([this] { N1Click(); }); });
  connect(N2, &QAction::triggered, this, [this] { platform::runCommand([this] { N2Click(); }); });
  connect(N3, &QAction::triggered, this, [this] { platform::runCommand([this] { N3Click(); }); });
}

void TForm1::changeEvent(QEvent* event) {
  // The user changed the regional settings: numbers are read and written
  // with the new separator from the next command on.
  if (event->type() == QEvent::LocaleChange) engine::reread_decimal_separator();
  platform::Form::changeEvent(event);
}

void TForm1::N2Click() {
  close();
}

void TForm1::N3Click() {
  Form1->setVisible(false);
  Form2->setVisible(true);
}

void TForm1::N1Click() {
  // Field by field: a field is read only once the one before it is stored,
  // so a bad text stops the command before anything on screen changes.
  for (std::size_t i = 0; i < E.size(); ++i) {
    const QByteArray text = E[i]->text().toUtf8();
    inputs_.*engine::kInputFields[i] =
        engine::parse_number(std::string_view(text.constData(), text.size()));
  }
  if (engine::assess_core(inputs_, results_) == engine::CoreVerdict::too_small) {
    StaticText2->setVisible(true);
    StaticText3->setVisible(true);
    StaticText1->setVisible(false);
    for (platform::Label* slot : L) slot->setVisible(false);  // captions stay as they were
    return;
  }
  StaticText2->setVisible(false);
  StaticText3->setVisible(false);
  // A fault here leaves an earlier result and its green banner on screen.
  engine::size_windings(inputs_, results_);
  for (platform::Label* slot : L) slot->setVisible(true);
  StaticText1->setVisible(true);
  for (std::size_t i = 0; i < L.size(); ++i) {
    L[i]->setCaption(QString::fromStdString(engine::slot_text(results_, engine::kResultSlots[i])));
  }
}
