// The main window as created: where it first comes up, every control's
// class, name, place, size, texts, hint, colour, font, cursor and visibility,
// the stacking order, the menu bar and which hint shows where.

#include <QAction>
#include <QFontInfo>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <climits>

#include "engine/design_text.h"
#include "tests/ui/gui_test.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/controls.h"
#include "ui/platform/form.h"
#include "ui/platform/menu_bar.h"

namespace {

// Colours as 8-bit RGB: silver client, yellow and aqua captions, white result slots, lime and red
// banners.
const QColor kSilver(192, 192, 192);
const QColor kYellow(255, 255, 0);
const QColor kAqua(0, 255, 255);
const QColor kWhite(255, 255, 255);
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);

// One caption label per row: its object name, top edge, expected width and expected text.
struct CaptionRow {
  const char* name;
  // Tops below 160 mark the captions beside the inputs. The caption test uses that threshold for
  // colour and right-edge limit.
  int top;
  int designWidth;  // measured in the face the layout was drawn with
  const char* text;
};

// Seventeen captions at x 16, one row every 24 pixels. Label1 … Label6 run from 16 to 136, and
// Label7 … Label17 from 184 to 424 after the separator.
const CaptionRow kCaptions[] = {
    {"Label1", 16, 340, "Максимальное значение индукции магнитопровода Bмакс., Тесла"},
    {"Label2", 40, 249, "Напряжение(я) подводимое(ые) к нагрузке Uн, В"},
    {"Label3", 64, 317, "Постоянное напряжение, питающее преобразователь Uпит, В"},
    {"Label4", 88, 253, "Типоразмер тороидального трансформатора, мм"},
    {"Label5", 112, 215, "Ток(и), потребляемый(ые) нагрузкой, Iн, А"},
    {"Label6", 136, 162, "Частота преобразования F, кГц"},
    {"Label7", 184, 248, "Габаритная мощность трансформатора Pгаб, Вт"},
    {"Label8", 208, 231, "Диаметр провода первичной обмотки Т2, мм"},
    {"Label9", 232, 246, "Число витков первичной обмотки Т2 w1, витков"},
    {"Label10", 256, 281, "Используемая мощность трансформатора Т2 Pисп, Вт"},
    {"Label11", 280, 242, "Максимальный ток первичной обмотки Т2 I1, А"},
    {"Label12", 304, 224, "Мощность, потребляемая нагрузкой, Pн, Вт"},
    {"Label13", 328, 227, "Напряжение на первичной обмотке Т2 U1, B"},
    {"Label14", 352, 267, "Площадь окна выбранного магнитопровода So, см2"},
    {"Label15", 376, 284, "Площадь сечения выбранного магнитопровода Sc, см2"},
    {"Label16", 400, 285, "Диаметр провода(ов) вторичной(ых) обмотки(ок) Т2, мм"},
    {"Label17", 424, 282, "Число витков вторичной(ых) обмотки(ок) Т2 w2, витков"},
};

// Used for both fields and slots: object name, top-left corner in client coordinates, and expected
// tooltip.
struct PlaceRow {
  const char* name;
  int left;
  int top;
  const char* hint;
};

// Fields sharing a row sit at x 384, 488 and 592, 104 apart. At 89 pixels wide that leaves
// 15-pixel gaps.
const PlaceRow kFields[] = {
    {"E1", 384, 16, "Данные, необходимые для расчёта"},
    {"E2", 384, 40, "Данные, необходимые для расчёта. Первое напряжение."},
    {"E3", 488, 40, "Данные, необходимые для расчёта. Второе напряжение."},
    {"E4", 592, 40, "Данные, необходимые для расчёта. Третье напряжение."},
    {"E5", 384, 64, "Данные, необходимые для расчёта"},
    {"E6", 384, 88, "Данные, необходимые для расчёта. Внешний диаметр магнитопровода."},
    {"E7", 488, 88, "Данные, необходимые для расчёта. Внутренний диаметр магнитопровода."},
    {"E8", 592, 88, "Данные, необходимые для расчёта. Высота магнитопровода."},
    {"E9", 384, 112, "Данные, необходимые для расчёта. Первый ток."},
    {"E10", 488, 112, "Данные, необходимые для расчёта. Второй ток."},
    {"E11", 592, 112, "Данные, необходимые для расчёта. Третий ток."},
    {"E12", 384, 136, "Данные, необходимые для расчёта"},
};

