// Whatever escapes a command reaches the error box: caption the application
// title, the message with its full stop, a stop icon and one OK button; the
// program goes on and the next command runs.

#include "ui/platform/error_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "engine/errors.h"
#include "tests/ui/gui_test.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/controls.h"

namespace {

struct SeenBox {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QAbstractButton*>::size_type buttons = 0;
  QMessageBox::StandardButtons standard;
  Qt::WindowModality modality = Qt::NonModal;
  QString copied;
};

// Runs `command` through the platform with the real box, which a timer
// inspects and closes; the box must come up.
SeenBox showRealBox(const std::function<void()>& command) {
  SeenBox seen;
  bool found = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    found = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->buttons().size();
    seen.standard = box->standardButtons();
    seen.modality = box->windowModality();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    seen.copied = QGuiApplication::clipboard()->text();
    box->accept();
  });
  platform::runCommand(command);
  EXPECT_TRUE(found) << "no box came up";
  return seen;
}

using ErrorBox = GuiTest;

}  // namespace

TEST_F(ErrorBox, AnErrorFromAHandlerReachesTheBoxAndTheProgramGoesOn) {
  struct Row {
    std::function<void()> command;
    const char* text;
  };
  const Row rows[] = {
      {[] { throw engine::EZeroDivide(); }, "Floating point division by zero."},
      {[] { throw engine::EInvalidOp(); }, "Invalid floating point operation."},
      {[] { throw engine::EOverflow(); }, "Floating point overflow."},
      {[] { throw engine::EConvertError("1.5"); }, "'1.5' is not a valid floating point value."},
      {[] { throw engine::EConvertError(""); }, "'' is not a valid floating point value."},
      {[] { throw engine::Exception(engine::ErrorKind::convert_error, "Done."); }, "Done."},
  };
  for (const Row& row : rows) {
    boxes.clear();
    platform::runCommand(row.command);
    ASSERT_EQ(boxes.size(), 1u) << row.text;
    EXPECT_EQ(boxes[0].caption, u("Зеловит"));
    EXPECT_EQ(boxes[0].text, u(row.text));
  }
  // The window is still there and takes the next command.
  typeInto(3, QStringLiteral("42"));
  EXPECT_EQ(field(3)->text(), QStringLiteral("42"));
  EXPECT_TRUE(window()->isVisible());
}

TEST_F(ErrorBox, AQuotedTextReachesTheBoxWholeEvenPastANul) {
  const std::string typed(
      "0\0"
      "7",
      3);
  platform::runCommand([&] { throw engine::EConvertError(typed); });
  ASSERT_EQ(boxes.size(), 1u);
  const std::string shown = "'" + typed + "' is not a valid floating point value.";
  EXPECT_EQ(boxes[0].text, QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
}

TEST_F(ErrorBox, AfterTheBoxTheFocusIsWhereItWas) {
  typeInto(7, QStringLiteral("20"));
  platform::runCommand([] { throw engine::EOverflow(); });
  EXPECT_EQ(QApplication::focusWidget(), field(7));
  EXPECT_EQ(QApplication::activeWindow(), window());
}

TEST_F(ErrorBox, TheRealBoxHasTheStopIconOneOkButtonAndBlocksTheWindows) {
  boxes.uninstall();
  const SeenBox seen = showRealBox([] { throw engine::EZeroDivide(); });
  EXPECT_EQ(seen.title, u("Зеловит"));
  EXPECT_EQ(seen.text, u("Floating point division by zero."));
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_EQ(seen.standard, QMessageBox::Ok);
  EXPECT_EQ(seen.modality, Qt::ApplicationModal);
  EXPECT_TRUE(seen.copied.contains(u("Floating point division by zero.")));
  // The window the command came from is active again, its focus where it was.
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window(); }));
  EXPECT_EQ(QApplication::focusWidget(), field(1));
}

TEST_F(ErrorBox, TheRealBoxShowsMarkupAsTypedAndAHugeTextElided) {
  boxes.uninstall();
  const SeenBox markup = showRealBox([] { throw engine::EConvertError("<b>1</b>"); });
  EXPECT_EQ(markup.text, u("'<b>1</b>' is not a valid floating point value."));

  const std::string huge(1 << 20, '7');
  const SeenBox big = showRealBox([&] { throw engine::EConvertError(huge + "x"); });
  EXPECT_LE(big.text.size(), 1001);
  EXPECT_TRUE(big.text.startsWith(u("'777")));
  EXPECT_TRUE(big.text.endsWith(u("7x' is not a valid floating point value.")));
  EXPECT_TRUE(big.text.contains(u("\u2026")));
  // Copying takes the whole message.
  EXPECT_TRUE(big.copied.contains(QString::fromStdString("'" + huge + "x'")));
}

TEST(ShownErrorText, KeepsShortTextsAndElidesLongOnesInTheMiddle) {
  EXPECT_EQ(platform::shownErrorText(u("Floating point overflow.")), u("Floating point overflow."));
  const QString exact(1000, QLatin1Char('a'));
  EXPECT_EQ(platform::shownErrorText(exact), exact);
  const QString longer = QString(600, QLatin1Char('a')) + QString(600, QLatin1Char('b'));
  EXPECT_EQ(platform::shownErrorText(longer),
            QString(500, QLatin1Char('a')) + u("\u2026") + QString(500, QLatin1Char('b')));
  // A character outside the basic plane is never cut in two.
  QString astral;
  for (int i = 0; i < 600; ++i) astral += u("\U0001F600");
  const QString shown = platform::shownErrorText(astral);
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown.at(i).isHighSurrogate()) {
      ASSERT_LT(i + 1, shown.size());
      EXPECT_TRUE(shown.at(i + 1).isLowSurrogate());
    }
    if (shown.at(i).isLowSurrogate()) {
      ASSERT_GT(i, 0);
      EXPECT_TRUE(shown.at(i - 1).isHighSurrogate());
    }
  }
}
