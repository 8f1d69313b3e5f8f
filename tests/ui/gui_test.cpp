#include "tests/ui/gui_test.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "app/startup.h"
#include "ui/about_window/about_window.h"
#include "ui/platform/controls.h"
#include "ui/platform/error_box.h"
#include "ui/platform/menu_bar.h"

void hideHintNow();

void MainWindowTest::SetUp() {
  app::setUpApplication();
  boxes.clear();
  platform::setErrorBoxSeam([this](const QString& caption, const QString& text) {
    boxes.push_back({caption, text});
  });
  Form1 = new TForm1;
  Form1->show();
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  Form2 = new TForm2;
}

void MainWindowTest::TearDown() {
  delete Form2;
  Form2 = nullptr;
  delete Form1;
  Form1 = nullptr;
  platform::setErrorBoxSeam({});
  hideHintNow();
}

QAction* MainWindowTest::action(const char* name) const {
  return Form1->findChild<QAction*>(QString::fromLatin1(name));
}

void MainWindowTest::triggerAction(const char* name) {
  QAction* item = action(name);
  ASSERT_NE(item, nullptr) << name;
  ASSERT_TRUE(item->isEnabled()) << name;
  item->trigger();
}

void MainWindowTest::clickMenuItem(const char* name) {
  QAction* item = action(name);
  ASSERT_NE(item, nullptr) << name;
  const QRect place = Form1->MainMenu1->actionGeometry(item);
  ASSERT_TRUE(place.isValid()) << name;
  QTest::mouseClick(Form1->MainMenu1, Qt::LeftButton, Qt::NoModifier, place.center());
}

void MainWindowTest::typeInto(int field, const QString& text) {
  ASSERT_GE(field, 1);
  ASSERT_LE(field, 12);
  platform::Edit* edit = Form1->E[field - 1];
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
  ASSERT_EQ(edit->text(), text);
}

void hideHintNow() {
  // QToolTip::hideText() lets the tip linger a few hundred milliseconds.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QStringLiteral("qtooltip_label")) top->hide();
  }
}

QString MainWindowTest::hintAt(QPoint at) const {
  hideHintNow();
  QWidget* client = Form1->client();
  QWidget* under = client->childAt(at);
  if (under == nullptr) under = client;
  QHelpEvent event(QEvent::ToolTip, under->mapFrom(client, at), client->mapToGlobal(at));
  QApplication::sendEvent(under, &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

int MainWindowTest::execWith(const std::function<void()>& step) {
  QTimer::singleShot(0, Form1, step);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(5000);
  return QApplication::exec();
}
