// The pictures compiled into the programs, read back through the resource system: the
// schematic's size and the places of its landmarks, the menu buttons' transparent corners and
// symbols, and the icon's palette and frame.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// QSvgRenderer lays out its text with QFont, which needs a running QGuiApplication.
class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_.data()); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[15] = "resources_test";
  std::array<char*, 2> argv_{name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};
[[maybe_unused]] const auto* const kGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);

using PixelTest = std::function<bool(QRgb)>;

bool isInk(QRgb c) {
  return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96;
}
bool isWhite(QRgb c) {
  return c == kWhite;
}
bool isGreen(QRgb c) {
  return qGreen(c) >= 128 && qRed(c) < 96 && qBlue(c) < 96;
}
bool isRed(QRgb c) {
  return qRed(c) >= 192 && qGreen(c) < 96 && qBlue(c) < 96;
}

// How many pixels of `box` (both corners inside) pass `test`.
int countIn(const QImage& image, const QRect& box, const PixelTest& test) {
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

QImage renderSvg(QSvgRenderer& renderer, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::magenta);  // shows through wherever the drawing leaves a hole
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

TEST(Schematic, LoadsAtThePictureControlsSize) {
  QSvgRenderer renderer(QStringLiteral(":/zelovit/schematic.svg"));
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.defaultSize(), QSize(259, 161));
  EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 259, 161));
}

struct Landmark {
  const char* what;
  QRect box;
  bool (*test)(QRgb);
  int atLeast;  // pixels of the box that must pass
};

// At 1:1 every element lies where the picture control's overlays and the hint expect it.
TEST(Schematic, DrawsItsLandmarksInPlace) {
  QSvgRenderer renderer(QStringLiteral(":/zelovit/schematic.svg"));
  ASSERT_TRUE(renderer.isValid());
  const QImage image = renderSvg(renderer, QSize(259, 161));

  const Landmark landmarks[] = {
      {"whole picture white or drawn, no hole", QRect(0, 0, 259, 161),
       [](QRgb c) { return c != qRgb(255, 0, 255); }, 259 * 161},
      {"empty area below the primary", QRect(160, 105, 40, 40), isWhite, 40 * 40},
      {"T1 core, two pixels", QRect(56, 30, 2, 120), isInk, 2 * 120},
      {"T2 core, two pixels", QRect(141, 60, 58, 2), isInk, 58 * 2},
      {"top rail, two pixels", QRect(116, 18, 118, 2), isInk, 118 * 2},
      {"bottom rail", QRect(74, 153, 160, 1), isInk, 160},
      {"upper collector up to the top rail", QRect(115, 20, 1, 12), isInk, 12},
      {"midpoint between the transistors", QRect(115, 63, 1, 28), isInk, 28},
      {"lower emitter down to the bottom rail", QRect(115, 120, 1, 30), isInk, 30},
      {"top rail to C1", QRect(224, 21, 1, 29), isInk, 29},
      {"C1 to C2 through their node", QRect(224, 59, 1, 36), isInk, 36},
      {"C2 to the bottom rail", QRect(224, 104, 1, 48), isInk, 48},
      {"C1 upper plate", QRect(212, 51, 25, 1), isInk, 25},
      {"C2 lower plate", QRect(212, 102, 25, 1), isInk, 25},
      {"junction at the midpoint", QRect(114, 74, 3, 3), isInk, 9},
      {"junction on the top rail", QRect(223, 18, 3, 2), isInk, 6},
      {"junction between the capacitors", QRect(223, 74, 3, 3), isInk, 9},
      {"junction of the lower emitter", QRect(114, 152, 3, 3), isInk, 9},
      {"junction of C2 and the bottom rail", QRect(223, 152, 3, 3), isInk, 9},
      {"drive signal", QRect(4, 80, 25, 25), isGreen, 60},
      {"current mark I1", QRect(126, 74, 4, 5), isRed, 5},
      {"current mark In", QRect(198, 36, 4, 8), isRed, 8},
  };
  for (const auto& l : landmarks) {
    SCOPED_TRACE(l.what);
    EXPECT_GE(countIn(image, l.box, l.test), l.atLeast);
  }
  // Green and red belong to the drive signal and the two marks only.
  EXPECT_EQ(countIn(image, QRect(30, 0, 229, 161), isGreen), 0);
  EXPECT_EQ(countIn(image, QRect(0, 0, 120, 161), isRed), 0);
}

// A menu button's corners are the colour of its lower-left pixel, so the menu leaves them
// unpainted and the square shows as a disc.
class MenuImage : public ::testing::TestWithParam<const char*> {
 protected:
  QImage load() const { return QImage(QStringLiteral(":/zelovit/") + GetParam()); }
};

TEST_P(MenuImage, IsAFifteenPixelOpaqueSquare) {
  const QImage image = load();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(15, 15));
  EXPECT_FALSE(image.hasAlphaChannel());
  EXPECT_EQ(image.depth(), 32);  // 24-bit colour, loaded as RGB32
}

TEST_P(MenuImage, HasElevenSilverPixelsInEachCornerAndNoneElsewhere) {
  const QImage image = load();
  ASSERT_EQ(image.size(), QSize(15, 15));
  const QRgb transparent = image.pixel(0, 14);
  ASSERT_EQ(transparent, kSilver);
  const auto isTransparent = [transparent](QRgb c) { return c == transparent; };
  EXPECT_EQ(countIn(image, image.rect(), isTransparent), 44);
  for (const QRect& corner :
       {QRect(0, 0, 5, 5), QRect(10, 0, 5, 5), QRect(0, 10, 5, 5), QRect(10, 10, 5, 5)}) {
    EXPECT_EQ(countIn(image, corner, isTransparent), 11)
        << "corner at " << corner.x() << "," << corner.y();
  }
}

