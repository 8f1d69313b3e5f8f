// Where a form first comes up: centred on the desktop, measured from the
// screen origin, never off its top or left edge.

#include "ui/platform/form.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>

TEST(Form, DesktopCentreHalvesTheFreeSpaceFromTheScreenOriginAndNeverGoesNegative) {
  struct Row {
    QSize outer, desktop;
    QPoint expected;
  };
  const Row rows[] = {
      {{697, 475}, {1280, 800}, {291, 162}},  // odd free space rounds down
      {{703, 500}, {1280, 800}, {288, 150}},
      {{697, 475}, {3840, 1080}, {1571, 302}},  // two monitors side by side
      {{697, 475}, {640, 480}, {0, 2}},         // wider than the desktop
      {{697, 475}, {600, 400}, {0, 0}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(platform::desktopCentre(row.outer, row.desktop), row.expected)
        << row.desktop.width() << "x" << row.desktop.height();
  }
}
