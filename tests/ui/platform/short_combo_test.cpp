// ShortComboBox is as large as a QComboBox that adjusts to a minimum contents
// length with an icon, through the changes that move that size, and builds no
// list until it opens.

#include "ui/platform/short_combo.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleFactory>
#include <functional>

#include "tests/ui/platform/font_helpers.h"

namespace {

struct Case {
  const char* what;
  std::function<void(QComboBox&)> change;
};

// Each change on a box already measured, against a QComboBox measured only
// after it: QComboBox keeps an old minimum size through a change of font.
TEST(ShortComboBox, SizesItselfAsQComboBoxDoesForThatPolicy) {
  const int letters = 15;
  const Case cases[] = {
      {"empty", [](QComboBox&) {}},
      {"items longer than the letters",
       [](QComboBox& c) {
         c.addItem(u("сначала подходящие, от меньшего"));
         c.addItem(u("Заполнение, %, по убыванию"));
       }},
      {"bold", [](QComboBox& c) { embolden(c); }},
      {"larger", [](QComboBox& c) { enlargeFont(c, 1.7); }},
      {"a larger icon", [](QComboBox& c) { c.setIconSize(QSize(40, 40)); }},
      {"another style",
       [](QComboBox& c) {
         QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
         windows->setParent(&c);
         c.setStyle(windows);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QComboBox plain;
    plain.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    plain.setMinimumContentsLength(letters);
    platform::ShortComboBox box(letters);
    (void)box.sizeHint();
    c.change(plain);
    c.change(box);
    EXPECT_EQ(box.sizeHint(), plain.sizeHint());
    EXPECT_EQ(box.minimumSizeHint(), plain.minimumSizeHint());
  }
}

TEST(ShortComboBox, BuildsItsListOnlyWhenAskedFor) {
  platform::ShortComboBox box(10);
  box.addItem(u("одно"));
  box.addItem(u("другое"));
  (void)box.sizeHint();
  EXPECT_TRUE(box.findChildren<QAbstractItemView*>().isEmpty());
  ASSERT_NE(box.view(), nullptr);
  EXPECT_EQ(box.view()->model()->rowCount(), 2);
}

}  // namespace