// Rows shared by L29 … L31 and by L32 … L34 place their slots at x 312, 440 and 560.
const PlaceRow kSlots[] = {
    {"L20", 312, 184, "Результат расчёта. Габаритная мощность трансформатора Pгаб, Вт."},
    {"L21", 312, 208, "Результат расчёта. Диаметр провода первичной обмотки Т2, мм."},
    {"L22", 312, 232, "Результат расчёта. Число витков первичной обмотки Т2 w1, витков."},
    {"L23", 312, 256, "Результат расчёта. Используемая мощность трансформатора Т2 Pисп, Вт."},
    {"L24", 312, 280, "Результат расчёта. Максимальный ток первичной обмотки Т2 I1, А."},
    {"L25", 312, 304, "Результат расчёта. Мощность, потребляемая нагрузкой, Pн, Вт."},
    {"L26", 312, 328, "Результат расчёта. Напряжение на первичной обмотке Т2 U1, B."},
    {"L27", 312, 352, "Результат расчёта. Площадь окна выбранного магнитопровода So, см2."},
    {"L28", 312, 376, "Результат расчёта. Площадь сечения выбранного магнитопровода Sc, см2."},
    {"L29", 312, 400, "Результат расчёта. Диаметр провода первой вторичной обмотки Т2, мм."},
    {"L30", 440, 400, "Результат расчёта. Диаметр провода второй вторичной обмотки Т2, мм."},
    {"L31", 560, 400, "Результат расчёта. Диаметр провода третьей вторичной обмотки Т2, мм."},
    {"L32", 312, 424, "Результат расчёта. Число витков первой вторичной обмотки Т2 w2, витков."},
    {"L33", 440, 424, "Результат расчёта. Число витков второй вторичной обмотки Т2 w2, витков."},
    {"L34", 560, 425, "Результат расчёта. Число витков третьей вторичной обмотки Т2 w2, витков."},
};

// Shared by StaticText2 and StaticText3.
const char* const kRedHint =
    "Pгаб<Pисп. Значит, данный магнитопровод нельзя использовать для обеспечения заданных "
    "тока(ов) и напряжения(ий) в нагрузке.";
// Used by StaticText1 only.
const char* const kGreenHint =
    "Pгаб>Pисп. Значит, данный магнитопровод можно использовать для обеспечения заданных "
    "тока(ов) и напряжения(ий) в нагрузке.";
// Tooltip of Image1. The hint test also looks for it by position.
const char* const kPictureHint =
    "Принципиальная схема. На схеме для упрощения показана одна вторичная обмотка у "
    "трансформатора Т2, но в расчёте их может быть одна, две или три.";

// Each banner's exact geometry, fill colour, caption and tooltip.
struct BannerRow {
  const char* name;
  QRect geometry;
  QColor color;
  const char* caption;
  const char* hint;
};

// StaticText1 (y 192 … 214) and StaticText2 (y 201 … 225) overlap over x 422 … 680. StaticText3
// spans x 504 … 600 and y 179 … 201.
const BannerRow kBanners[] = {
    {"StaticText1", {422, 192, 259, 23}, kLime, "Условие Pгаб > Pисп выполняется", kGreenHint},
    {"StaticText2", {422, 201, 259, 25}, kRed, "Примените другой магнитопровод", kRedHint},
    {"StaticText3", {504, 179, 97, 23}, kRed, "Pгаб < Pисп", kRedHint},
};

// Looks the name up among the window's descendants. It yields null when no object of that name has
// class T, and callers assert against null before use.
template <typename T>
T* find(const QWidget* window, const char* name) {
  return window->findChild<T*>(QString::fromLatin1(name));
}

