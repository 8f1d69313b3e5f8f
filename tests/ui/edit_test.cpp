// The input fields keep exactly what the user pastes or types, however large,
// without the line edit's per-character undo history for large edits.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "gui_test.h"

namespace {

void press(QWidget* field, QKeySequence::StandardKey key) {
  const QKeySequence sequence(key);
  const QKeyCombination combination = sequence[0];
  QTest::keyClick(field, combination.key(), combination.keyboardModifiers());
}

TEST_F(MainWindowTest, PastesAndTypesOverAMegabyteExactly) {
  platform::Edit* field = window()->E5;
  field->setFocus();
  field->selectAll();
  const QString huge = QString(1 << 20, QLatin1Char('7')) + QString::fromUtf8("\n\r\0й😀", 8);
  QGuiApplication::clipboard()->setText(huge);
  press(field, QKeySequence::Paste);
  EXPECT_EQ(field->text(), huge);  // line breaks, NUL and all, as the line edit takes them

  field->setCursorPosition(3);
  QTest::keyClicks(field, QStringLiteral("12"));
  EXPECT_EQ(field->text(), huge.left(3) + QStringLiteral("12") + huge.mid(3));

  field->selectAll();
  QTest::keyClick(field, Qt::Key_4);  // typing over the whole megabyte
  EXPECT_EQ(field->text(), QStringLiteral("4"));

  field->setText(huge);
  field->setSelection(10, 1 << 19);
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(field->text(), huge.left(10) + huge.mid(10 + (1 << 19)));

  field->selectAll();
  press(field, QKeySequence::Cut);
  EXPECT_EQ(field->text(), QString());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), huge.left(10) + huge.mid(10 + (1 << 19)));
}

TEST_F(MainWindowTest, SmallEditsKeepTheirUndo) {
  platform::Edit* field = window()->E2;
  field->setFocus();
  field->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("12,5"));
  press(field, QKeySequence::Paste);
  EXPECT_EQ(field->text(), QStringLiteral("12,5"));
  press(field, QKeySequence::Undo);
  EXPECT_EQ(field->text(), QStringLiteral("0"));
}

}  // namespace
