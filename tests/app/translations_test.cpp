// Qt's own texts in the user's language: run under a Russian locale, the
// standard menus of text fields read in Russian, and the error box still
// answers with its "OK".

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "app/startup.h"
#include "tests/ui/gui_test.h"
#include "ui/platform/error_box.h"

namespace {

// A menu item's text as shown: no mnemonic mark, no shortcut column.
QString shown(const QAction* item) {
  return item->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
}

}  // namespace

TEST(QtTranslations, TheFieldsStandardMenuReadsInRussian) {
  app::setUpApplication();
  QLineEdit field;
  field.setText(QStringLiteral("12"));
  field.selectAll();
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList texts;
  for (const QAction* item : menu->actions()) {
    if (!item->isSeparator()) texts << shown(item);
  }
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_EQ(texts.first(), u("Отменить действие"));
  EXPECT_TRUE(texts.contains(u("Копировать"))) << texts.join(u(" | ")).toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("Copy")));
}

TEST(QtTranslations, TheErrorBoxButtonStaysOK) {
  app::setUpApplication();
  QString button;
  QTimer::singleShot(0, [&button] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible()) {
        button = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
      }
    }
  });
  platform::showErrorBox("Floating point overflow");
  EXPECT_EQ(button, QStringLiteral("OK"));
}