// QFontInfo reports the family actually matched, not the one requested, so a face that is not
// installed fails here even when the font asks for the right name.
void expectFont(const QWidget* widget, const char* family, int pixels, bool bold) {
  SCOPED_TRACE(widget->objectName().toStdString());
  EXPECT_EQ(widget->font().pixelSize(), pixels);
  EXPECT_EQ(widget->font().bold(), bold);
  EXPECT_EQ(QFontInfo(widget->font()).family(), QString::fromLatin1(family));
}

using MainWindowLayout = GuiTest;

}  // namespace

TEST_F(MainWindowLayout, WindowIsAFixedToolWindowWithItsClientBelowTheMenuBar) {
  EXPECT_EQ(window()->windowTitle(), u("Зеловит"));
  QWidget* client = window()->client();
  // The client area has a fixed 697 by 455 size, filled with silver.
  EXPECT_EQ(client->size(), QSize(697, 455));
  EXPECT_EQ(client->palette().color(QPalette::Window), kSilver);
  EXPECT_TRUE(client->autoFillBackground());
  const QRect bar = menuBar()->geometry();
  EXPECT_EQ(bar.top(), 0);
  // The client starts right under the bar. With a bar height h, its rect is (0, h, 697, 455) and
  // the window measures 697 by h + 455.
  EXPECT_EQ(client->geometry(), QRect(0, bar.height(), 697, 455));
  EXPECT_EQ(window()->size(), QSize(697, bar.height() + 455));
  // Equal minimum and maximum sizes keep the window from being resized.
  EXPECT_EQ(window()->minimumSize(), window()->maximumSize());
  const Qt::WindowFlags flags = window()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window()->objectName(), QStringLiteral("Form1"));
}

TEST_F(MainWindowLayout, MainWindowIsCentredOnTheDesktopAtItsFirstShowingOnly) {
  // The expected corner is computed from the frame size, so window decorations are included in the
  // centring.
  const QPoint centred =
      platform::desktopCentre(window()->frameGeometry().size(), platform::desktopSize());
  EXPECT_EQ(window()->frameGeometry().topLeft(), centred);
  // Moved, hidden and shown again, the window must stay at (10, 20). Centring applies to the first
  // showing only.
  window()->move(10, 20);
  window()->hide();
  window()->show();
  EXPECT_EQ(window()->frameGeometry().topLeft(), QPoint(10, 20));
}

TEST_F(MainWindowLayout, CaptionsAreColouredBoxesExactlyTheirTextLeftOfTheFieldsAndSlots) {
  for (const CaptionRow& row : kCaptions) {
    SCOPED_TRACE(row.name);
    auto* label = find<platform::Label>(window(), row.name);
    ASSERT_NE(label, nullptr);
    // Example: Label6 at top 136 is an input caption, so it is yellow and must end left of x 384,
    // where the fields start. Label7 at 184 is aqua and must end left of x 312, where the slots
    // start.
    const bool input = row.top < 160;
    EXPECT_EQ(label->caption(), u(row.text));
    EXPECT_EQ(label->toolTip(), u(row.text));
    EXPECT_EQ(label->color(), input ? kYellow : kAqua);
    EXPECT_EQ(label->pos(), QPoint(16, row.top));
    EXPECT_EQ(label->height(), 13);
    // The substitute face is metric-compatible: within a few pixels of the design width.
    EXPECT_NEAR(label->width(), row.designWidth, 3);
    // geometry().right() is the last pixel column, so it must lie strictly before the neighbouring
    // column's start.
    EXPECT_LT(label->geometry().right(), input ? 384 : 312);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    expectFont(label, "Liberation Sans", 11, false);
    // The box is filled with its colour where no glyph is drawn.
    const QImage drawn = label->grab().toImage();
    // The top-right corner pixel is taken as one no glyph covers. It must show the label's own
    // colour, not the client's silver.
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, 0), label->color());
  }
}