TEST_P(MenuImage, ShadesTheDiscFromDarkLowerLeftToLightUpperRight) {
  const QImage image = load();
  ASSERT_EQ(image.size(), QSize(15, 15));
  const QRgb lowerLeft = image.pixel(2, 12);
  const QRgb upperRight = image.pixel(12, 2);
  for (QRgb c : {lowerLeft, upperRight}) EXPECT_GT(qBlue(c), qRed(c));
  EXPECT_LT(qGray(lowerLeft), qGray(upperRight));
  EXPECT_LT(qRed(lowerLeft), 40);
  EXPECT_GT(qRed(upperRight), 70);
}

// Test names from the file names: "menu_calculate.png" -> "menu_calculate".
std::string menuTestName(const ::testing::TestParamInfo<const char*>& param) {
  const std::string file = param.param;
  return file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Resources, MenuImage,
                         ::testing::Values("menu_calculate.png", "menu_exit.png", "menu_about.png",
                                           "menu_back.png"),
                         menuTestName);

struct SymbolPixels {
  const char* file;
  std::vector<QPoint> white;  // pixels of the white symbol
  std::vector<QPoint> blue;   // pixels the symbol leaves to the disc
};

// Each button carries its own symbol where the menu's items expect it.
TEST(MenuImages, CarryTheirSymbols) {
  const SymbolPixels symbols[] = {
      {"menu_calculate.png",
       {{6, 4}, {6, 7}, {6, 11}, {7, 7}, {8, 7}, {9, 7}},
       {{5, 7}, {10, 4}, {10, 11}, {6, 3}, {6, 12}}},
      {"menu_exit.png",
       {{5, 4}, {6, 4}, {5, 10}, {6, 10}, {9, 4}, {10, 4}, {9, 10}, {10, 10}},
       {{7, 7}, {8, 7}, {4, 7}, {11, 7}}},
      {"menu_about.png", {{7, 11}, {8, 11}, {7, 12}, {8, 12}, {7, 9}, {8, 9}}, {{7, 10}, {7, 5}}},
      {"menu_back.png",
       {{6, 4}, {6, 10}, {4, 7}, {4, 8}, {11, 4}, {11, 10}, {8, 7}},
       {{7, 7}, {12, 7}, {3, 7}}},
  };
  for (const auto& s : symbols) {
    SCOPED_TRACE(s.file);
    const QImage image(QStringLiteral(":/zelovit/") + s.file);
    ASSERT_EQ(image.size(), QSize(15, 15));
    for (const QPoint& p : s.white) {
      EXPECT_EQ(image.pixel(p), kWhite) << "at " << p.x() << "," << p.y();
    }
    for (const QPoint& p : s.blue) {
      const QRgb c = image.pixel(p);
      EXPECT_TRUE(c != kWhite && c != kSilver && qBlue(c) > qRed(c))
          << "at " << p.x() << "," << p.y();
    }
  }
}

// The standard 16-colour palette of the desktop.
bool isStandard16(QRgb c) {
  static constexpr QRgb kPalette[] = {
      qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
      qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
      qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
  for (QRgb p : kPalette) {
    if (p == c) return true;
  }
  return false;
}

TEST(Icon, IsAnOpaqueSixteenColourSquare) {
  const QImage icon(QStringLiteral(":/zelovit/icon32.png"));
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(32, 32));
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
  EXPECT_LE(icon.colorCount(), 16);
  EXPECT_FALSE(icon.hasAlphaChannel());
  EXPECT_EQ(countIn(icon, icon.rect(), [](QRgb c) { return qAlpha(c) == 255; }), 32 * 32);
  EXPECT_EQ(countIn(icon, icon.rect(), isStandard16), 32 * 32);
}

// Both the raster icon and its scalable twin: red frame, green field, black drawing.
TEST(Icon, IsGreenInsideARedFrame) {
  QSvgRenderer renderer(QStringLiteral(":/zelovit/icon.svg"));
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.defaultSize(), QSize(32, 32));
  const struct {
    const char* what;
    QImage image;
  } icons[] = {{"icon32.png", QImage(QStringLiteral(":/zelovit/icon32.png"))},
               {"icon.svg", renderSvg(renderer, QSize(32, 32))}};
  const auto isLime = [](QRgb c) { return c == qRgb(0, 255, 0); };
  const auto isBrightRed = [](QRgb c) { return c == qRgb(255, 0, 0); };
  for (const auto& i : icons) {
    SCOPED_TRACE(i.what);
    ASSERT_EQ(i.image.size(), QSize(32, 32));
    const QRect frame[] = {QRect(0, 0, 32, 1), QRect(0, 31, 32, 1), QRect(0, 0, 1, 32),
                           QRect(31, 0, 1, 32)};
    for (const QRect& side : frame) EXPECT_EQ(countIn(i.image, side, isBrightRed), 32);
    // The drawing may touch the frame here and there, but the field inside it is green.
    for (const QPoint& p : {QPoint(1, 1), QPoint(30, 1), QPoint(1, 30), QPoint(30, 30)}) {
      EXPECT_TRUE(isLime(i.image.pixel(p))) << "at " << p.x() << "," << p.y();
    }
    const QRect innerRing[] = {QRect(1, 1, 30, 1), QRect(1, 30, 30, 1), QRect(1, 1, 1, 30),
                               QRect(30, 1, 1, 30)};
    int lime = 0;
    for (const QRect& side : innerRing) lime += countIn(i.image, side, isLime);
    EXPECT_GE(lime, 4 * 30 * 9 / 10);
    EXPECT_GT(countIn(i.image, i.image.rect(), isInk), 100);
  }
}

}  // namespace
