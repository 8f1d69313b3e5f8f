// The input fields keep exactly what the user pastes or types, however large,
// without the line edit's per-character undo history for large edits.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "tests/ui/gui_test.h"
#include "ui/platform/controls.h"

namespace {

using Edit = GuiTest;

void press(QWidget* edit, QKeySequence::StandardKey key) {
  const QKeySequence sequence(key);
  const QKeyCombination combination = sequence[0];
  QTest::keyClick(edit, combination.key(), combination.keyboardModifiers());
}

TEST_F(Edit, PastesAndTypesOverAMegabyteExactly) {
  platform::Edit* edit = field(5);
  edit->setFocus();
  edit->selectAll();
  const QString huge = QString(1 << 20, QLatin1Char('7')) + QString::fromUtf8("\n\r\0й😀", 8);
  QGuiApplication::clipboard()->setText(huge);
  press(edit, QKeySequence::Paste);
  EXPECT_EQ(edit->text(), huge);  // line breaks, NUL and all, as the line edit takes them

  edit->setCursorPosition(3);
  QTest::keyClicks(edit, QStringLiteral("12"));
  EXPECT_EQ(edit->text(), huge.left(3) + QStringLiteral("12") + huge.mid(3));

  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_4);  // typing over the whole megabyte
  EXPECT_EQ(edit->text(), QStringLiteral("4"));

  edit->setText(huge);
  edit->setSelection(10, 1 << 19);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), huge.left(10) + huge.mid(10 + (1 << 19)));

  edit->selectAll();
  press(edit, QKeySequence::Cut);
  EXPECT_EQ(edit->text(), QString());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), huge.left(10) + huge.mid(10 + (1 << 19)));
}

TEST_F(Edit, SmallEditsKeepTheirUndo) {
  platform::Edit* edit = field(2);
  edit->setFocus();
  edit->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("12,5"));
  press(edit, QKeySequence::Paste);
  EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
  press(edit, QKeySequence::Undo);
  EXPECT_EQ(edit->text(), QStringLiteral("0"));
}

}  // namespace