TEST_F(MainWindowLayout, FieldsHoldZeroInTheirPlacesWithHintsAndNoLengthLimit) {
  for (const PlaceRow& row : kFields) {
    SCOPED_TRACE(row.name);
    auto* field = find<platform::Edit>(window(), row.name);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->geometry(), QRect(row.left, row.top, 89, 21));
    EXPECT_EQ(field->text(), QStringLiteral("0"));
    EXPECT_EQ(field->toolTip(), u(row.hint));
    // INT_MAX, not QLineEdit's default of 32767, so typed text is never cut short.
    EXPECT_EQ(field->maxLength(), INT_MAX);
    EXPECT_FALSE(field->isReadOnly());
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->cursor().shape(), Qt::IBeamCursor);
    // Only the Tab bit is required, so a policy that also accepts clicks passes.
    EXPECT_TRUE(field->focusPolicy() & Qt::TabFocus);
    expectFont(field, "Liberation Sans", 11, false);
  }
  // E1 … E12 are the design's inputs in their order: each field's number reaches its own input.
  for (int i = 0; i < 12; ++i) field(i + 1)->setText(QString::number(i + 1));
  triggerAction(window(), "N1");
  for (int i = 0; i < 12; ++i) {
    // kInputFields[i] is a pointer to member, applied to the inputs struct with .*. For example,
    // the seventh entry must read 7.
    EXPECT_EQ(window()->designInputs().*engine::kInputFields[i], i + 1) << kFields[i].name;
  }
}

TEST_F(MainWindowLayout, ResultSlotsAreHiddenWhiteBoxesOfOneSpaceGrowingToTheRight) {
  for (int i = 0; i < 15; ++i) {
    const PlaceRow& row = kSlots[i];
    SCOPED_TRACE(row.name);
    auto* slot = find<platform::Label>(window(), row.name);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->caption().isEmpty());
    EXPECT_FALSE(slot->isVisible());
    // Hidden relative to the client, so the check holds whether or not the main window itself is
    // on screen.
    EXPECT_FALSE(slot->isVisibleTo(window()->client()));
    EXPECT_EQ(slot->color(), kWhite);
    EXPECT_EQ(slot->toolTip(), u(row.hint));
    EXPECT_EQ(slot->cursor().shape(), Qt::ArrowCursor);
    expectFont(slot, "Liberation Sans", 13, false);
    EXPECT_EQ(slot->pos(), QPoint(row.left, row.top));
    // Empty, a slot measures one space in its own font.
    const QFontMetrics metrics(slot->font());
    // Empty, a slot is sized to one space in its own font instead of collapsing to zero width.
    EXPECT_EQ(slot->size(), QSize(metrics.size(Qt::TextSingleLine, QStringLiteral(" "))));
    // The one-line height of 13-pixel Liberation Sans comes to 15 pixels.
    EXPECT_EQ(slot->height(), 15);
    // A text widens it from its fixed left edge.
    slot->setCaption(QStringLiteral("12345,67"));
    EXPECT_EQ(slot->pos(), QPoint(row.left, row.top));
    EXPECT_EQ(slot->width(), metrics.size(Qt::TextSingleLine, QStringLiteral("12345,67")).width());
    // Keeps the width check meaningful: eight characters must exceed the empty, one-space size.
    EXPECT_GT(slot->width(), 40);
  }
  // L20 … L34 are the design's results in their order, each written by Calculate.
  const char* const design[] = {"1", "12", "5", "24", "310", "32", "20", "9", "2", "1", "1", "50"};
  for (int i = 0; i < 12; ++i) field(i + 1)->setText(u(design[i]));
  triggerAction(window(), "N1");
  ASSERT_TRUE(boxes.empty());
  for (int i = 0; i < 15; ++i) {
    // Each caption must equal slot_text for the matching kResultSlots entry, formatted with the
    // window's decimal separator. This checks the slot order and the formatting together.
    EXPECT_EQ(resultSlot(20 + i)->caption(), QString::fromStdString(engine::slot_text(
                                                 window()->designResults(), engine::kResultSlots[i],
                                                 window()->decimalSeparator())))
        << kSlots[i].name;
  }
}

