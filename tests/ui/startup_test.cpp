// Start-up and shutdown: the application texts, the windows' creation and
// first placement, every way of closing the main window, and a window that
// cannot be created.

#include "app/startup.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "tests/ui/gui_test.h"
#include "ui/about_window/about_window.h"
#include "ui/platform/error_box.h"
#include "ui/platform/form.h"

namespace {}  // namespace

TEST(DesktopCentre, HalvesTheFreeSpaceFromTheScreenOriginAndNeverGoesNegative) {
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

TEST_F(MainWindowTest, ApplicationCarriesTitleHelpFileVersionAndIcon) {
  EXPECT_EQ(QCoreApplication::applicationName(), u("Зеловит"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), u("Зеловит"));
  EXPECT_EQ(qApp->property("helpFile").toString(), u("Зеловит"));
  EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.2"));
  EXPECT_EQ(QApplication::windowIcon().pixmap(QSize(32, 32)).size(), QSize(32, 32));
  EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(MainWindowTest, MainWindowIsCentredOnTheDesktopAtItsFirstShowingOnly) {
  const QPoint centred =
      platform::desktopCentre(window()->frameGeometry().size(), platform::desktopSize());
  EXPECT_EQ(window()->frameGeometry().topLeft(), centred);
  window()->move(10, 20);
  window()->hide();
  window()->show();
  EXPECT_EQ(window()->frameGeometry().topLeft(), QPoint(10, 20));
}

TEST_F(MainWindowTest, EveryWayOfClosingTheMainWindowEndsTheEventLoopWithZero) {
  struct Way {
    const char* name;
    std::function<void()> close;
  };
  const Way ways[] = {
      {"Выйти by the menu", [this] { triggerAction("N2"); }},
      {"Выйти by Alt, В",
       [] {
         QWidget* focus = QApplication::focusWidget();
         QTest::keyClick(focus, Qt::Key_Alt);
         QTest::sendKeyEvent(QTest::Click, focus, kVe, u("в"), Qt::NoModifier);
       }},
      {"close button (window system)",
       [] {
         QCloseEvent event;
         QCoreApplication::sendEvent(Form1->windowHandle(), &event);
       }},
      {"Alt+F4", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier); }},
      {"close()", [] { Form1->close(); }},
      {"close() while the About window shows",
       [this] {
         triggerAction("N3");
         Form1->close();
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    TearDown();
    SetUp();
    EXPECT_EQ(execWith(way.close), 0);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST(Startup, RunsTheWindowsInOrderAndDestroysThemAtExit) {
  std::vector<RecordedBox> boxes;
  platform::setErrorBoxSeam([&](const QString& caption, const QString& text) {
    boxes.push_back({caption, text});
  });
  bool checked = false;
  const app::WindowMakers makers{
      [] { return new TForm1; },
      [&] {
        // Form1 exists and is visible before Form2 is made.
        EXPECT_NE(Form1, nullptr);
        EXPECT_TRUE(Form1 != nullptr && Form1->isVisible());
        auto* about = new TForm2;
        QTimer::singleShot(0, about, [&] {
          EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }));
          EXPECT_TRUE(Form1->isVisible());
          EXPECT_FALSE(Form2->isVisible());
          EXPECT_EQ(QApplication::focusWidget(), Form1->E1);
          checked = true;
          Form1->N2Click();
        });
        return about;
      }};
  EXPECT_EQ(app::run(makers), 0);
  EXPECT_TRUE(checked);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form2, nullptr);
  EXPECT_TRUE(boxes.empty());
  platform::setErrorBoxSeam({});
}

TEST(Startup, AWindowThatCannotBeCreatedIsReportedAndEndsWithOne) {
  std::vector<RecordedBox> boxes;
  platform::setErrorBoxSeam([&](const QString& caption, const QString& text) {
    boxes.push_back({caption, text});
  });
  const app::WindowMakers failingMain{
      []() -> TForm1* { throw std::runtime_error("Cannot read the picture"); },
      [] { return new TForm2; }};
  EXPECT_EQ(app::run(failingMain), 1);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form2, nullptr);

  const app::WindowMakers failingAbout{[] { return new TForm1; },
                                       []() -> TForm2* { throw std::runtime_error("No clock"); }};
  EXPECT_EQ(app::run(failingAbout), 1);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form2, nullptr);

  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, u("Зеловит"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Cannot read the picture."));
  EXPECT_EQ(boxes[1].text, QStringLiteral("No clock."));
  platform::setErrorBoxSeam({});
}