TEST_F(MainWindowLayout, BannersAreHiddenFramedAndCentredAndNeverTabStops) {
  for (const BannerRow& row : kBanners) {
    SCOPED_TRACE(row.name);
    auto* banner = find<platform::StaticText>(window(), row.name);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->geometry(), row.geometry);
    EXPECT_EQ(banner->caption(), u(row.caption));
    EXPECT_EQ(banner->color(), row.color);
    EXPECT_EQ(banner->toolTip(), u(row.hint));
    // Checked against the client, not the screen, so it holds whatever the window's own state is.
    EXPECT_FALSE(banner->isVisibleTo(window()->client()));
    EXPECT_EQ(banner->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(banner->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_EQ(banner->layoutDirection(), Qt::LeftToRight);
    // The caption area is inset 3 pixels on every side. StaticText1's 259 by 23 box gives (3, 3,
    // 253, 17).
    EXPECT_EQ(banner->captionRect(), QRect(QPoint(3, 3), row.geometry.size() - QSize(6, 6)));
    expectFont(banner, "Liberation Serif", 16, true);
    // The caption fits its box on one line.
    EXPECT_LE(QFontMetrics(banner->font()).horizontalAdvance(banner->caption()),
              banner->captionRect().width());
    // Border, then bevel, then the colour.
    const QImage drawn = banner->grab().toImage();
    // Pixel (0, 0) is the black border. (3, height − 4) lies inside border and bevel and must
    // carry the fill colour.
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(drawn.pixelColor(3, drawn.height() - 4), row.color);
  }
}

TEST_F(MainWindowLayout, FramesAndPictureAreInPlaceWithoutHintsOfTheirOwn) {
  struct FrameRow {
    const char* name;
    QRect geometry;
    platform::Bevel::Shape shape;
  };
  // Bevel1 encloses the input area (y 8 … 164), Bevel2 is a 5-pixel ridge at 168, and Bevel3
  // encloses the results from 176 down.
  const FrameRow frames[] = {
      {"Bevel1", {8, 8, 681, 157}, platform::Bevel::Shape::lowered},
      {"Bevel2", {8, 168, 681, 5}, platform::Bevel::Shape::raised},
      {"Bevel3", {8, 176, 681, 273}, platform::Bevel::Shape::lowered},
  };
  for (const FrameRow& row : frames) {
    SCOPED_TRACE(row.name);
    auto* frame = find<platform::Bevel>(window(), row.name);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), row.geometry);
    EXPECT_EQ(frame->shape(), row.shape);
    EXPECT_TRUE(frame->toolTip().isEmpty());
    EXPECT_TRUE(frame->isVisible());
    // Lowered: shadow at the top left, highlight at the bottom right; raised the reverse.
    const QImage drawn = frame->grab().toImage();
    // rgb() drops any alpha, so the palette colours compare equal to the opaque pixels of the
    // grab.
    const QColor shadow = frame->palette().color(QPalette::Dark).rgb();
    const QColor highlight = frame->palette().color(QPalette::Light).rgb();
    const bool lowered = row.shape == platform::Bevel::Shape::lowered;
    // For a lowered frame, the left column including the bottom-left corner is shadow, and the
    // right column including the top-right corner is highlight. A raised frame swaps the two.
    EXPECT_EQ(drawn.pixelColor(0, 1), lowered ? shadow : highlight);
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, 1), lowered ? highlight : shadow);
    EXPECT_EQ(drawn.pixelColor(0, drawn.height() - 1), lowered ? shadow : highlight);
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, 0), lowered ? highlight : shadow);
  }
  auto* picture = find<platform::Image>(window(), "Image1");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->geometry(), QRect(422, 232, 259, 161));
  // The natural size equals the placed size, so the picture is drawn at its own scale.
  EXPECT_EQ(picture->naturalSize(), QSize(259, 161));
  EXPECT_EQ(picture->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(picture->toolTip(), u(kPictureHint));
  EXPECT_TRUE(picture->isVisible());
}

TEST_F(MainWindowLayout, ControlsAreCreatedInTheStackingOrderOfTheLayout) {
  // Bottom first: Bevel3 is lowest and the banners are on top, StaticText1 uppermost. L32 precedes
  // L30 and L31.
  const QStringList expected = {
      "Bevel3",      "Bevel1",     "Label1",  "Label2",  "Label3",  "Label4",  "Label5",
      "Label6",      "Label7",     "Label8",  "Label9",  "Label10", "Label11", "Label12",
      "Label13",     "Label14",    "Label15", "Label16", "Label17", "Image1",  "L20",
      "L21",         "L22",        "L23",     "L24",     "L25",     "L26",     "L27",
      "L28",         "L29",        "L32",     "L30",     "L31",     "L33",     "L34",
      "Bevel2",      "E1",         "E2",      "E3",      "E4",      "E5",      "E6",
      "E7",          "E8",         "E9",      "E10",     "E11",     "E12",     "StaticText3",
      "StaticText2", "StaticText1"};
  QStringList created;
  // children() holds the widgets in the order Qt keeps for stacking, bottom first. Non-widget
  // children are skipped.
  for (QObject* child : window()->client()->children()) {
    if (child->isWidgetType()) created << child->objectName();
  }
  EXPECT_EQ(created, expected);
}

TEST_F(MainWindowLayout, MenuBarHoldsThreeCommandsWithImagesAndNoAccelerators) {
  struct ItemRow {
    const char* name;
    const char* caption;
    const char* hint;
  };
  const ItemRow items[] = {
      {"N1", "Рассчитать!",
       "Рассчитать! Для получения верного результата все поля ввода данных, необходимых для "
       "расчёта, должны быть заполнены."},
      {"N2", "Выйти", "Выйти из программы"},
      {"N3", "О программе", "О программе"},
  };
  const QList<QAction*> actions = menuBar()->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(menuBar()->objectName(), QStringLiteral("MainMenu1"));
  EXPECT_EQ(window()->menuBar(), menuBar());
  // A non-native bar stays inside the window, where its geometry can be measured.
  EXPECT_FALSE(menuBar()->isNativeMenuBar());
  int left = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(items[i].name);
    QAction* item = actions[i];
    EXPECT_EQ(item->objectName(), QString::fromLatin1(items[i].name));
    EXPECT_EQ(item->text(), u(items[i].caption));
    // Without an '&', Qt gives the caption no mnemonic.
    EXPECT_FALSE(item->text().contains(QLatin1Char('&')));
    // The hint is kept in a dynamic "hint" property, not in the tooltip or the status tip.
    EXPECT_EQ(item->property("hint").toString(), u(items[i].hint));
    EXPECT_TRUE(item->statusTip().isEmpty());
    EXPECT_EQ(item->menu(), nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(item->isCheckable());
    EXPECT_TRUE(item->shortcut().isEmpty());
    // Left to right, each 16 + caption + 7 wide.
    const QRect place = menuBar()->actionGeometry(item);
    EXPECT_EQ(place.left(), left);
    // Each item is 16 + caption advance + 7 pixels wide, so a 60-pixel caption gives an 83-pixel
    // item. The next item starts one pixel past this one's right edge.
    EXPECT_EQ(place.width(), 16 + menuBar()->fontMetrics().horizontalAdvance(item->text()) + 7);
    left = place.right() + 1;
    // The image's silver corners are not painted; the disc is.
    const QImage image = item->icon().pixmap(QSize(15, 15)).toImage();
    ASSERT_EQ(image.size(), QSize(15, 15));
    EXPECT_EQ(qAlpha(image.pixel(0, 14)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(14, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(7, 7)), 255);
    EXPECT_EQ(qAlpha(image.pixel(1, 7)), 255);
  }
}

TEST_F(MainWindowLayout, HintsShowOnlyOverVisibleControlsThatHaveThem) {
  struct HintRow {
    QPoint at;  // client coordinates
    const char* hint;
  };
  // Visible captions, fields and the picture yield their hints. A frame, bare background and
  // hidden slots or banners must yield the empty string.
  const HintRow rows[] = {
      {{20, 20}, "Максимальное значение индукции магнитопровода Bмакс., Тесла"},
      {{250, 430}, "Число витков вторичной(ых) обмотки(ок) Т2 w2, витков"},
      {{400, 70}, "Данные, необходимые для расчёта"},
      {{600, 95}, "Данные, необходимые для расчёта. Высота магнитопровода."},
      {{500, 300}, kPictureHint},
      {{8, 100}, ""},    // a frame
      {{360, 20}, ""},   // bare background
      {{313, 186}, ""},  // hidden slot L20
      {{430, 200}, ""},  // hidden banners
      {{313, 426}, ""},  // hidden slot L32
      {{470, 402}, ""},  // hidden slot L30
  };
  for (const HintRow& row : rows) {
    SCOPED_TRACE(row.at.x());
    SCOPED_TRACE(row.at.y());
    EXPECT_EQ(hintAt(row.at), u(row.hint));
  }
  // Shown, the slots and the green banner carry their own hints; the banner lies over L20.
  for (int n = 20; n <= 34; ++n) resultSlot(n)->setVisible(true);
  banner(1)->setVisible(true);
  EXPECT_EQ(hintAt({313, 186}), u(kSlots[0].hint));
  // (430, 200) lies in StaticText1 (y 192 … 214) but above StaticText2's top of 201.
  EXPECT_EQ(hintAt({430, 200}), u(kGreenHint));
  EXPECT_EQ(hintAt({313, 426}), u(kSlots[12].hint));
  banner(1)->setVisible(false);
  banner(2)->setVisible(true);
  banner(3)->setVisible(true);
  // With StaticText1 hidden, (430, 215) falls only in StaticText2. (550, 182) falls in StaticText3
  // (y 179 … 201), above StaticText2.
  EXPECT_EQ(hintAt({430, 215}), u(kRedHint));
  EXPECT_EQ(hintAt({550, 182}), u(kRedHint));
}

TEST_F(MainWindowLayout, NoHintIsEverReadAsMarkup) {
  QStringList hints;
  for (QWidget* control : window()->client()->findChildren<QWidget*>()) {
    if (!control->toolTip().isEmpty()) hints << control->toolTip();
  }
  // 17 captions + 12 fields + 15 slots + 3 banners + the picture = 48 tooltips. The frames have
  // none.
  EXPECT_EQ(hints.size(), 17 + 12 + 15 + 3 + 1);
  // A hint that mightBeRichText would be shown as markup by QToolTip, so none may look like it.
  for (const QString& hint : hints) EXPECT_FALSE(Qt::mightBeRichText(hint)) << hint.toStdString();
}

TEST_F(MainWindowLayout, MenuItemsShowNoHints) {
  // First makes sure no tip is left showing, so a visible tip below can only come from a menu
  // item.
  ASSERT_TRUE(hintAt({360, 20}).isEmpty());
  QMenuBar* bar = menuBar();
  for (QAction* item : bar->actions()) {
    const QPoint at = bar->actionGeometry(item).center();
    // A ToolTip help event at each item's centre, in bar and global coordinates, as the platform
    // would send it.
    QHelpEvent event(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &event);
    EXPECT_FALSE(QToolTip::isVisible()) << item->objectName().toStdString();
  }
}

TEST_F(MainWindowLayout, HintsWaitHalfASecondAndStayTwoAndAHalf) {
  // A 500 ms wake-up delay is the half second before a tip appears.
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
  ASSERT_FALSE(hintAt({20, 20}).isEmpty());
  // Qt's own default would keep a short tip up for ten seconds.
  QTest::qWait(1500);
  // At 1.5 s the tip must still be up, and it must be gone within 4 s more. Together these bracket
  // a display time near 2.5 s.
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 4000));
}
